/*
 * Runs the guide's last two steps: one opens the commander's window and goes on when the name has
 * changed, the other speaks a last word and points at the campaign button. They save at opposite
 * ends, the first only once the name is taken, the second before it shows anything.
 */
#include "screens/guide/steps/closing_steps.h"

#include "base/log.h"
#include "game/player/user_info_mgr.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/guide/profile_guide.h"
#include "screens/guide/create_player_window.h"
#include "screens/guide/guide_texts.h"
#include "ui/windows/window_manager.h"

namespace morvask {
void GuideStep_modifyRoleName::start() {
    closeAllWindows();
    // A name is given once, so a player who already has one is not asked; the step is logged,
    // saved and passed.
    if (UserInfoMgr::get().getIsChangeName()) {
        logError("GuideErr", "不能修改玩家角色名");
        BGMgr::get().complete();
        return BGMgr::get().next();
    }
    // The mask stays down while the window is open.
    const auto tip = showTip(texts::guide::kAskTheName,
                             {this,
                              [this] {
                                  // Registered before the window opens, so that the change of name
                                  // cannot come unheard.
                                  on(guide::EVT_PLAYER_NAME_CHANGED, [] {
                                      BGMgr::get().complete();
                                      BGMgr::get().next();
                                  });
                                  WindowManager::open<CreatePlayerWindow>();
                              }},
                             false);
    // The step may not be skipped, so its tip offers no skip button.
    tip->setSkipButtonState(false);
}

void GuideStep_complete::start() {
    // Past the last step, so that a later login runs no guide.
    BGMgr::get().complete();
    showGuideTip();
}

void GuideStep_complete::showGuideTip() {
    showTip(texts::guide::kLastWord, {this, &GuideStep_complete::guide2CampaignListWindow});
}

void GuideStep_complete::guide2CampaignListWindow() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_HOMEPAGE_CHATPER_BUTTON) return;
        off(guide::EVT_TGR_UI);
        setBottomBarMoveEable(true);
        BGMgr::get().hideHollowMask();
        // The guide ends, and the button opens the chapters as it always does.
        BGMgr::get().next();
    });
    // Holds the button under its opening until the tap or skip() frees the bar again.
    setBottomBarMoveEable(false);
    hollowHomepageChapterButton();
}

// Only the bar needs undoing here, as start() has already saved the guide as over.
void GuideStep_complete::skip() {
    setBottomBarMoveEable(true);
    AbstractGuideStep::skip();
}

}  // namespace morvask
