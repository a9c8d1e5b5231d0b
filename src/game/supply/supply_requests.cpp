/*
 * Applies the answers to a supply line challenge and to a reset; a lost challenge leaves the
 * stored stars as they were.
 */
#include "game/supply/supply_requests.h"

#include "game/player/player_instance.h"
#include "game/supply/supply_line_manager.h"

namespace morvask {

void ChallengeSupplyLineCommand::apply(const Reply& reply) const {
    if (reply.isWinner) SupplyLineManager::get().setSupplyInfoBySid(request.sid, reply.starNum);
}

void ResetSupplyLineCommand::apply(const Reply& reply) {
    // The gems are set first, so that listeners to the reset event find the new count.
    PlayerInstance::get().setDiamond(reply.gems);
    SupplyLineManager::get().resetAllPoint();
}

}  // namespace morvask
