#pragma once

#include "game/activities/dynamic_requests.h"
#include "game/activities/fixed_requests.h"
#include "game/store/goods_manager.h"
#include "protocol/rank/rank_messages.h"
#include "screens/common/actions/award_callback.h"
#include "screens/common/actions/perform.h"

/// The player's actions on activities, announcements, leaderboards and the store; see building_command.h. Indexes count
/// from 0.
namespace morvask::Command {

// Standing activities

void dailyAttendance(AwardCallback finish = {});
void continueAttendance(int index, AwardCallback finish = {});
void buyGrowthPlan(Callback<> finish = {});
void getGrowthPlanGems(int index, AwardCallback finish = {});
void getGradePackageAward(int index, AwardCallback finish = {});
void getOpenServerAward(int index, AwardCallback finish = {});
void checkFirstRecharge(Callback<const protocol::FirstRechargeOffer&> finish);
void getFirstRecharge(int index, AwardCallback finish = {});
void buyBottleCap(Callback<> finish = {});
/// `onFailure` runs ahead of a refusal's text, and when there is no `finish` to take the prizes.
void luckyLottery(Callback<const LotteryCommand::Reply&> finish, Callback<> onFailure);

// Announcements and leaderboards

void getAnnounceInfo(Callback<> finish = {});
void readAnnounceInfo(int id, Callback<> finish = {});
/// One page; places count from 1.
void SendRank(protocol::BoardKind board, int firstPlace, Callback<> finish = {});
/// The first page of each board, one after the other. Only a refusal of the last one is shown.
void SendThreeRank(Callback<> finish = {});

// The store. Payments go through IAPMgr.

/// Does nothing in a build that cannot take payments.
void getGoodsListInfo(Callback<> finish = {});
/// Gives a pack its first-purchase bonus back.
void useDoubleRechargeProp(const GoodsInfo& pack, Callback<> finish = {});

// Timed activities, whose kind gives the replies their types

template <class Info>
void getDynamicActData(Info& activity, Callback<const typename Info::Detail&> finish = {}) {
    perform(GetDynamicDataCommand{activity}, finish);
}

template <class Info, class Choice>
void joinDynamicAct(Info& activity, Choice choice, Callback<const typename Info::Result&> finish = {}) {
    perform(JoinDynamicCommand{activity, std::move(choice)}, finish);
}

}  // namespace morvask::Command
