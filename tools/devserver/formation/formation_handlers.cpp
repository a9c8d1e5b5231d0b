/*
 * Saves a player's formations and the choice of the default one, both only for formations that the
 * player's VIP level opens.
 */
#include "devserver/battle/combat.h"
#include "devserver/router.h"
#include "protocol/formation/formation_messages.h"
#include "rules/formation/formation_rules.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// Whatever keeps the formation shut, the client is told that the VIP level is too low.
void requireOpen(const Player& player, int id) {
    require(formationOpenState(id, player.profile().vipLevel).isOpen, ReturnCode::VIP_LEVEL_TOO_LOW);
}

/// A formation is only a plan: the player need not own its aircraft.
void save(Context context, const SetFormation& request) {
    const Player player{context};
    requireOpen(player, request.id);
    checkSquad(player, request.aircraftList);
    player.record().formations.formations.at(request.id) = request.aircraftList;
}

void setDefault(Context context, const SetDefaultFormation& request) {
    const Player player{context};
    requireOpen(player, request.id);
    // Only openness is checked, so an open formation can become the default before any squad was
    // saved in it.
    player.record().formations.defaultFormationId = request.id;
}

}  // namespace

void registerFormation(Router& router) {
    router.on(save);
    router.on(setDefault);
}

}  // namespace morvask::devserver
