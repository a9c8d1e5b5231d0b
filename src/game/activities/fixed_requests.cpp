/*
 * Applies the replies to requests about permanent offers, attendance, the lottery and the timed
 * awards. A claim adds its award and then sets its mark, whose events may redraw views or close
 * the activity, so those already see the award. Purchases set the totals that the reply carries,
 * while the lottery takes its price off locally. The timed awards are cached by one command and
 * granted by another.
 */
#include "game/activities/fixed_requests.h"

#include "base/unit_conversion.h"
#include "game/activities/activities_texts.h"
#include "game/activities/activity_manager.h"
#include "game/award/award_data_decoder.h"
#include "game/feedback.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "services/language.h"

namespace morvask {
namespace {

using AwardDataDecoder::addAWard;

void toastAward(const AwardData& award) {
    Feedback::get().awardToast(AwardDataDecoder::award2HTML(award));
}

void toastFailedClaim() {
    Feedback::get().toast(Language::get(texts::activities::kRewardCouldntClaimed));
}

}  // namespace

void DailyAttendanceCommand::apply(const Reply& award) const {
    addAWard(award);
    SignManager& signs = SetStates::get().signManager;
    // The date goes first, so that listeners to the counts already find today's attendance taken.
    signs.dailyAttendanceDate.setYday(UnitConversion::getYday());
    signs.dailyAttendanceCount.addCount(1);
    signs.continueAttendanceCount.addCount(1);
}

void ContinueAttendanceCommand::apply(const Reply& award) const {
    addAWard(award);
    // Adds the tier's bit to those already claimed; the count of signs stays as it is.
    SetStates::get().signManager.continueAttendanceGet.setTagValue(request.awardIndex);
}

void GetOpenServerAwardCommand::apply(const Reply& award) const {
    addAWard(award);
    // Index 2 sets the bit of row 3, since rows count from 1. The last gift also takes the
    // activity off the open list.
    ActivityManager::get().openServerGiftInfo.setOpenServerValue(claimBit(request.awardIndex));
}

void GetGradePackageAwardCommand::apply(const Reply& award) const {
    addAWard(award);
    ActivityManager::get().gradePackageInfo.setGradePackValue(claimBit(request.awardIndex));
}

void BuyGrowthPlanCommand::apply(const Reply& reply) const {
    // The balance is set before the purchase is announced, so that views redraw with the new
    // amount.
    PlayerInstance::get().setDiamond(reply.gems);
    ActivityManager::get().growthPlanInfo.setBuyValue();
}

void GetGrowthPlanAwardCommand::apply(const Reply& award) const {
    addAWard(award);
    ActivityManager::get().growthPlanInfo.setAwardValue(claimBit(request.awardIndex));
}

// The SDK type is read when the command is built and travels with the request.
GetFirstRechargeCommand::GetFirstRechargeCommand(int tier) : C2SCommand{{tier, ReChargeState::getCurSdkType()}} {}

void GetFirstRechargeCommand::apply(const Reply& award) const {
    // A claim of a tier that the activity lacks is refused before any of its award is given.
    ReChargeState::tierBit(request.tier);
    addAWard(award);
    SetStates::get().reChargeState.setValue(request.tier);
}

void BuyBottleCapCommand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
    // The reply gives the number of caps now held, not the number bought.
    PropsInfoMgr::get().setPlayerPropByID(propSid::kBottleCap, reply.caps);
}

void LotteryCommand::apply(const Reply& reply) const {
    addAWard(reply.award);
    // The free draw is tested before it is marked, and just one of the two is spent. With it
    // available and 3 caps held, the caps stay at 3; once it is used, the next draw leaves 2.
    if (LuckyLotteryState& freeDraw = SetStates::get().luckyLotteryState; freeDraw.judgeIsLottrey()) {
        freeDraw.markToday();
    } else {
        PropsInfoMgr::get().reducePlayerPropByID(propSid::kBottleCap, 1);
    }
}

// Nothing is granted yet; the award is only kept for display.
void CheckMysteriousGiftCommand::apply(const Reply& award) const {
    SetStates::get().giftState.setGift(award);
}

void GetMysteriousGiftCommand::apply(const Reply& reply) const {
    AwardCountdown& gift = SetStates::get().giftState;
    gift.setTime(reply.nextTime);
    // The cached award belonged to the round that has ended. What is granted comes from the reply,
    // so clearing the cache first loses nothing.
    gift.setGift(std::nullopt);
    toastAward(reply.award);
    addAWard(reply.award);
}

// The countdown and the cached award stay untouched.
void GetMysteriousGiftCommand::refused(ReturnCode) const {
    toastFailedClaim();
}

void CheckReinforceCommand::apply(const Reply& award) const {
    SetStates::get().reinforceState.setGift(award);
}

void GetReinforceCommand::apply(const Reply& award) const {
    addAWard(award);
    // Runs after the award is added, so that it works with the award included.
    PlayerInstance::get().setPlayerFightLogic();
    // This reply is the award alone and brings no next time, unlike that of the mysterious gift.
    SetStates::get().reinforceState.setTime(0);
    toastAward(award);
}

void GetReinforceCommand::refused(ReturnCode) const {
    toastFailedClaim();
}

}  // namespace morvask
