#pragma once

#include "screens/battle/battle_routes.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/results/fight_result_panel.h"
#include "support/battles.h"
#include "support/screen_test.h"
#include "ui/windows/route_table.h"

namespace morvask::test {

/// A screen test that plays battles through their routes.
class BattleScreenTest : public ScreenTest {
protected:
    BattleScreenTest() { bindBattleRoutes(routeTable); }

    /// Follows a battle's route until its clouds have gone again.
    template <class Route>
    void enter(const Route& route) {
        open(route);
        waitForCoverToLift();
    }
    void waitForCoverToLift() {
        runUntil("the battle's clouds to lift", [&] { return all<FightLoading>().empty(); });
    }

    void waitForResult() {
        playUntilOver(*this, *this, [&] { return !all<FightResultPanel>().empty() || topWindow() != "fightWindow"; });
        runFor(kPopUpSeconds);
    }
    void skipToResult() {
        tap("uiSkipFightButton");
        waitForResult();
    }
    /// Taps what closes a pop-up, and waits for what follows from that.
    void leaveBy(const Target& control) {
        tap(control);
        runFor(kPopUpSeconds);
    }

    /// Empty when no window is open.
    static std::string topWindow() {
        const auto top = WindowManager::getCurrentWindow();
        return top ? top->getClassName() : "";
    }

    static constexpr double kPopUpSeconds = 0.4;
    /// Beside every pop-up.
    static constexpr Vec2 kOutside{5, 120};
};

}  // namespace morvask::test
