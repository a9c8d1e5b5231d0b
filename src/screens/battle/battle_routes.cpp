/*
 * Connects the battle routes to the nodes that carry them out. Opening a route adds its entry to
 * the running scene, and the entry does the rest from there.
 */
#include "screens/battle/battle_routes.h"

#include "engine/scene/director.h"
#include "screens/battle/entries/challenge_entries.h"
#include "screens/battle/entries/enter_first_fight_command.h"
#include "screens/battle/entries/replay_entries.h"
#include "screens/common/routes/battle_routes.h"

namespace morvask {
namespace {

template <class Route, class Entry>
void bindEntry(RouteTable& table) {
    // The scene is looked up when the route is opened, not when it is bound, so the table outlasts
    // changes of scene.
    table.bind<Route>([](const Route& route) { runningScene().add<Entry>(route); });
}

}  // namespace

void bindBattleRoutes(RouteTable& table) {
    bindEntry<routes::ChapterFight, EnterChapterFightCommand>(table);
    bindEntry<routes::SupplyLineFight, EnterSupplyLineFightCommand>(table);
    bindEntry<routes::TransportLineFight, EnterTransportLineFightCommand>(table);
    bindEntry<routes::ArenaChallengeFight, EnterArenaChallengeFightCommand>(table);
    bindEntry<routes::ArenaReplayFight, EnterArenaChallengeReplayFightCommand>(table);
    bindEntry<routes::MailReplayFight, EnterMailReplayFightCommand>(table);
    bindEntry<routes::SharedReplayFight, EnterMailReplayOtherFightCommand>(table);
    // Bound by hand, since this entry takes no route and the opener gets a callback to its `skip`
    // in return.
    table.bind<routes::FirstFight>([](const routes::FirstFight& route) {
        route.onEntered({runningScene().add<EnterFirstFightCommand>().get(), &EnterFirstFightCommand::skip});
    });
}

}  // namespace morvask
