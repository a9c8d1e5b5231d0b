/*
 * Drives two tutorial steps on the world map as chains of callbacks. A stage registers listeners,
 * then opens a hole in the veil over one button, and the listener that hears the expected event
 * starts the next stage. Most stages listen twice: the tap covers the screen and blocks the
 * button, and the screen's own event unblocks it and moves on. Both steps work on the guide node
 * and guide marches held by WorldMapMgr, which the skip() methods clear up together with the pause
 * timer.
 */
#include "screens/guide/steps/world_map_steps.h"

#include "base/math_util.h"
#include "engine/scene/director.h"
#include "game/world/world_map_mgr.h"
#include "protocol/aircraft/aircraft_records.h"
#include "screens/common/guide/army_guide.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/guide/world_guide.h"
#include "screens/common/home_page_link.h"
#include "screens/common/home_views.h"
#include "screens/guide/guide_texts.h"
#include "services/language.h"

namespace morvask {
namespace {

using namespace guide;

/// After a view has switched, before the next pointer.
constexpr double kViewSettleSeconds = 0.2;
constexpr double kSwitchHoleRadius = 54;
constexpr int kSwitchHoleStepDegrees = 20;
constexpr double kSwitchCircleScale = 0.65;
constexpr double kArmyCircleScale = 1;
constexpr double kCloseCircleScale = 0.8;

// Builds the same pointer for both directions of the switch, so the two legs differ only in their
// tip. The offsets come from a circle of radius 54 around the button's centre, taken every 20
// degrees.
GuidePointer switchButtonPointer(const char* tipKey) {
    return {.offsetPts = MathUtil::getPointsOfCycle({0, 0}, kSwitchHoleRadius, kSwitchHoleStepDegrees),
            .floatTipText = Language::get(tipKey),
            .circleInfo = {{{0, 0}, kSwitchCircleScale}}};
}

BGMgr& manager() {
    return BGMgr::get();
}

// Null when nothing is registered for the map view or the object is of another type, so callers
// test the result before using it.
HomeWorldView* worldView() {
    return dynamic_cast<HomeWorldView*>(manager().getRegedObj(TGR_WORLD_MAP_VIEW).get());
}

}  // namespace

// Attack

void GuideStep_attackResLoc::start() {
    // The node has to exist before the tip leads on: pointAtResLoc() asks the map for its position
    // and gives up without one.
    WorldMapMgr& map = WorldMapMgr::get();
    map.extendForGuide();
    map.generateGuidNode();
    showTip(texts::guide::kCaptureResourcePoint, {this, &GuideStep_attackResLoc::guide2World});
}

void GuideStep_attackResLoc::guide2World() {
    // The switch key leads from the base to the world map, but from the outside area, where a tap while the veil was
    // down may have taken the player, back to the base: the step begins from the base.
    if (HomePageLink* home = HomePageLink::find(); home && home->getSwitchView() != morvask::HomeView::Base)
        home->switchViewToBase();
    // Blocks the button after the first tap, so that a second one cannot switch the view back
    // while the first switch is still under way.
    on(EVT_TGR_UI, [this](const Tap& tap) {
        if (tap.trigger != TGR_HOMEPAGE_SWITCH_BUTTON) return;
        off(EVT_TGR_UI);
        manager().showHollowMask();
        setUITouchState(TGR_HOMEPAGE_SWITCH_BUTTON, false);
    });
    // Waits for the view itself, not for the tap: only here is the button given back, and the next
    // pointer follows 0.2 seconds later.
    on(EVT_SWTICH_TO_WORLD_MAP, [this] {
        off(EVT_SWTICH_TO_WORLD_MAP);
        setUITouchState(TGR_HOMEPAGE_SWITCH_BUTTON, true);
        nextStepDelay_.timeOut({this, &GuideStep_attackResLoc::guideTriggerResLoc}, kViewSettleSeconds);
    });
    // Comes after both listeners, so that even an immediate tap finds them in place.
    manager().hollowTrigger(TGR_HOMEPAGE_SWITCH_BUTTON, switchButtonPointer(texts::guide::kOpenWorldMap));
}

// Locks the map, points at the resource point and waits until its pop-up is open.
void GuideStep_attackResLoc::guideTriggerResLoc() {
    // The map's own tap opens the point's pop-up.
    on(EVT_OPEN_WORLD_MAP_CELL_INFO, [this] {
        if (HomeWorldView* view = worldView()) view->setIsScrollable(true);
        manager().showHollowMask();
        guideAttackResLoc();
    });
    // A scrolling map would carry the point out from under the hole. The listener above unlocks it
    // once the pop-up opens, and skip() does so for a player who never gets there.
    if (HomeWorldView* view = worldView()) view->setIsScrollable(false);
    pointAtResLoc(true);
}

// Makes at most two attempts. If the view has no node for the cell, the first call moves the map
// there and calls again with mayCentre false, so a second miss ends quietly instead of recursing
// without end.
void GuideStep_attackResLoc::pointAtResLoc(bool mayCentre) {
    HomeWorldView* view = worldView();
    const std::optional<MapCell> cell = WorldMapMgr::get().getGuideNodePosition();
    if (!view || !cell) return;
    if (const Handle<Node> node = view->getMapNode(cell->x, cell->y)) {
        return manager().hollowTriggerUI(node, {.floatTipText = Language::get(texts::guide::kTapResourcePoint)});
    }
    if (!mayCentre) return;
    // The map opens at the city, next to the point; it may have been moved since.
    view->gotoPosition(cell->x, cell->y);
    pointAtResLoc(false);
}

// Points at the pop-up's attack button, then chooses the next stage by the squad that the team
// view reports.
void GuideStep_attackResLoc::guideAttackResLoc() {
    on(EVT_TGR_UI, [this](const Tap& tap) {
        if (tap.trigger != TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON) return;
        off(EVT_TGR_UI);
        manager().showHollowMask();
        setUITouchState(TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON, false);
    });
    on(EVT_ENTER_ARMY_TEAM_SET_VIEW, [this](const protocol::AircraftSlotList& squad) {
        off(EVT_ENTER_ARMY_TEAM_SET_VIEW);
        setUITouchState(TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON, true);
        // An empty squad first needs the button that fills it; one with aircraft in it goes
        // straight to the fight button.
        squad.isEmpty() ? guideSetTeam() : guide2Fight();
    });
    manager().hollowTrigger(TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON);
}

// Needs no veil and no blocked button between tap and next stage, because guide2Fight() moves the
// hole within the same callback.
void GuideStep_attackResLoc::guideSetTeam() {
    // The squad view sets the strongest squad by itself.
    on(EVT_TGR_UI, [this](const Tap& tap) {
        if (tap.trigger != TGR_ARMY_SET_MAX_FIGHT_BUTTON) return;
        off(EVT_TGR_UI);
        guide2Fight();
    });
    manager().hollowTrigger(
        TGR_ARMY_SET_MAX_FIGHT_BUTTON,
        {.floatTipText = Language::get(texts::guide::kPickStrongestSquad), .circleInfo = {{{0, 0}, kArmyCircleScale}}});
}

// Points at the fight button and turns the announced attack into a march that exists only for the
// guide.
void GuideStep_attackResLoc::guide2Fight() {
    on(EVT_TGR_UI, [this](const Tap& tap) {
        if (tap.trigger != TGR_ARMY_SET_FIGHT_BUTTON) return;
        off(EVT_TGR_UI);
        manager().showHollowMask();
        setUITouchState(TGR_ARMY_SET_FIGHT_BUTTON, false);
    });
    // The squad view took the attack without a request and closes the army window.
    on(EVT_ATTACK_GUIDE_WORLD_MAP_RES_LOC, [this] {
        manager().showHollowMask();
        setUITouchState(TGR_ARMY_SET_FIGHT_BUTTON, true);
        // The march is added and the step marked complete as soon as the attack is taken. The way
        // home is still to come, so next() is left to guide2base().
        WorldMapMgr::get().addGuideArmayTask();
        manager().complete();
        showTip(texts::guide::kSquadOnItsWay, {this, &GuideStep_attackResLoc::guide2base});
    });
    manager().hollowTrigger(TGR_ARMY_SET_FIGHT_BUTTON, {.circleInfo = {{{0, 0}, kArmyCircleScale}}});
}

// Last stage: leads back through the same switch button and hands over to the next step.
void GuideStep_attackResLoc::guide2base() {
    on(EVT_TGR_UI, [this](const Tap& tap) {
        if (tap.trigger != TGR_HOMEPAGE_SWITCH_BUTTON) return;
        off(EVT_TGR_UI);
        manager().showHollowMask();
        setUITouchState(TGR_HOMEPAGE_SWITCH_BUTTON, false);
    });
    on(EVT_SWTICH_TO_BASE, [this] {
        off(EVT_SWTICH_TO_BASE);
        // The point goes only once the base is showing, when the map that displayed it has been
        // left.
        WorldMapMgr::get().destoryGuideNode();
        setUITouchState(TGR_HOMEPAGE_SWITCH_BUTTON, true);
        // Runs on the timer that skip() stops, so an abandoned step does not call next()
        // afterwards.
        nextStepDelay_.timeOut({this,
                                [] {
                                    manager().hideHollowMask();
                                    manager().next();
                                }},
                               kViewSettleSeconds);
    });
    manager().hollowTrigger(TGR_HOMEPAGE_SWITCH_BUTTON, switchButtonPointer(texts::guide::kReturnToBase));
}

// May be called at any stage, so it resets state without asking which stage was reached.
void GuideStep_attackResLoc::skip() {
    WorldMapMgr& map = WorldMapMgr::get();
    if (map.isExtended_guide()) map.destoryGuideNode();
    // Once the guide is over nothing may take the march for a real one, whose recall the server would refuse.
    map.removeGuideArmyTask();
    if (HomeWorldView* view = worldView()) view->setIsScrollable(true);
    const HomePageLink* home = HomePageLink::find();
    // Without a home page this counts as being at the base, which keeps the HomePageLink::get()
    // below from being reached when find() has returned null.
    const bool isAtBase = !home || home->getSwitchView() == morvask::HomeView::Base;
    setUITouchState(TGR_HOMEPAGE_SWITCH_BUTTON, true);
    if (!isAtBase) HomePageLink::get().switchViewToBase();
    // Follows the switch on purpose: arriving at the base can wake the listener of guide2base(),
    // which sets this timer. Stopped earlier, it could be started again and call next() after the
    // skip.
    nextStepDelay_.stop();
    AbstractGuideStep::skip();
}

// Recall

void GuideStep_addSpeedTask::start() {
    WorldMapMgr& map = WorldMapMgr::get();
    // The run of the application began at this step.
    if (!map.isExtended_guide()) {
        map.extendForGuide();
        map.generateGuidNode();
    }
    // Added whether or not the map was extended above, since the later stages point at this
    // march's row in the list.
    map.addGuideCollectionTask();
    manager().showHollowMask();
    showTip(texts::guide::kSquadFullyLoaded, {this, &GuideStep_addSpeedTask::guideClickCollectionTaskBtn});
}

// Leads to the march list: the tap blocks the button, and the opened window releases it and starts
// the pause before the next pointer.
void GuideStep_addSpeedTask::guideClickCollectionTaskBtn() {
    on(EVT_TGR_UI, [this](const Tap& tap) {
        if (tap.trigger != TGR_HOMEPAGE_ARMY_TASK_BUTTON) return;
        off(EVT_TGR_UI);
        manager().showHollowMask();
        setUITouchState(TGR_HOMEPAGE_ARMY_TASK_BUTTON, false);
    });
    on(EVT_OPEN_ARMY_TASK_WINDOW, [this] {
        off(EVT_OPEN_ARMY_TASK_WINDOW);
        setUITouchState(TGR_HOMEPAGE_ARMY_TASK_BUTTON, true);
        nextStepDelay_.timeOut({this, &GuideStep_addSpeedTask::guideClickBackButton}, kViewSettleSeconds);
    });
    manager().hollowTrigger(TGR_HOMEPAGE_ARMY_TASK_BUTTON,
                            {.floatTipText = Language::get(texts::guide::kCheckMarches)});
}

// Points at the recall button of the list's first row and waits for the recall to be confirmed.
void GuideStep_addSpeedTask::guideClickBackButton() {
    on(EVT_TGR_UI, [this](const Tap& tap) {
        if (tap.trigger != TGR_ARMY_TASK_ITEM_1_BACK_BUTTON) return;
        off(EVT_TGR_UI);
        manager().showHollowMask();
        setUITouchState(TGR_ARMY_TASK_ITEM_1_BACK_BUTTON, false);
    });
    // The row took the recall without a request.
    on(EVT_CONFIRM_ARMY_TASK_BACK_CONFIRM_TIP, [this] {
        off(EVT_CONFIRM_ARMY_TASK_BACK_CONFIRM_TIP);
        setUITouchState(TGR_ARMY_TASK_ITEM_1_BACK_BUTTON, true);
        // The return march is entered before the step is marked complete. The window is already
        // open, so the closing pointer follows without a pause.
        WorldMapMgr::get().addGuideBackTask();
        manager().complete();
        guideCloseWindow();
    });
    manager().hollowTrigger(TGR_ARMY_TASK_ITEM_1_BACK_BUTTON,
                            {.floatTipText = Language::get(texts::guide::kRecallSquad)});
}

// Needs no tap listener, as the closing itself is the signal. Only the closing of ArmyWindow
// counts; for other windows the listener returns early and stays registered.
void GuideStep_addSpeedTask::guideCloseWindow() {
    on(EVT_WINDOW_CLOSE_PREV, [this](const std::string& className) {
        if (className != "ArmyWindow") return;
        off(EVT_WINDOW_CLOSE_PREV);
        manager().hideHollowMask();
        manager().next();
    });
    manager().hollowTrigger(TGR_WINDOW_CLOSE_BUTTON, {.floatTipText = Language::get(texts::guide::kCloseTheWindow),
                                                      .circleInfo = {{{0, 0}, kCloseCircleScale}}});
}

// Gives the march button back, in case the skip falls between its tap and the opening of the
// window, and stops the pause so that no further pointer appears.
void GuideStep_addSpeedTask::skip() {
    setUITouchState(TGR_HOMEPAGE_ARMY_TASK_BUTTON, true);
    nextStepDelay_.stop();
    // Once the guide is over nothing may take the march for a real one, whose recall the server would refuse.
    WorldMapMgr::get().removeGuideArmyTask();
    AbstractGuideStep::skip();
}

}  // namespace morvask
