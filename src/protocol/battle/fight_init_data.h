#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "protocol/aircraft/aircraft_slot_list.h"

namespace morvask::protocol {

/// The squadron at one battle position. Attack and hit points are those of one aircraft; the other statistics are
/// percentage points. On the wire they are whole hundredths or thousandths, so writing rounds them.
struct BattleSlot {
    int sid = 0;  ///< 0 for an empty position.
    int count = 0;
    double singleAttack = 0;
    double singleHp = 0;
    double baseHit = 0;
    double baseDodge = 0;
    double baseCrit = 0;
    double baseCritResist = 0;
    double restraint = 0;      ///< Added to the bonus against a type that this one is strong against.
    double antiRestraint = 0;  ///< Taken off the bonus of an attacker that is strong against this type.
    double critIncr = 0;
    double critReduce = 0;

    bool empty() const { return sid == 0; }

    /// A squadron of an unknown kind or without hit points cannot be simulated, and is refused.
    void fields(Wire& wire);
};

/// A camp loses once each listed position holds at most that many aircraft.
struct PositionLimits {
    std::map<int, int> argments;
};

/// A camp loses once it has at most that many aircraft in all.
struct TotalLimit {
    int argments = 0;
};

using FailureConditions = std::variant<std::monostate, PositionLimits, TotalLimit>;

struct BattleCamp {
    PlayerId id;  ///< The player; 0 for a computer camp.
    int level = 0;
    std::string name;
    int headPhotoId = 0;
    std::uint32_t playerBuffCode = 0;  ///< The item buffs in force, by the bits of the `propBuff` table.
    /// The chance, in percent, that an aircraft of that attack type attacks a second time.
    int continuesAT_1 = 0;
    int continuesAT_2 = 0;
    int continuesAT_3 = 0;
    int continuesAT_4 = 0;
    std::array<BattleSlot, kSquadPositions> aircrafts;

    /// Never on the wire: only the scripted first battle has them.
    FailureConditions failureConditions;

    void fields(Wire& wire);
};

/// The battle record: all that is needed to play a battle again, and the result that the server came to.
struct FightInitData {
    std::uint32_t seed = 0;
    int winner = 0;  ///< 1 or 2.
    int first = 0;   ///< 0 or 2: camp 1 moves first in every round. Anything else: camp 2.
    BattleCamp camp1;
    BattleCamp camp2;

    void fields(Wire& wire);
};

}  // namespace morvask::protocol
