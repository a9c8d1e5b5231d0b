/*
 * Leads the player to build a plant on one outside plot: out through the portal, to the plot, to
 * the plant's row in the list and to its build button. The three steps share this code, and plot_
 * picks the plot, its triggers and its building slot. After the last plot the player is also led
 * back to the base. While a pointer stands on the base or outside view, that view is locked so
 * that it cannot slide from under it; skip() frees both views and the plant list.
 */
#include "screens/guide/steps/guide_step_build_res_loc.h"

#include "game/buildings/buildings_info_mgr.h"
#include "rules/buildings/locations.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/guide/buildings_guide.h"
#include "screens/common/guide/guide_scenery.h"
#include "screens/common/home_page_link.h"
#include "screens/guide/steps/base_steps_texts.h"
#include "screens/guide/steps/guided_stages.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

// Plots count from 0, so with 3 of them isLast() holds for plot_ 2.
constexpr int kPlots = 3;
constexpr double kPlantRowOpenedSeconds = 0.2;
// Shared by the ring, the circle and the arrow's centre, which therefore move together; the 8 in
// the arrow's own offset is written out and has to be changed with it.
constexpr Vec2 kPortalOffset{8, 0};

bool isOutsideShown() {
    const HomePageLink* home = HomePageLink::find();
    return home && home->getSwitchView() == HomeView::OutSide;
}

// The arguments say "locked" while the scenery asks "movable", hence the negation. An empty
// argument leaves its view as it is: lockViews(false, true) frees the base and holds the outside,
// lockViews(true, std::nullopt) touches the base alone. Without scenery nothing happens.
void lockViews(std::optional<bool> base, std::optional<bool> outside) {
    GuideScenery* scenery = GuideScenery::find();
    if (!scenery) return;
    if (base) scenery->setHomeBaseMoveEable(!*base);
    if (outside) scenery->setOutSideMoveEable(!*outside);
}

GuidePointer portalPointer() {
    return {.offsetPts = guided::ring(kPortalOffset, 80, 10),
            .arrowOffset = Vec2{8, 60},
            .arrowCenterOffset = kPortalOffset,
            .circleInfo = {{kPortalOffset, 1}}};
}

}  // namespace

bool GuideStep_BuildResLoc::isLast() const {
    return plot_ == kPlots - 1;
}

// Worked out from the first plot's trigger, so the plots' triggers have to stay in the order of
// the plots.
guide::Trigger GuideStep_BuildResLoc::slotTrigger() const {
    return guide::after(guide::TGR_OUTSIDE_BUILD_LOC_1, plot_);
}

guide::Trigger GuideStep_BuildResLoc::expandTrigger() const {
    return guide::after(guide::TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON, plot_);
}

void GuideStep_BuildResLoc::start() {
    // A login after a plant was built, but before the step's save reached the server, starts the step again with the
    // plant standing: its plot would open the building's window and never the plant list, so the step is done.
    if (BuildingsInfoMgr::get().getBuilding(kFirstPlantSlot + plot_)) {
        BGMgr::get().complete();
        // The last plant may stand while the player is still outside, and the way home is then
        // still shown. The save comes first because guide2Base() makes none.
        if (isLast() && isOutsideShown()) return guide2Base();
        BGMgr::get().hideHollowMask();
        return BGMgr::get().next();
    }
    guided::maskAll();
    closeAllWindows();
    // A player who is outside already, as after the plot before, needs neither the opening words
    // nor the portal.
    if (isOutsideShown()) return guideResLoc();
    showTip(texts::guide::kTipOutsideIntro, {this, &GuideStep_BuildResLoc::guide2outside});
}

// The tap only brings the mask down; the step goes on when the outside view reports that it is
// shown. The lock then passes from the base to the outside.
void GuideStep_BuildResLoc::guide2outside() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_HOMEPAGE_OUTSIDE) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
    });
    on(guide::EVT_SWITCH_TO_OUTSIDE, [this] {
        off(guide::EVT_SWITCH_TO_OUTSIDE);
        lockViews(false, true);
        guideResLoc();
    });
    lockViews(true, std::nullopt);
    moveObj2center(
        guide::TGR_HOMEPAGE_OUTSIDE,
        {this, [] { guided::point(guide::TGR_HOMEPAGE_OUTSIDE, portalPointer(), texts::guide::kPointOutside); }});
}

void GuideStep_BuildResLoc::guideResLoc() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        // Matched by the object registered for this plot and not by the tap's trigger; a tap
        // without a control is turned away first.
        if (!tap.control || tap.control != BGMgr::get().getRegedObj(slotTrigger())) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
    });
    on(guide::EVT_WINDOW_OPEN_AFTER, [this](const std::string& className) {
        // Another window's opening leaves the handler waiting for the plant list.
        if (className != "ResourceWindow") return;
        off(guide::EVT_WINDOW_OPEN_AFTER);
        lockViews(std::nullopt, false);
        if (const auto window = WindowManager::getCurrentWindow()) {
            // The cast gives null when the child is missing or is no scroll view, and the step
            // then goes on with nothing to lock. A list that is found is held still under the
            // pointer and remembered, so that unlockPlantList() can free it.
            if (auto* list = dynamic_cast<ScrollView*>(window->findChild("listView"))) {
                list->setIsScrollEnabled(false);
                resBuildList = list;
            }
        }
        guideExpendItemList();
    });
    guided::maskAll();
    lockViews(std::nullopt, true);
    GuidePointer slot{.circleInfo = GuidePointer::Circle{{0, 0}, 1}};
    // The first plot has its own outline, 134 wide (-60 to 74) and 60 high (-25 to 35); the others
    // pass no points.
    if (plot_ == 0) slot.offsetPts = {{-60, 35}, {74, 35}, {74, -25}, {-60, -25}};
    moveObj2center(slotTrigger(),
                   {this, [this, slot] { guided::point(slotTrigger(), slot, texts::guide::kPointPlot); }},
                   HomeView::Outside);
}

void GuideStep_BuildResLoc::guideExpendItemList() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (!tap.control || tap.control != BGMgr::get().getRegedObj(expandTrigger())) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
        // Held until the row reports that it has opened, so that a second tap cannot reach it in
        // between.
        setUITouchState(expandTrigger(), false);
    });
    on(guide::EVT_RES_BUILD_ITEM_EXPLAND, [this] {
        off(guide::EVT_RES_BUILD_ITEM_EXPLAND);
        setUITouchState(expandTrigger(), true);
        // Gives the opened row a moment before its build button is pointed at; skip() stops this
        // timer.
        nextStepDelay.timeOut({this, &GuideStep_BuildResLoc::guideBuildResLoc}, kPlantRowOpenedSeconds);
    });
    guided::point(expandTrigger(), {.offsetPts = guided::rowButtonHexagon(), .circleInfo = {{{0, 10}, 0.6}}},
                  texts::guide::kPointRow);
}

// Can run several times for one plant, as a refusal leads back here. The step is saved only when
// the plant's window closes, not at the tap, because the tap may still be refused.
void GuideStep_BuildResLoc::guideBuildResLoc() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
        setUITouchState(guide::TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON, false);
        // A refused building (a full queue, too few resources, the server's no) points at the button again.
        on(guide::EVT_GUIDE_DETOUR_ENDED, [this] {
            setUITouchState(guide::TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON, true);
            // Points again only if the button is still there; otherwise the handler for the
            // closing window is what remains to end the step.
            if (guided::stands(guide::TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON)) guideBuildResLoc();
        });
    });
    // The plant's window closes itself once the plant stands.
    on(guide::EVT_WINDOW_CLOSE_PREV, [this](const std::string&) {
        // A window that a refusal led to is not the plant's.
        if (BGMgr::get().isAwayOnDetour()) return;
        // The plant stands, so a detour that ends later must not point at the build button again.
        // The list goes with its window and is forgotten here.
        off(guide::EVT_GUIDE_DETOUR_ENDED);
        resBuildList = nullptr;
        BGMgr::get().complete();
        if (isLast()) return guide2Base();
        BGMgr::get().hideHollowMask();
        BGMgr::get().next();
    });
    // Drops the handler of a refused try; the next tap on the button registers a new one.
    off(guide::EVT_GUIDE_DETOUR_ENDED);
    guided::point(guide::TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON, {.circleInfo = {{{0, 0}, 1}}}, texts::guide::kPointBuild);
}

void GuideStep_BuildResLoc::guide2Base() {
    // Coming from guideBuildResLoc(), the handler for closing windows is still registered, and
    // another window's closing would save the step and start the way home again.
    off(guide::EVT_WINDOW_CLOSE_PREV);
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_OUTSIDE_HOMEPAGE) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
    });
    // The next step starts when the base is shown, not at the tap, and the outside view is
    // unlocked by then.
    on(guide::EVT_SWTICH_TO_BASE, [this] {
        off(guide::EVT_SWTICH_TO_BASE);
        lockViews(std::nullopt, false);
        BGMgr::get().hideHollowMask();
        BGMgr::get().next();
    });
    guided::maskAll();
    lockViews(std::nullopt, true);
    moveObj2center(
        guide::TGR_OUTSIDE_HOMEPAGE,
        {this, [] { guided::point(guide::TGR_OUTSIDE_HOMEPAGE, portalPointer(), texts::guide::kPointBase); }},
        HomeView::Outside);
}

// The exchange empties the field as it reads it, so a list is freed once and a second call does
// nothing.
void GuideStep_BuildResLoc::unlockPlantList() {
    if (const auto list = std::exchange(resBuildList, nullptr)) list->setIsScrollEnabled(true);
}

void GuideStep_BuildResLoc::skip() {
    // First, so that the windows' closing reports reach no handler.
    AbstractGuideStep::skip();
    lockViews(false, false);
    // Before the windows close, while the list still belongs to an open one.
    unlockPlantList();
    closeAllWindows();
    if (HomePageLink* home = HomePageLink::find(); home && home->getSwitchView() != morvask::HomeView::Base)
        home->switchViewToBase();
    // Stops a wait begun by an opened row, which would otherwise point at the build button after
    // the skip.
    nextStepDelay.stop();
}

}  // namespace morvask
