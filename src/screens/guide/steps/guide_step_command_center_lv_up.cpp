/*
 * Leads the player to the command centre, has it upgraded kUpgrades times and then has its window
 * closed. Guide events carry the step as far as the building's view; from there the building
 * manager's start and complete events drive it, with upgradesStarted_ deciding when the raising is
 * over. The base is locked while the building is pointed at and freed once the view exists or the
 * step is skipped. The window's closing moves the guide on.
 */
#include "screens/guide/steps/guide_step_command_center_lv_up.h"

#include "rules/buildings/locations.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/guide/buildings_guide.h"
#include "screens/common/guide/guide_scenery.h"
#include "screens/guide/steps/base_steps_texts.h"
#include "screens/guide/steps/guided_stages.h"

namespace morvask {
namespace {

/// The command centre is raised this many times.
constexpr int kUpgrades = 4;
// Shared by the opening, the arrow's centre and the circle, so that the three stay on the same
// point.
constexpr Vec2 kCentreOffset{40, 0};

void lockCentreBase(bool locked) {
    if (GuideScenery* scenery = GuideScenery::find()) scenery->setHomeBaseMoveEable(!locked);
}

}  // namespace

void GuideStep_commandCenterLvUp::start() {
    guided::maskAll();
    closeAllWindows();
    guide2CommandCenter();
}

void GuideStep_commandCenterLvUp::guide2CommandCenter() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_HOMEPAGE_COMMAND_CENTER) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
    });
    // The tap only veils the screen; the next stage waits for this event.
    on(guide::EVT_BUILDING_BUILD_VIEW_CREATED, [this] {
        off(guide::EVT_BUILDING_BUILD_VIEW_CREATED);
        lockCentreBase(false);
        guideLvUpCommandCenter();
    });
    guided::maskAll();
    // Locked before the centring, so that the base can't be moved away from under the opening.
    lockCentreBase(true);
    moveObj2center(guide::TGR_HOMEPAGE_COMMAND_CENTER, {this, [] {
                                                            guided::point(
                                                                guide::TGR_HOMEPAGE_COMMAND_CENTER,
                                                                {.offsetPts = guided::ring(kCentreOffset, 90, 10),
                                                                 .arrowOffset = Vec2{40, 80},
                                                                 .arrowCenterOffset = kCentreOffset,
                                                                 .circleInfo = {{kCentreOffset, 1.1}}},
                                                                texts::guide::kPointCentre);
                                                        }});
}

void GuideStep_commandCenterLvUp::guideLvUpCommandCenter() {
    upgradesStarted_ = 0;
    BuildingsInfoMgr& buildings = BuildingsInfoMgr::get();
    buildings.addEventListener(BuildingsInfoMgr::EVT_TYPE_START_LEVEL_UP, this,
                               &GuideStep_commandCenterLvUp::lvUpStartHandler);
    buildings.addEventListener(BuildingsInfoMgr::EVT_TYPE_LEVEL_UP_COMPLETE, this,
                               &GuideStep_commandCenterLvUp::lvUpCompleteHandler);
    isListening_ = true;
    // The button is never blocked: a refusal's pop-up comes up over the veil, and the pointer stays where it was.
    on(guide::EVT_GUIDE_DETOUR_ENDED, [this] {
        // The tip follows the manager's state, not the count: a detour may end with an upgrade
        // running or with none.
        const bool isRunning = BuildingsInfoMgr::get().checkBuildingUpgrade(fixedBldLocation::center) != nullptr;
        pointAtUpgrade(isRunning ? texts::guide::kPointFinishFree : texts::guide::kPointUpgrade);
    });
    pointAtUpgrade(texts::guide::kPointUpgrade);
}

void GuideStep_commandCenterLvUp::lvUpStartHandler() {
    // Only the first start saves: the count goes from 0 to 1 once, and later starts give 2, 3 and
    // 4.
    if (++upgradesStarted_ == 1) BGMgr::get().complete();
    pointAtUpgrade(texts::guide::kPointFinishFree);
}

void GuideStep_commandCenterLvUp::lvUpCompleteHandler() {
    setUITouchState(guide::TGR_BUILDING_LV_UP_BUTTON, true);
    // Starts are compared on a completion: after starts 1 to 3 the button is pointed at for
    // another upgrade, and after start 4 the step goes on to the close button.
    if (upgradesStarted_ < kUpgrades) return pointAtUpgrade(texts::guide::kPointUpgrade);
    stopListening();
    // Left on, it would move the pointer from the close button back to the upgrade button.
    off(guide::EVT_GUIDE_DETOUR_ENDED);
    guideCloseWindow();
}

void GuideStep_commandCenterLvUp::pointAtUpgrade(const char* tipKey) {
    guided::point(guide::TGR_BUILDING_LV_UP_BUTTON, {.circleInfo = {{{0, 0}, 1}}}, tipKey);
}

void GuideStep_commandCenterLvUp::guideCloseWindow() {
    on(guide::EVT_WINDOW_CLOSE_PREV, [](const std::string& className) {
        if (className != "BuildingWindow") return;
        BGMgr::get().hideHollowMask();
        BGMgr::get().next();
    });
    guided::point(guide::TGR_WINDOW_CLOSE_BUTTON, {.circleInfo = {{{0, 0}, 0.8}}}, texts::guide::kPointClose);
}

void GuideStep_commandCenterLvUp::stopListening() {
    // Reads and clears the flag at once, so a skip after the last upgrade, or before the first
    // listening, removes nothing.
    if (!std::exchange(isListening_, false)) return;
    BuildingsInfoMgr::get().removeEventListener(BuildingsInfoMgr::EVT_TYPE_START_LEVEL_UP, this);
    BuildingsInfoMgr::get().removeEventListener(BuildingsInfoMgr::EVT_TYPE_LEVEL_UP_COMPLETE, this);
}

void GuideStep_commandCenterLvUp::skip() {
    lockCentreBase(false);
    stopListening();
    AbstractGuideStep::skip();
}

}  // namespace morvask
