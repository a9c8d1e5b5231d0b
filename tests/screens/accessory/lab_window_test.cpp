/*
 * Drives the laboratory window against a test server: strengthening attack and HP tier by tier,
 * and the tab of transport lines. Each test seeds levels and cores through strengthened and then
 * calls openLab, so the window is built on the seeded state. Results are read both from the labels
 * and from AircraftStrengManager. The constructor binds the store and army dispatch routes to
 * recorders, so leaving the window opens no further screen.
 */
#include "screens/strengthening/lab_window.h"
#include "accessory_fixture.h"
#include "game/player/player_instance.h"
#include "game/strengthening/aircraft_streng_manager.h"
#include "game/strengthening/transport_line_manager.h"
#include "protocol/strengthening/strengthening_messages.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/store_routes.h"
#include "screens/strengthening/strengthening_texts.h"

namespace morvask::test {
namespace {

constexpr PropSid kDataCore = 204;

class Laboratory : public AccessoryTest {
protected:
    Laboratory() {
        routeTable.bind<routes::Store>([this] { ++storeVisits; });
        routeTable.bind<routes::ArmyForTransportLine>(
            [this](const routes::ArmyForTransportLine& route) { armyLines.push_back(route.id); });
    }

    /// Attack and HP levels by tier.
    void strengthened(std::vector<std::tuple<int, int, int>> levels, int cores, int level = 30) {
        own({.level = level, .items = {{kDataCore, cores}}});
        given([&](devserver::Player& player) {
            for (const auto& [tier, attack, hp] : levels) {
                // info is a local value, so the two levels reach the player's record only through
                // storeIn. Tiers that the list does not name are left as they were.
                AircraftStrengInfo info = AircraftStrengInfo::of(player.city().strengthening, tier);
                info.atkLevel = attack;
                info.hpLevel = hp;
                info.storeIn(player.city().strengthening);
            }
        });
    }
    Handle<LabWindow> openLab() {
        const auto window = openWindow<LabWindow>();
        rest();
        return window;
    }
    // Gives a copy taken at the moment of the call, so a test calls it again after each step to
    // see the new level.
    static AircraftStrengInfo tier(int number) { return AircraftStrengManager::get().getStrengInfo(number); }

    int storeVisits = 0;
    std::vector<int> armyLines;
};

TEST_F(Laboratory, CoresHeldPayAtOnceAndTheTierTakesTheBonus) {
    strengthened({}, 1);
    openLab();
    screenshot("strengthening/lab");
    EXPECT_EQ(textOf("attackLevel"), "Lv.0/10");
    EXPECT_EQ(textOf("attackCost"), "x1");
    EXPECT_EQ(textOf("coresHeld"), "x1");
    choose("attackButton");
    EXPECT_TRUE(feedback.alerts.empty());
    EXPECT_EQ(tier(1).atkLevel, 1);
    EXPECT_EQ(textOf("coresHeld"), "x0") << "cores equal to the cost: none left, no question";
    EXPECT_EQ(textOf("attackLevel"), "Lv.1/10");
    EXPECT_EQ(textOf(find("labAircraft1")->child("attackBonus")), "+0.15");
    EXPECT_TRUE(shows(Language::get(morvask::texts::strengthening::kAttackStrengthened)));
}

TEST_F(Laboratory, MissingCoresAreBoughtAfterTheQuestion) {
    // Tier 1's attack stands at 10 of 10, which lets tier 2 rise from 0, and with no cores held
    // the question has to come.
    strengthened({{1, 10, 0}}, 0);
    openLab();
    tap("tierRight");
    rest();
    choose("attackButton");
    EXPECT_TRUE(shows("You are 1 Data Cores short. Spend 4 to make up for them and strengthen?"));
    choose("uiConfirmButton");
    EXPECT_EQ(tier(2).atkLevel, 1);
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 5000 - 4);
    EXPECT_EQ(textOf("coresHeld"), "x0");
}

TEST_F(Laboratory, ATierClimbsNoHigherThanTheOneBelowUntilThatIsFull) {
    // In attack both tiers stand at 3, and 3 of 10 is not full, so tier 2 must wait. In HP tier 1
    // has its 10, so tier 2 may go from 0 to 1.
    strengthened({{1, 3, 10}, {2, 3, 0}}, 5000);
    openLab();
    tap("tier2");
    rest();
    tap("attackButton");
    rest();
    EXPECT_TRUE(shows(Language::get("uc560")));
    EXPECT_EQ(tier(2).atkLevel, 3);
    closePopups();
    choose("hpButton");
    EXPECT_EQ(tier(2).hpLevel, 1) << "tier 1's HP is full";

    tap("tierLeft");
    rest();
    EXPECT_TRUE(findAll("tierLeft").empty()) << "hidden on tier 1";
    EXPECT_TRUE(findAll("hpCost").empty()) << "a full level shows no cost";
    EXPECT_FALSE(findAll("attackCost").empty());
    EXPECT_FALSE(find<Widget>("hpButton")->isEnabled());
}

TEST_F(Laboratory, TheLinesAreFetchedOnceAndAgainAfterARefusal) {
    strengthened({}, 0, 30);
    const auto window = openLab();
    // The refusal has to be queued before the tab is selected, since the selection sends the
    // request. It is spent on that one request, and the later visit gets a real answer.
    server.next<protocol::GetTransInfo>({.refusal = ReturnCode::UNKNOW_ERROR});
    window->selectTab(LabWindow::kTransportTab);
    rest();
    EXPECT_TRUE(refusedWith(ReturnCode::UNKNOW_ERROR));
    EXPECT_TRUE(findAll("line1").empty());
    window->selectTab(LabWindow::kStrengthenTab);
    rest();
    window->selectTab(LabWindow::kTransportTab);
    runFor(1);
    rest();
    screenshot("strengthening/lines");
    ASSERT_FALSE(findAll("line1").empty());
    EXPECT_EQ(textOf(find("line1")->child("status")), "Challenges today: 0/3");
    choose(find("line1"));
    EXPECT_EQ(armyLines, std::vector{1});
}

}  // namespace
}  // namespace morvask::test
