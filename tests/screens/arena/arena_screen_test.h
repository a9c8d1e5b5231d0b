#pragma once

#include <gmock/gmock.h>
#include "game/aircraft/aircraft_manager.h"
#include "game/arena/arena_requests.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "protocol/arena/arena_messages.h"
#include "screens/arena/arena_routes.h"
#include "screens/arena/arena_window.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/common/squad/army_form_set.h"
#include "screens/common/squad_board.h"
#include "screens/social/social_routes.h"
#include "services/language.h"

#include "support/battle_screen_test.h"

namespace morvask::test {

using Squad = protocol::AircraftSlotList;

/// The arena window against the server, opened as the arena building opens it.
class ArenaScreenTest : public BattleScreenTest {
protected:
    static constexpr int kKind = 20;

    /// The player card and the fight report are the social feature's.
    ArenaScreenTest() {
        bindArenaRoutes(routeTable);
        bindSocialRoutes(routeTable);
    }

    /// A commander who may enter the arena, with so many idle aircraft of one kind.
    void givenHangar(int idle = 3'000, const std::function<void(devserver::Player&)>& more = {}) {
        given([&](devserver::Player& player) {
            player.profile().level = 70;
            player.profile().gems = 5'000;
            player.city().aircraftBox = {};
            player.city().aircraftBox.idle.of(kKind) = idle;
            if (more) more(player);
        });
    }
    /// The same, with a squad already on the ladder (rank 121, below the 120 computer rivals).
    void givenOnLadder(const std::function<void(devserver::Player&)>& more = {}) {
        givenHangar(3'000, more);
        ASSERT_EQ(run(SaveArenaTeamCommand{{fullSquad(kKind, 100)}}).state, ReturnCode::SUCCESS);
        login();
    }

    /// Asks for the base information, then follows the route as the arena building does.
    void openArena(std::optional<int> tab = {}) {
        const ReturnCode state = run(GetArenaInfoCommand{}).state;
        const int shown =
            tab.value_or(state == ReturnCode::SUCCESS ? routes::Arena::kChallengeTab : routes::Arena::kSquadTab);
        open(routes::Arena{.tab = shown});
        settle();
    }
    void settle() { runFor(WindowEffTemplate::kSeconds + kPopUpSeconds); }
    void choose(const Target& control) {
        tap(control);
        settle();
    }

    /// The model's question: what it asks, answered yes.
    void confirm(std::string_view asked) {
        ASSERT_FALSE(feedback.alerts.empty());
        EXPECT_THAT(feedback.alerts.back().text, testing::HasSubstr(std::string{asked}));
        feedback.alerts.back().onClosed(true);
        settle();
    }

    Squad board() const { return all<ArmyFormSet>().at(0)->getTeam(); }
    Vec2 onBoard(int position) const {
        return all<ArmyFormSet>().at(0)->convertToWorldSpace(SquadBoard::kCentres.at(position - 1));
    }
    testing::AssertionResult says(const char* key) const { return shows(Language::get(key)); }
    static ArenaInfoMgr& arena() { return ArenaInfoMgr::get(); }
    static AircraftBox& hangar() { return AircraftManager::get().aircraftBox; }
};

}  // namespace morvask::test
