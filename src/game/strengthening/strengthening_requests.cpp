/*
 * Brings the answers of the laboratory and the transport lines into their managers. For an upgrade
 * the gems come from the reply, while the tier and the attribute come from the request, and the
 * manager raises the level itself.
 */
#include "game/strengthening/strengthening_requests.h"

#include "game/player/player_instance.h"
#include "game/strengthening/aircraft_streng_manager.h"
#include "game/strengthening/transport_line_manager.h"
#include "rules/aircraft/aircraft_table.h"

#include <stdexcept>

namespace morvask {

void StrengthUpgradeAttrCommand::apply(const Reply& reply) const {
    // A tier or an attribute that the laboratory lacks is refused before any of it is applied.
    if (request.fighterLevel < 1 || request.fighterLevel > kAircraftTiers) throw std::out_of_range{"no such tier"};
    const bool isAttack = request.fighterAttr == protocol::FighterAttr::Attack;
    // Whatever is not attack must be hit points, or the `else` below would raise them for an
    // unknown attribute.
    if (!isAttack && request.fighterAttr != protocol::FighterAttr::Hp) throw std::out_of_range{"no such attribute"};
    PlayerInstance::get().setDiamond(reply.gems);
    if (isAttack) {
        AircraftStrengManager::get().levelUPAttack(request.fighterLevel);
    } else {
        AircraftStrengManager::get().levelUPHp(request.fighterLevel);
    }
}

void GetTransInfoCommand::apply(const Reply& reply) {
    // Only the lines in the reply are overwritten. Others keep their count, and one that was never
    // reported reads as 0.
    for (const protocol::TransportLineState& line : reply.lines) {
        TransportLineManager::get().setHasChallengeCount(line.id, line.hasChallengeCount);
    }
}

}  // namespace morvask
