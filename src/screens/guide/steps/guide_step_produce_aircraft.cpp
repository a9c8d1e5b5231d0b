/*
 * Takes the player through one order in the first hangar: opening the building, expanding a row,
 * placing the order, speeding it up with diamonds and closing the window. A tap on the pointed
 * control veils the screen, and a later event opens the next stage; the end of a detour, such as a
 * refusal's pop-up, leads back to a pointer. The queue's refresh event marks the order as done and
 * saves. An order already running on entry goes straight to the speed-up.
 */
#include "screens/guide/steps/guide_step_produce_aircraft.h"

#include "game/campaign/battles_info_mgr.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "rules/buildings/locations.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/guide/buildings_guide.h"
#include "screens/common/guide/guide_scenery.h"
#include "screens/guide/steps/base_steps_texts.h"
#include "screens/guide/steps/guided_stages.h"
#include "ui/popups/abstract_alter.h"

namespace morvask {
namespace {

/// The hangar's window opens on one of these.
constexpr int kProductionTab = 2;
// Chosen when the hangar already has an order running; otherwise the production tab is.
constexpr int kOrdersTab = 3;
constexpr double kRowOpenedSeconds = 0.1;

// Shared by the opening, the arrow's centre and the circle, which have to move together.
constexpr Vec2 kHangarCentre{20, 0};

void lockBase(bool locked) {
    if (GuideScenery* scenery = GuideScenery::find()) scenery->setHomeBaseMoveEable(!locked);
}

}  // namespace

void GuideStep_produceAircraft::start() {
    guided::maskAll();
    closeAllWindows();
    showTip(texts::guide::kTipHangarIntro, {this, &GuideStep_produceAircraft::guide2AircraftFactory1});
}

void GuideStep_produceAircraft::guide2AircraftFactory1() {
    // The answer tells the hangar which tab to open on; the empty one, for taps on other controls,
    // asks for nothing.
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) -> guide::Answer {
        if (tap.trigger != guide::TGR_HOMEPAGE_AIRCRAFT_FACTORY_1) return {};
        off(guide::EVT_TGR_UI);
        guided::maskAll();
        // With an order already running, the row and order stages and the speed-up's introduction
        // are left out, and the step picks up at the speed-up button.
        if (AircraftProduceQueueMgr::get().checkPlaneFactoryProduce(fixedBldLocation::planeOne)) {
            on(guide::EVT_AIRCRAFT_PRODUCT_STARTED, [this](int) {
                off(guide::EVT_AIRCRAFT_PRODUCT_STARTED);
                lockBase(false);
                // Listened to before the button is pointed at, so that an order running out by
                // itself also ends the stage.
                listenToQueue();
                guideIncrProduceAircaft();
            });
            return {.tab = kOrdersTab};
        }
        on(guide::EVT_AIRCRAFT_PRODUCT_1_CREATED, [this](Node& list) {
            off(guide::EVT_AIRCRAFT_PRODUCT_1_CREATED);
            lockBase(false);
            // The list is held still while its row is pointed at, and remembered for unlockList().
            // A node of another type is left as it is, and the handle stays empty.
            if (auto* scroll = dynamic_cast<ScrollView*>(&list)) {
                scroll->setIsScrollEnabled(false);
                aircraftProduceList = scroll;
            }
            // Goes through the timer even at zero seconds, so that skip() can call the stage off
            // by stopping it.
            nextStepDelay.timeOut({this, &GuideStep_produceAircraft::guideExpendProduceItem1}, 0);
        });
        return {.tab = kProductionTab};
    });
    // Keeps the hangar under the opening until its window reports in; skip() frees the base too.
    lockBase(true);
    guided::maskAll();
    moveObj2center(guide::TGR_HOMEPAGE_AIRCRAFT_FACTORY_1, {this, [] {
                                                                guided::point(
                                                                    guide::TGR_HOMEPAGE_AIRCRAFT_FACTORY_1,
                                                                    {.offsetPts = guided::ring(kHangarCentre, 80, 20),
                                                                     .arrowOffset = Vec2{20, 80},
                                                                     .arrowCenterOffset = kHangarCentre,
                                                                     .circleInfo = {{kHangarCentre, 1}}},
                                                                    texts::guide::kPointHangar);
                                                            }});
}

void GuideStep_produceAircraft::guideExpendProduceItem1() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
        setUITouchState(guide::TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON, false);
    });
    // The row's own report, not the tap, leads on, after a short wait. The expand button gets its
    // touch back only then, so a second tap can't fold the row meanwhile.
    on(guide::EVT_AIRCRAFT_PRODUCT_1_EXPLANDED, [this] {
        off(guide::EVT_AIRCRAFT_PRODUCT_1_EXPLANDED);
        nextStepDelay.timeOut({this,
                               [this] {
                                   setUITouchState(guide::TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON, true);
                                   guideProduceAircraft();
                               }},
                              kRowOpenedSeconds);
    });
    guided::point(guide::TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON,
                  {.offsetPts = guided::rowButtonHexagon(), .circleInfo = {{{0, 10}, 0.6}}}, texts::guide::kPointRow);
}

// Runs again after each refusal. The tap handler took itself off at the tap, so it has to be
// registered anew along with the pointer.
void GuideStep_produceAircraft::guideProduceAircraft() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
        setUITouchState(guide::TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON, false);
        // A refused order (a full queue, the server's no) points at the button again.
        on(guide::EVT_GUIDE_DETOUR_ENDED, [this] {
            setUITouchState(guide::TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON, true);
            guideProduceAircraft();
        });
    });
    // The order is in: the list may scroll again, and the refusal's handler goes, or a later
    // detour would point back at the order button. The queue is listened to before the tip comes
    // up, so an order that ends under the tip is still noticed.
    on(guide::EVT_AIRCRAFT_PRODUCT_STARTED, [this](int) {
        off(guide::EVT_AIRCRAFT_PRODUCT_STARTED);
        off(guide::EVT_GUIDE_DETOUR_ENDED);
        unlockList();
        setUITouchState(guide::TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON, true);
        listenToQueue();
        showTip(texts::guide::kTipSpeedUpIntro, {this, &GuideStep_produceAircraft::guideIncrProduceAircaft});
    });
    // A retry arrives from this very handler; it is set again only at the next tap.
    off(guide::EVT_GUIDE_DETOUR_ENDED);
    guided::point(guide::TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON, {.circleInfo = {{{0, 0}, 1}}},
                  texts::guide::kPointProduce);
}

void GuideStep_produceAircraft::guideIncrProduceAircaft() {
    // Once the order is gone there is nothing left to speed up: the close button is pointed at.
    if (!guided::stands(guide::TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON)) {
        // With the button gone but the order not yet reported done, nothing is pointed at here:
        // the queue's refresh handler goes on to the close button.
        if (isOrderDone_) guideCloseWindow();
        return;
    }
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        if (tap.trigger != guide::TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
        setUITouchState(guide::TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON, false);
        // Too few diamonds, with the price question switched off, brings up the recharge prompt instead.
        on(guide::EVT_GUIDE_DETOUR_ENDED, [this] { guideIncrProduceAircaft(); });
    });
    // The price question has come up, so the tap was not refused: the detour handler goes, and the
    // pointer moves to the confirm button.
    on(guide::EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_OPEN, [this] {
        off(guide::EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_OPEN);
        off(guide::EVT_GUIDE_DETOUR_ENDED);
        setUITouchState(guide::TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON, true);
        guideCostDiamondIncr();
    });
    off(guide::EVT_GUIDE_DETOUR_ENDED);
    setUITouchState(guide::TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON, true);
    guided::point(guide::TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON,
                  {.offsetPts = {{-62, 42}, {50, 42}, {68, 12}, {50, -18}, {-62, -18}}, .circleInfo = {{{0, 15}, 1}}},
                  texts::guide::kPointSpeedUp);
}

void GuideStep_produceAircraft::guideCostDiamondIncr() {
    on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
        // The button is told by comparing controls, not triggers. Without the null test, a tap
        // that carries no control would match a button that isn't registered, both being null.
        if (!tap.control || tap.control != BGMgr::get().getRegedObj(guide::TGR_MUI_ALTER_CONFIRM_BUTTON)) return;
        off(guide::EVT_TGR_UI);
        guided::maskAll();
        setUITouchState(guide::TGR_MUI_ALTER_CONFIRM_BUTTON, false);
        // Too few diamonds bring up the recharge prompt; after it the speed-up is pointed at again.
        on(guide::EVT_GUIDE_DETOUR_ENDED, [this] { guideIncrProduceAircaft(); });
    });
    // Closing the question only gives the button its touch back. What comes next depends on the
    // outcome: the queue's refresh after a speed-up, or the detour's end after a refusal.
    on(guide::EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_CLOSE, [this] {
        off(guide::EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_CLOSE);
        setUITouchState(guide::TGR_MUI_ALTER_CONFIRM_BUTTON, true);
    });
    guided::point(guide::TGR_MUI_ALTER_CONFIRM_BUTTON, {.circleInfo = {{{0, 15}, 1}}}, texts::guide::kPointConfirm);
}

void GuideStep_produceAircraft::listenToQueue() {
    AircraftProduceQueueMgr::get().addEventListener(AircraftProduceQueueMgr::EVT_TYPE_AIRCRAFTFACTORY_PRODUCE_REFRESH,
                                                    this, &GuideStep_produceAircraft::aircraftProduceCompleteHandler);
}

// Acts once: the listener is removed first, so later refreshes neither save again nor set the
// squad again.
void GuideStep_produceAircraft::aircraftProduceCompleteHandler() {
    AircraftProduceQueueMgr::get().removeEventListener(
        AircraftProduceQueueMgr::EVT_TYPE_AIRCRAFTFACTORY_PRODUCE_REFRESH, this);
    // The order is gone, so a detour ending now must not lead back to the speed-up.
    off(guide::EVT_GUIDE_DETOUR_ENDED);
    // The squad of the next chapter battle is set up from the strongest the player owns.
    BattlesInfoMgr::get().setTeam(std::nullopt);
    BGMgr::get().complete();
    // Set before the tip is checked: when the tip ends, guideIncrProduceAircaft() finds no
    // speed-up button and reads this flag to go on to the close button.
    isOrderDone_ = true;
    // An order that ends under the speed-up's tip leaves the close to the tip's end: pointed at while the tip still
    // stood over the window, its opening met the tip, whose closing veiled the whole screen for good.
    if (isTipUp()) return;
    guideCloseWindow();
}

void GuideStep_produceAircraft::guideCloseWindow() {
    on(guide::EVT_WINDOW_CLOSE_PREV, [](const std::string& className) {
        // Other windows closing leave the handler in place, and the step goes on waiting for the
        // hangar's.
        if (className != "AircraftFactoryWindow") return;
        BGMgr::get().hideHollowMask();
        BGMgr::get().next();
    });
    guided::point(guide::TGR_WINDOW_CLOSE_BUTTON, {.circleInfo = {{{0, 0}, 0.8}}}, texts::guide::kPointClose);
}

void GuideStep_produceAircraft::unlockList() {
    // Empties the handle as it unlocks, so a skip after the order was placed does nothing here.
    if (const auto list = std::exchange(aircraftProduceList, nullptr)) list->setIsScrollEnabled(true);
}

void GuideStep_produceAircraft::skip() {
    // First, so that the windows' closing reports reach no handler.
    AbstractGuideStep::skip();
    lockBase(false);
    // The price's pop-up closes only by its buttons while the guide runs, and would stand over the commander's name.
    if (const Handle<Node> confirm = BGMgr::get().getRegedObj(guide::TGR_MUI_ALTER_CONFIRM_BUTTON)) {
        AbstractAlter::hideAround(*confirm, true);
    }
    closeAllWindows();
    unlockList();
    // A stage still waiting on the timer would otherwise put up a pointer after the skip.
    nextStepDelay.stop();
    // This listener sits with the queue manager, not among the on() handlers, so it is taken off
    // by hand.
    AircraftProduceQueueMgr::get().removeEventListener(
        AircraftProduceQueueMgr::EVT_TYPE_AIRCRAFTFACTORY_PRODUCE_REFRESH, this);
}

}  // namespace morvask
