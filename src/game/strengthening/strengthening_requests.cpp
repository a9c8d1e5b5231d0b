#include "game/strengthening/strengthening_requests.h"

#include "game/player/player_instance.h"
#include "game/strengthening/aircraft_streng_manager.h"
#include "game/strengthening/transport_line_manager.h"

namespace morvask {

void StrengthUpgradeAttrCommand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
    if (request.fighterAttr == protocol::FighterAttr::Attack) {
        AircraftStrengManager::get().levelUPAttack(request.fighterLevel);
    } else {
        AircraftStrengManager::get().levelUPHp(request.fighterLevel);
    }
}

void GetTransInfoCommand::apply(const Reply& reply) {
    for (const protocol::TransportLineState& line : reply.lines) {
        TransportLineManager::get().setHasChallengeCount(line.id, line.hasChallengeCount);
    }
}

}  // namespace morvask
