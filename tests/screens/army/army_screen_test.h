#pragma once

#include <gmock/gmock.h>

#include "game/aircraft/aircraft_manager.h"
#include "game/player/player_instance.h"
#include "screens/army/army_routes.h"
#include "screens/army/army_window.h"
#include "screens/common/squad/army_form_set.h"
#include "services/language.h"
#include "support/battle_screen_test.h"
#include "support/world_test.h"
#include "ui/windows/route_table.h"

namespace morvask::test {

using Squad = protocol::AircraftSlotList;
using testing::HasSubstr;

inline Squad squadWith(std::initializer_list<protocol::AircraftSlot> groups) {
    Squad squad;
    std::ranges::copy(groups, squad.begin());
    return squad;
}

/// The army window against the server, opened by its routes.
class ArmyScreenTest : public BattleScreenTest, public WorldFinder {
protected:
    ArmyScreenTest() : WorldFinder{static_cast<ServerRig&>(*this)} { bindArmyRoutes(routeTable); }

    /// A commander whose positions take some hundred aircraft, with these idle ones by sid and no others.
    void givenAircraft(const std::map<int, int>& idle, const std::function<void(devserver::Player&)>& more = {}) {
        given([&](devserver::Player& player) {
            player.profile().level = 70;
            player.city().aircraftBox = {};
            for (const auto& [sid, count] : idle) player.city().aircraftBox.idle.of(sid) = count;
            if (more) more(player);
        });
    }

    template <class Route>
    void show(const Route& route) {
        WindowManager::clear();
        open(route);
        settleWindows();
    }

    /// Taps, and waits for the replies, windows and pop-ups that follow.
    void choose(const Target& control) {
        tap(control);
        settleWindows();
    }
    void settleWindows() { runFor(std::max(WindowEffTemplate::kSeconds, kPopUpSeconds) + 0.1); }

    Squad board() const { return all<ArmyFormSet>().at(0)->getTeam(); }
    static AircraftBox& hangar() { return AircraftManager::get().aircraftBox; }
    testing::AssertionResult says(const char* textKey) const { return shows(Language::get(textKey)); }
};

}  // namespace morvask::test
