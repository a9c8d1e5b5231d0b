#pragma once

#include <string>
#include <variant>

#include "base/time_utils.h"
#include "game/battle/fight_data.h"
#include "rules/battle/battle_simulation.h"

namespace morvask {

enum class FightActionType { INIT, START, NEXT_ROUND, AIRCRAFT_ATTACK, AIRCRAFT_BE_ATTACKED, FIGHT_END, FIGHT_ERR };

/// How long a step stays on screen before the next one follows; 0 is one frame.
constexpr Millis keepTimeMS(FightActionType type) {
    switch (type) {
        case FightActionType::START: return 1400;
        case FightActionType::AIRCRAFT_ATTACK: return 800;
        case FightActionType::AIRCRAFT_BE_ATTACKED: return 1200;
        default: return 0;
    }
}

struct FightError {
    std::string errCode;
};

/// One step of a battle, on its way from the simulation to the screen.
struct FightAction {
    /// In the order of the types: the record, nothing, the round, the attack (twice), the end, the error.
    using Data = std::variant<BattleRecord, std::monostate, int, AttackRecord, EndData, FightError>;

    FightActionType type;
    Data data;
    Millis time;  ///< Since the simulation was set up.
};

}  // namespace morvask
