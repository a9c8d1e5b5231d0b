/*
 * Chooses what the secretary of the base says and where a tap on her leads. Events and the entry
 * of the node run refreshSecret, which stores the choice in hint_ and shows, words or hides the
 * bubble. The tap handler reads that stored choice.
 */
#include "screens/base/home_secret.h"

#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/states/set_states.h"
#include "screens/base/base_texts.h"
#include "screens/base/outside/out_side_slot.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/home_open_window_manager.h"
#include "screens/common/home_page_link.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr Vec2 kPlace{90, 152};
constexpr double kTextWidth = 250;

/// A plant that is still being constructed counts.
bool hasUnbuiltPlot() {
    // A locked plot is passed over; the first open one at level 0 settles the answer.
    for (int location = kFirstPlantSlot; location <= kLastPlantSlot; ++location) {
        if (getIsBuildedOpen(location) && PlayerInstance::get().getBuildingLvl(location) == 0) return true;
    }
    return false;
}

}  // namespace

void HomeSecret::init() {
    setPosition(kPlace);
    secret_ = add<SecretaryBubble>(kTextWidth, Callback<>{this, &HomeSecret::onEventHeadClick});

    const auto refresh = &HomeSecret::refreshSecret;
    listen(SetStates::get().luckyLotteryState, LuckyLotteryState::EVT_FREE_LUCKY_LOTTERY_REFRESH, refresh);
    listen(SetStates::get().setCommonState, SetCommonState::EVT_CLOSE_OPEN_NEW_RESOURCE, refresh);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::buildingLvl, refresh);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, refresh);
    // No hint is chosen while the guide runs, so its end has to trigger a new choice.
    listen(BGMgr::get(), BGMgr::EVT_TYPE_GUIDE_COMPLETE, refresh);
}

// The order is the priority: with a free draw and an empty plot both at hand, the draw is named,
// and the plot has its turn at a refresh after the draw is gone.
HomeSecret::Hint HomeSecret::chooseHint() {
    if (guide::isRunning()) return Hint::None;
    if (SetStates::get().luckyLotteryState.judgeIsLottrey()) return Hint::Lottery;
    return !SecretaryBubble::isResourceHintClosed() && hasUnbuiltPlot() ? Hint::Resource : Hint::None;
}

void HomeSecret::refreshSecret() {
    hint_ = chooseHint();
    secret_->setVisible(hint_ != Hint::None);
    if (hint_ == Hint::Lottery) secret_->say(Language::get(texts::base::kCommanderFreeLuckyDraw), false);
    if (hint_ == Hint::Resource) secret_->say(Language::get(texts::base::kPlotOutskirtsEmptyLets), true);
}

// Uses the hint last shown instead of choosing anew, so that the tap leads where the text says.
// With Hint::None nothing opens.
void HomeSecret::onEventHeadClick() const {
    if (hint_ == Hint::Lottery) HomeOpenWindowManager::openBuilding(fixedBldLocation::wish, {});
    if (hint_ == Hint::Resource) HomePageLink::get().switchViewToOutSide();
}

}  // namespace morvask
