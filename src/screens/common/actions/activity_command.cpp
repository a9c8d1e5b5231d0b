/*
 * Turns a screen's call into a request object and hands it to `perform`, which calls `finish`
 * after a success and shows the text of a refusal. Where that split does not fit, the reply is
 * handled here: the lottery has a failure callback of its own, the run of three leaderboards
 * starts each request from the reply before it, and the goods list is answered by IAPMgr instead
 * of a request. Nothing is checked on this side before sending.
 */
#include "screens/common/actions/activity_command.h"

#include "game/announce/announce_requests.h"
#include "game/rank/rank_manager.h"
#include "game/store/iap_mgr.h"
#include "game/store/store_requests.h"

namespace morvask::Command {

void dailyAttendance(AwardCallback finish) {
    perform(DailyAttendanceCommand{}, finish);
}

void continueAttendance(int index, AwardCallback finish) {
    perform(ContinueAttendanceCommand{index}, finish);
}

void buyGrowthPlan(Callback<> finish) {
    perform(BuyGrowthPlanCommand{}, finish);
}

void getGrowthPlanGems(int index, AwardCallback finish) {
    perform(GetGrowthPlanAwardCommand{index}, finish);
}

void getGradePackageAward(int index, AwardCallback finish) {
    perform(GetGradePackageAwardCommand{index}, finish);
}

void getOpenServerAward(int index, AwardCallback finish) {
    perform(GetOpenServerAwardCommand{index}, finish);
}

void checkFirstRecharge(Callback<const protocol::FirstRechargeOffer&> finish) {
    perform(CheckFirstRechargeCommand{}, finish);
}

void getFirstRecharge(int index, AwardCallback finish) {
    perform(GetFirstRechargeCommand{index}, finish);
}

void buyBottleCap(Callback<> finish) {
    perform(BuyBottleCapCommand{}, finish);
}

void luckyLottery(Callback<const LotteryCommand::Reply&> finish, Callback<> onFailure) {
    // `perform` tells its caller nothing about a refusal, so this goes to `exec` directly. A reply
    // runs one of the two callbacks, not both, and a success without `finish` shows no text. Both
    // are captured by copy because the reply may come after this call has returned.
    const auto answered = [=](ReturnCode state, const LotteryCommand::Reply& prizes) {
        if (state == ReturnCode::SUCCESS) return finish ? finish(prizes) : onFailure();
        onFailure();
        ErrorCode::popErrorCodeTip(state);
    };
    // Unowned: it holds only the caller's callbacks, which check their own owners.
    exec(LotteryCommand{}, LotteryCommand::Done::unowned(answered));
}

void getAnnounceInfo(Callback<> finish) {
    perform(GetAnnounceInfoCommand{}, finish);
}

void readAnnounceInfo(int id, Callback<> finish) {
    perform(ReadAnnounceInfoCommand{id}, finish);
}

void SendRank(protocol::BoardKind board, int firstPlace, Callback<> finish) {
    perform(SendRankCommand{{board, firstPlace}}, finish);
}

void SendThreeRank(Callback<> finish) {
    using protocol::BoardKind;
    // The chain is written back to front, since each step captures the one after it: Fight goes
    // out first, its success sends CheckPoint, and that success sends Achieve. A refusal of either
    // of the first two ends the chain, so `finish` does not run.
    const auto thenLast = [finish](ReturnCode state) {
        if (state == ReturnCode::SUCCESS) perform(SendRankCommand{{BoardKind::Achieve, 1}}, finish);
    };
    const auto thenSecond = [thenLast](ReturnCode state) {
        // Unowned: it holds only the caller's callback, which checks its own owner.
        if (state == ReturnCode::SUCCESS)
            exec(SendRankCommand{{BoardKind::CheckPoint, 1}}, SendRankCommand::Done::unowned(thenLast));
    };
    // Unowned: it holds only the caller's callback, which checks its own owner.
    exec(SendRankCommand{{BoardKind::Fight, 1}}, SendRankCommand::Done::unowned(thenSecond));
}

void getGoodsListInfo(Callback<> finish) {
    // The answer is a bare code with no reply object, so the split that `perform` makes is
    // repeated here by hand.
    const auto answered = [finish](ReturnCode state) {
        state == ReturnCode::SUCCESS ? finish() : ErrorCode::popErrorCodeTip(state);
    };
    // Unowned: it holds only the caller's callback, which checks its own owner.
    if (IAPMgr* purchases = IAPMgr::find()) purchases->fetchGoods(Callback<ReturnCode>::unowned(answered));
}

void useDoubleRechargeProp(const GoodsInfo& pack, Callback<> finish) {
    perform(UseDoubleRechargePropCommand{pack}, finish);
}

}  // namespace morvask::Command
