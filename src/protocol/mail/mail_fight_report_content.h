#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/aircraft/aircraft_slot_list.h"
#include "protocol/award/award_data.h"

namespace morvask::protocol {

/// Why an attack came to nothing.
enum class InvalidAttack { None, TargetMoved, TargetProtected, HeldByOwnTroops };

/// The body of a battle report, of the mailbox or of the arena. A computer-held point is named "kind.level".
struct MailFightReportContent {
    std::string attackerName;
    std::string defenderName;
    std::optional<std::string> thirdName;
    PlayerId attackerId;  ///< 0 for a side that is no player.
    PlayerId defenderId;
    int attackerHead = 0;
    int defenderHead = 0;
    std::string battleField;
    int battleFieldX = 0;
    int battleFieldY = 0;
    int attackFieldX = 0;  ///< Where the attacker came from.
    int attackFieldY = 0;
    InvalidAttack invalidType = InvalidAttack::None;
    int honor = 0;
    int revenge = 0;
    std::optional<AwardData> awardData;
    std::vector<int> resources;  ///< Gains and losses, from resource 1 on.
    std::vector<AircraftSlot> attackerLose;
    std::vector<AircraftSlot> defenderLose;
    bool isplayBack = false;  ///< Whether the battle can be replayed.

    void fields(Wire& wire);
};

}  // namespace morvask::protocol
