/*
 * Checks the plots of the outside area: what a tap opens, how construction shows, and which plot
 * the secretary offers. The command centre's level decides which plots are open, so most tests set
 * it first. Commands then change the city, and the tests read signs, pictures and recorded windows
 * by slot number.
 */
#include "base_test.h"
#include "engine/nodes/progress_timer.h"
#include "game/buildings/building_requests.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using OutSideTest = BaseTest;

TEST_F(OutSideTest, ATapOpensWhatThePlotsStateCallsFor) {
    givenBuilding(102, BuildingKind::OilPlant, 1);
    showOutSide();
    screenshot("base/outside_new");
    // The four taps cover an empty plot, a built one, the way back and a plot not yet open, which
    // only gives a message.
    EXPECT_THAT(visit("slot101"), ElementsAre("chooser 101"));
    EXPECT_THAT(visit("slot102"), ElementsAre("building 102 kind 8"));
    EXPECT_THAT(visit("toBase"), ElementsAre("base"));
    EXPECT_THAT(visit("slot105"), IsEmpty());
    EXPECT_TRUE(shows("to open this plot"));
}

TEST_F(OutSideTest, APlantShowsFromTheStartOfItsConstructionAndGetsItsLevelAtTheEnd) {
    givenBuilding(fixedBldLocation::center, BuildingKind::CommandCentre, 1);
    showOutSide();
    EXPECT_TRUE(shows("Empty plots: 4"));
    run(ConstructCommand{BuildingKind::SteelPlant, 101, false});
    runFor(0.5);
    EXPECT_TRUE(showsPicture("slot101", "OutSideSteel"));
    // A single bar, as just one order runs. The sign stays blank until the plant has a level,
    // though the plot no longer counts as empty.
    EXPECT_EQ(all<ProgressTimer>().size(), 1);
    EXPECT_EQ(textOf("signs101"), "");
    EXPECT_TRUE(shows("Empty plots: 3"));

    skip(3600);
    EXPECT_THAT(all<ProgressTimer>(), IsEmpty());
    EXPECT_EQ(textOf("signs101"), "1");
    // A level that comes from the server, with no order run here, must reach the sign too.
    givenBuilding(101, BuildingKind::SteelPlant, 7);
    EXPECT_EQ(textOf("signs101"), "7");
}

TEST_F(OutSideTest, ACancelledConstructionKeepsItsPlotOnTheNextVisit) {
    givenBuilding(fixedBldLocation::center, BuildingKind::CommandCentre, 1);
    // Both commands run before the view exists, so it must draw the plot from stored data alone.
    run(ConstructCommand{BuildingKind::SteelPlant, 101, false});
    run(CancleUpgradeCommand{*BuildingsInfoMgr::get().checkBuildingUpgrade(101)});
    showOutSide();
    // The plot keeps its kind, so the tap opens the building's window and not the chooser.
    EXPECT_THAT(visit("slot101"), ElementsAre("building 101 kind 7"));
}

TEST_F(OutSideTest, TheSecretaryOpensATitaniumPlotFirstOnceThereIsOne) {
    givenBuilding(fixedBldLocation::center, BuildingKind::CommandCentre, 9);
    showOutSide();
    tap("secretHead");
    runFor(kOpeningSeconds);
    // At level 9 this plot is still closed, so the secretary's first offer is plot 101.
    EXPECT_TRUE(showsPicture("slot130", "OutSideMask"));

    // Reaching level 10 opens the plot on the view already shown. It then goes ahead of 101,
    // though that one is still empty.
    run(UpgradeImmediatelyCommand{*BuildingsInfoMgr::get().getBuilding(fixedBldLocation::center)});
    EXPECT_FALSE(showsPicture("slot130", "OutSideMask"));
    tap("secretBubble");
    runFor(kOpeningSeconds);
    EXPECT_THAT(opened, ElementsAre("chooser 101", "chooser 130"));
}

TEST_F(OutSideTest, AFullAreaIsDrawnInFewCalls) {
    given([](devserver::Player& player) {
        CityTest::build(player, fixedBldLocation::center, BuildingKind::CommandCentre, 46);
        CityTest::enrich(player);
        for (int location = kFirstPlantSlot; location < kLastPlantSlot; ++location) {
            const auto kinds = buildableKinds(location);
            // Kinds take turns from plot to plot and levels run from 1 at plot 101 upwards, so
            // pictures and signs vary. Each plot must allow at least one kind, or the remainder
            // would divide by zero.
            CityTest::build(player, location, kinds[location % kinds.size()], location - 100);
        }
    });
    // Adds a running bar to the frame; the 600 seconds skipped must not finish it.
    run(UpgradeCommand{*BuildingsInfoMgr::get().getBuilding(113), false});
    skip(600);
    startStage(kTallScreen);
    showOutSide();
    // Zooms out to the limit so that as many plots as possible are drawn at once.
    pinch(Vec2{320, 600}, 400, 60);
    screenshot("base/outside_full");
    EXPECT_LT(Engine::get().composeFrame().stats().drawCalls, 30);
}

}  // namespace
}  // namespace morvask::test
