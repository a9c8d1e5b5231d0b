#include "screens/guide/steps/guide_step_dominance_level_up.h"

#include "game/player/player_instance.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/guide/profile_guide.h"
#include "screens/guide/steps/base_steps_texts.h"
#include "screens/guide/steps/guided_stages.h"
#include "ui/popups/abstract_alter.h"

namespace morvask {
namespace {

constexpr const char* kPlayerInfoWindow = "PlayerInfoWindow";

}  // namespace

void GuideStep_dominanceLevelUp::start() {
    showDominanceIntroductionTip1();
}

void GuideStep_dominanceLevelUp::showDominanceIntroductionTip1() {
    showTip(texts::guide::kTipCommandIntro, {this, &GuideStep_dominanceLevelUp::guide2dominance});
}

void GuideStep_dominanceLevelUp::guide2dominance() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_HOMEPAGE_PLAYER_PHOTO) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
    });
    on(guide::EVT_WINDOW_OPEN_AFTER, [this](const std::string& className) {
        if (className != kPlayerInfoWindow) return;
        off(guide::EVT_WINDOW_OPEN_AFTER);
        guideClickDominanceBtn();
    });
    guided::point(guide::TGR_HOMEPAGE_PLAYER_PHOTO, {.circleInfo = {{{0, 0}, 1}}}, texts::guide::kPointPhoto);
}

void GuideStep_dominanceLevelUp::guideClickDominanceBtn() {
    // The command level rises no higher than the player's: raised once already, after a login that the step's save had
    // not reached, the page's button is grey and takes no tap, and the step goes on as its save would have.
    if (!PlayerInstance::get().canRaiseDominance()) {
        BGMgr::get().complete();
        return guideColseWindow();
    }
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
        setUITouchState(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON, false);
        // A level-up that the page refuses brings up its message in place of the pop-up.
        on(guide::EVT_GUIDE_DETOUR_ENDED, [this] { pointAgain(); });
    });
    on(guide::EVT_LV_UP_DOMINANCE_VIEW_CREATED, [this] {
        off(guide::EVT_LV_UP_DOMINANCE_VIEW_CREATED);
        off(guide::EVT_GUIDE_DETOUR_ENDED);
        setUITouchState(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON, true);
        guideClickConfirmBtn();
    });
    off(guide::EVT_GUIDE_DETOUR_ENDED);
    guided::point(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON,
                  {.offsetPts = guided::rowButtonHexagon(), .circleInfo = {{{0, 10}, 0.6}}},
                  texts::guide::kPointCommand);
}

void GuideStep_dominanceLevelUp::guideClickConfirmBtn() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON) return;
        off(guide::EVT_TGR_UI);
        BGMgr::get().complete();
        guided::maskAll();
        setUITouchState(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON, false);
        // Short of books and diamonds, the pop-up offers the store instead of sending.
        on(guide::EVT_GUIDE_DETOUR_ENDED, [this] { pointAgain(); });
    });
    on(guide::EVT_LV_UP_DOMINANCE_COMPLETE, [this] {
        off(guide::EVT_LV_UP_DOMINANCE_COMPLETE);
        guideColseWindow();
        return guide::Answer{.takesOver = true};
    });
    guided::point(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON,
                  {.offsetPts = {{-58, 42}, {58, 42}, {58, -14}, {-58, -14}}, .circleInfo = {{{0, 15}, 0.8}}},
                  texts::guide::kPointCommandConfirm);
}

void GuideStep_dominanceLevelUp::pointAgain() {
    setUITouchState(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON, true);
    setUITouchState(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON, true);
    if (guided::stands(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON)) return guideClickConfirmBtn();
    if (guided::stands(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON)) return guideClickDominanceBtn();
    // The commander's window has gone too: from the photo again.
    off(guide::EVT_GUIDE_DETOUR_ENDED);
    guide2dominance();
}

void GuideStep_dominanceLevelUp::skip() {
    // Left open, it would stand over the commander's name, which skipping still leads to.
    if (const Handle<Node> button = BGMgr::get().getRegedObj(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON)) {
        AbstractAlter::hideAround(*button, true);
    }
    AbstractGuideStep::skip();
}

void GuideStep_dominanceLevelUp::guideColseWindow() {
    on(guide::EVT_WINDOW_CLOSE_PREV, [](const std::string& className) {
        if (className != kPlayerInfoWindow) return;
        BGMgr::get().hideHollowMask();
        BGMgr::get().next();
    });
    // A refused level-up's message comes up over the veil, and the close button is pointed at after it.
    on(guide::EVT_GUIDE_DETOUR_ENDED, [this] { guideColseWindow(); });
    guided::point(guide::TGR_WINDOW_CLOSE_BUTTON, {.circleInfo = {{{0, 0}, 0.8}}}, texts::guide::kPointClose);
}

}  // namespace morvask
