/*
 * Lets the first fight play out without skipping, and checks that its window closes by itself.
 */
#include "screens/battle/fight_window.h"
#include "screens/common/routes/battle_routes.h"
#include "services/language.h"
#include "support/client_test.h"

namespace morvask::test {
namespace {

using FirstBattle = ClientTest;

TEST_F(FirstBattle, PlaysToItsEndAndGivesTheScreenBack) {
    play();
    open(routes::FirstFight{});
    runUntil([&] { return shows("Round 1/20"); });
    runFor(1.65);
    screenshot("journeys/first_battle");
    // Gives up after 120 seconds, so a fight that never ends fails below instead of hanging.
    for (int second = 0; second < 120 && !all<FightWindow>().empty(); ++second) runFor(1);
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_FALSE(shows(Language::get("ug400")));
}

}  // namespace
}  // namespace morvask::test
