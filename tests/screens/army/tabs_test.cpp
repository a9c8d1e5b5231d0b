/*
 * Checks the repair and marches tabs of the army screen. Each test puts its state in place first,
 * opens the tab through its route, and then reads texts, buttons and bars from the nodes on the
 * scene. Damaged aircraft come from the player's data, while marches go straight into the queue
 * manager.
 */
#include "game/world/army_task_queue_manager.h"
#include "protocol/world/world_messages.h"
#include "screens/army/marches/army_task_item.h"

#include "army_screen_test.h"
#include "screens/common/routes/army_routes.h"

namespace morvask::test {
namespace {

using ArmyTabs = ArmyScreenTest;

TEST_F(ArmyTabs, RepairsAskForDiamondsOnlyWhenThereIsAPrice) {
    givenAircraft({}, [](devserver::Player& player) {
        player.profile().gems = 50;
        // Four kinds are listed but kind 4 has nothing to repair, so it must get no row: three
        // buttons are expected.
        player.city().aircraftBox.repair.numBySid = {{1, 3}, {2, 1}, {3, 1}, {4, 0}};
    });
    show(routes::Army{routes::Army::kRepairTab});
    EXPECT_EQ(findAll("moneyFixSingleButton").size(), 3U);
    EXPECT_EQ(textOf("diamondFixAllButton"), "Repair All 1");

    choose(find("damaged1")->child("diamondFixSingleButton"));
    // The rows are rebuilt while the question is open.
    hangar().refreshRepair(protocol::RepairAircrafts{hangar().getRepair()});
    // The row that asked has been replaced by now, so the answer must still reach kind 1 without
    // relying on that row.
    choose("uiConfirmButton");
    EXPECT_EQ(hangar().getNum(1), 3);
    EXPECT_EQ(findAll("moneyFixSingleButton").size(), 2U);

    choose("diamondFixAllButton");
    choose("uiCancelButton");
    EXPECT_EQ(hangar().getRepairNum(), 2);
    choose("diamondFixAllButton");
    choose("uiConfirmButton");
    // Two diamonds went on the two confirmed repairs. The cancelled question in between took none.
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 48);
    EXPECT_EQ(textOf("moneyFixAllButton"), "Repair All 0");

    // With nothing left to repair there is no price to confirm, so a message comes in place of the
    // question.
    choose("diamondFixAllButton");
    EXPECT_TRUE(says("uc228"));
}

TEST_F(ArmyTabs, ARowShowsItsPhaseWithSoundFigures) {
    using enum MarchStatus;
    // endsIn counts seconds from now and is negative for a time already past. Moving rows show the
    // share of movingCost gone by: (14400 - 7200) / 14400 gives 50. More time left than the cost
    // gives 0, and a zero cost gives 100. Stationed rows show the load: 1500 seconds at efficiency
    // 1 make 25 of 100, and 7000 seconds would make 116 but stop at 100.
    const struct {
        MarchStatus status;
        Seconds endsIn, movingCost;
        int efficiency, aircraft;
        const char* phase;
        const char* barText;
        double percent;
        bool canRecall;
    } cases[]{
        {Outbound, 7200, 14'400, 0, 1, "Outbound", "1h59m", 50, false},
        {Outbound, -5, 100, 0, 1, "Outbound", "0s", 100, true},
        {Outbound, 7200, 100, 0, 1, "Outbound", "1h59m", 0, false},
        {Stationed, -1500, 100, 1, 1, "Gathering", "25/100", 25, true},
        {Stationed, -7000, 100, 1, 1, "Fully loaded", "100/100", 100, true},
        {Stationed, -50, 100, 0, 1, "Gathering", "0/100", 0, true},
        {Stationed, 0, 100, 1, 0, "Fully loaded", "", 100, true},
        {Returning, 7200, 0, 0, 1, "Returning", "1h59m", 100, false},
    };
    // Markup typed into a name must show as plain text, not act as a line break.
    const std::string name = "<br/>Ace";
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The clock counts milliseconds while the march takes seconds, hence the division.
        const protocol::March march{9,
                                    clock.now() / 1000 + each.endsIn,
                                    PlayerId{playerId()},
                                    PlayerId{77},
                                    name,
                                    each.status,
                                    5,
                                    6,
                                    each.movingCost,
                                    each.efficiency,
                                    squadWith({{1, each.aircraft}})};
        ArmyTaskQueueManager::get().init({{{march.id, march}}});
        show(routes::Army{routes::Army::kMarchesTab});
        // These seconds turn a remaining 7200 into 1h59m.
        runFor(2.5);
        const auto row = all<ArmyTaskItem>().at(0);
        // An empty barText matches every text, so the row without aircraft needs the separate
        // check below.
        EXPECT_THAT(textOf(row), testing::AllOf(HasSubstr(name), HasSubstr(each.phase), HasSubstr(each.barText)));
        if (each.aircraft == 0) {
            EXPECT_THAT(textOf(row), testing::Not(HasSubstr("0/0"))) << "it carries no load";
        }
        EXPECT_NEAR(row->loadingBar->getPercentage(), each.percent, 0.5);
        EXPECT_EQ(row->child("marchRecall")->isVisible(), each.canRecall);
        // Exactly one of the two buttons shows at a time.
        EXPECT_NE(row->child("marchSpeedUp")->isVisible(), each.canRecall);
    }

    // The march was known only to the queue manager, so a fresh login must leave no row behind.
    login();
    EXPECT_TRUE(all<ArmyTaskItem>().empty());
    EXPECT_TRUE(shows("Marches: 0/"));
}

}  // namespace
}  // namespace morvask::test
