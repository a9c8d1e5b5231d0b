/*
 * Plays the supply line tab of the accessory window: which stages are open, which are already won
 * today, and what a reset costs and brings back. Where a test needs a history, won writes it on
 * the server before openLine builds the tab. Attacks and store visits end in bound routes that
 * merely record them. Labels are compared together with the diamonds left, so a reset is checked
 * both on screen and in its price.
 */
#include "accessory_fixture.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "game/supply/supply_line_manager.h"
#include "protocol/supply/supply_messages.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/store_routes.h"

namespace morvask::test {
namespace {

class SupplyLine : public AccessoryTest {
protected:
    SupplyLine() {
        routeTable.bind<routes::ArmyForSupplyLine>(
            [this](const routes::ArmyForSupplyLine& route) { armyStages.push_back(route.sid); });
        routeTable.bind<routes::Store>([this] { ++storeVisits; });
    }

    /// Stages won today, and the stars of their last wins.
    void won(std::uint32_t todayMarks, std::map<int, int> stars) {
        given([&](devserver::Player& player) {
            // The mark holds one bit per stage, the map a star count by stage number. Both are
            // replaced, not merged, so a second call drops what the first one wrote.
            player.record().supplyLine.supplyLineMark = todayMarks;
            player.record().supplyLine.starNums = stars;
        });
    }

    Handle<AccessorySystemWindow> openLine() {
        const auto window = openAccessories();
        window->selectTab(AccessorySystemWindow::kSupplyLineTab);
        rest();
        return window;
    }

    std::vector<int> armyStages;
    int storeVisits = 0;
};

// Asks the record itself which bit belongs to a stage, so the tests do not repeat that mapping.
// Several stages are joined with |.
constexpr std::uint32_t bit(int sid) {
    return protocol::SupplyLineRecord::bitOf(sid);
}

TEST_F(SupplyLine, OpenStagesAreFoughtOnceADayAndKeepTheirStars) {
    own({.level = 30});
    // Stage 3 was won today with 2 stars. Stage 1 has 3 stars but no bit, so its win is from an
    // earlier day and it can be fought again: 5 open stages less 1 leave 4.
    won(bit(3), {{3, 2}, {1, 3}});
    openLine();
    screenshot("accessory/supply_line");
    EXPECT_EQ(textOf("pointNum"), "Stages left: 4");
    EXPECT_EQ(textOf("remainNum"), "Resets left today: 2") << "VIP 5";
    for (int sid = 1; sid <= 11; ++sid)
        EXPECT_EQ(find(fmt::format("stage{}", sid))->child("lock")->isVisible(), sid > 5) << sid;

    tap(find("stage2")->child("attack"));
    EXPECT_EQ(armyStages, std::vector{2});
    tap(find("stage3")->child("attack"));
    EXPECT_EQ(armyStages, std::vector{2}) << "a stage won today takes no taps";
    EXPECT_TRUE(find("stage3")->child("attack")->getIsGray());

    // A win raises the events that the fight entry raises.
    SupplyLineManager::get().setSupplyInfoBySid(4, 3);
    SupplyLineManager::get().settleWin(4);
    // The tab stays open through the win, so label and button must follow the events by
    // themselves: 4 stages left become 3.
    runFor(0.1);
    EXPECT_EQ(textOf("pointNum"), "Stages left: 3");
    EXPECT_TRUE(find("stage4")->child("attack")->getIsGray());
}

TEST_F(SupplyLine, AResetIsAskedPaidOnceAndReopensEveryStage) {
    // The balance equals the price of 200, so one payment leaves exactly 0.
    own({.level = 30, .diamonds = 200});
    won(bit(1) | bit(2), {{1, 3}});
    openLine();
    choose("reset");
    EXPECT_TRUE(shows("200"));
    // The answer is held back for 20 seconds, so the second tap, a second after the confirmation,
    // falls while the request is still open. The later runFor(20) carries the test past the delay.
    server.next<protocol::ResetSupplyLine>({.delaySeconds = 20});
    choose("uiConfirmButton");
    runFor(1);
    tap("reset");  // while the first is on its way, a second asks nothing
    runFor(1);
    EXPECT_FALSE(hasPopup());
    runFor(20);
    rest();
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 0) << "paid once";
    EXPECT_EQ(textOf("pointNum"), "Stages left: 5");
    EXPECT_EQ(textOf("remainNum"), "Resets left today: 1");
    EXPECT_FALSE(find("stage1")->child("attack")->getIsGray());

    // 199 diamonds: the store, no request.
    given([](devserver::Player& player) { player.profile().gems = 199; });
    // The reset has cleared the marks, so a win is written again and the tab opened anew.
    won(bit(1), {});
    openLine();
    choose("reset");
    choose("uiConfirmButton");
    // The first confirmation accepts the reset, the second the way to the store.
    choose("uiConfirmButton");
    EXPECT_EQ(storeVisits, 1) << "the diamonds are short";
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 199);
}

TEST_F(SupplyLine, WithoutVipThereIsNoReset) {
    // Level 9 opens none of the eleven stages and VIP 2 grants no reset, so the tap ends in a
    // message instead of the question.
    own({.level = 9, .vipLevel = 2});
    openLine();
    EXPECT_EQ(textOf("pointNum"), "Stages left: 0");
    EXPECT_EQ(textOf("remainNum"), "Resets left today: 0");
    for (int sid = 1; sid <= 11; ++sid) EXPECT_TRUE(find(fmt::format("stage{}", sid))->child("lock")->isVisible());
    tap("reset");
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kNoResetsLeft)));
}

TEST_F(SupplyLine, ARefusedResetChangesNothing) {
    own({.level = 30});
    won(bit(1), {});
    openLine();
    server.next<protocol::ResetSupplyLine>({.refusal = ReturnCode::DAILY_LIMIT});
    choose("reset");
    choose("uiConfirmButton");
    EXPECT_TRUE(refusedWith(ReturnCode::DAILY_LIMIT));
    EXPECT_EQ(textOf("pointNum"), "Stages left: 4");
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 5000);
}

TEST_F(SupplyLine, TheSquadIsForgottenWhenTheWindowCloses) {
    own({.level = 30});
    const auto window = openLine();
    // The selection is set by hand, without the dispatch screen, so closing the window is the step
    // that has to clear it.
    SupplyLineManager::get().setSelCampaign(protocol::AircraftSlotList{});
    window->close();
    runFor(1);
    EXPECT_FALSE(SupplyLineManager::get().getSelCampaign());
}

}  // namespace
}  // namespace morvask::test
