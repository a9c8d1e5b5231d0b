/*
 * Drives building screens as a guided player would: a test opens a screen, taps the controls
 * registered under guide triggers, and compares the reported event ids with an ordered list. The
 * fixture starts a guide manager with a single listening step, whose handlers append to the
 * fixture's list, so a missing, repeated or misplaced report fails the comparison. Two tests lock
 * the list against scrolling, so the screen itself has to bring the next control into reach.
 */
#include "engine/widgets/list_view.h"
#include "rules/buildings/locations.h"
#include "screens/buildings/buildings_routes.h"
#include "screens/common/guide/buildings_guide.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "support/screen_test.h"

namespace morvask::test {
namespace {

using namespace guide;

/// Notes the ids of the reports, and locks the lists as the real steps do.
class ListeningStep : public AbstractGuideStep {
public:
    explicit ListeningStep(std::vector<int>& heard) : heard_{heard} {}

    void start() override {
        for (const auto event :
             {EVT_BUILDING_BUILD_VIEW_CREATED, EVT_BUILDING_BUILD_FREE_ADD_SPEED_COMPLETED, EVT_RES_BUILD_ITEM_EXPLAND,
              EVT_AIRCRAFT_PRODUCT_1_EXPLANDED, EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_OPEN,
              EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_CLOSE}) {
            on(event, [this, event] { heard_.push_back(event.id); });
        }
        // This event hands over an int, so it cannot share the loop above, whose handlers take no
        // argument.
        on(EVT_AIRCRAFT_PRODUCT_STARTED, [this](int) { heard_.push_back(EVT_AIRCRAFT_PRODUCT_STARTED.id); });
        // The cast is to a reference, so an event that hands over something other than a ListView
        // throws instead of being passed over.
        on(EVT_AIRCRAFT_PRODUCT_1_CREATED, [](Node& list) { dynamic_cast<ListView&>(list).setIsScrollEnabled(false); });
    }

private:
    // The list belongs to the fixture, so a test can read the ids without reaching the step that
    // the factory makes.
    std::vector<int>& heard_;
};

class GuidedBuildings : public ScreenTest {
protected:
    GuidedBuildings() {
        bindBuildingRoutes(routeTable);
        guideMgr.emplace(std::vector<BGMgr::Step>{{[this] { return std::make_shared<ListeningStep>(heard); }}});
        guideMgr->init(1);
        guideMgr->start();
        guideMgr->hideHollowMask();
    }

    /// Taps where the guide would point, without scrolling there.
    void follow(Trigger trigger) {
        // The first wait gives the screen time to register the control, and the second lets what
        // the tap started finish before the next trigger is looked up.
        runFor(1);
        const Handle<Node> control = guideMgr->getRegedObj(trigger);
        // An ASSERT in a helper returns from the helper alone; the test goes on with its next line
        // after a failure here.
        ASSERT_TRUE(control) << "trigger " << trigger.id;
        tap(control->getWorldBox().centre());
        runFor(1);
    }

    std::vector<int> heard;
};

TEST_F(GuidedBuildings, TheCentreIsUpgradedAndFinishedWithOneButton) {
    open(routes::Building{fixedBldLocation::center, BuildingKind::CommandCentre});
    follow(TGR_BUILDING_LV_UP_BUTTON);
    // The trigger is looked up again on the second call: the first tap starts the upgrade and the
    // second finishes it.
    follow(TGR_BUILDING_LV_UP_BUTTON);
    EXPECT_EQ(heard, (std::vector{EVT_BUILDING_BUILD_VIEW_CREATED.id, EVT_BUILDING_BUILD_FREE_ADD_SPEED_COMPLETED.id}));
}

TEST_F(GuidedBuildings, TheThirdPlantsButtonComesIntoReachInALockedList) {
    open(routes::ResourceChooser{kFirstPlantSlot});
    // Locked by hand, since the listening step locks only the list that comes with the aircraft
    // product event.
    find<ListView>("listView")->setIsScrollEnabled(false);
    follow(TGR_OUTSIDE_RES_BUILD_3_EXPLAND_BUTTON);
    follow(TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON);
    EXPECT_EQ(heard, std::vector{EVT_RES_BUILD_ITEM_EXPLAND.id});
    EXPECT_EQ(WindowManager::getLength(), 0);
}

TEST_F(GuidedBuildings, AnOrderIsPlacedAndSpedUpInALockedList) {
    open(routes::AircraftFactory{fixedBldLocation::planeOne, 2});
    for (const Trigger trigger : {TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON, TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON,
                                  TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON, TGR_MUI_ALTER_CONFIRM_BUTTON}) {
        follow(trigger);
    }
    EXPECT_EQ(heard, (std::vector{EVT_AIRCRAFT_PRODUCT_1_EXPLANDED.id, EVT_AIRCRAFT_PRODUCT_STARTED.id,
                                  EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_OPEN.id,
                                  EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_CLOSE.id}));
    // Confirming the speed-up ended the order, so its row has to be gone from the list.
    EXPECT_TRUE(findAll("order").empty());
}

}  // namespace
}  // namespace morvask::test
