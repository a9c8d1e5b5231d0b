/*
 * Keeps a squadron's pooled hit points and derives its aircraft count from them.
 */
#include "rules/battle/aircraft_logic_calcer.h"

#include <algorithm>
#include <cmath>

namespace morvask {

AircraftLogicCalcer::AircraftLogicCalcer(const protocol::BattleSlot& slot)
    : BattleSlot{slot},
      dataTemplate_{&Aircraft_temp.at(slot.sid)},
      buff_{&BattleBuff_temp.at(slot.sid)},
      totalHp_{slot.count * slot.singleHp} {}

int AircraftLogicCalcer::beAttack(std::int64_t damage) {
    totalHp_ = std::max(0.0, totalHp_ - static_cast<double>(damage));
    // Rounding up makes 250 hit points at 100 each count as 3 aircraft.
    count = static_cast<int>(std::ceil(totalHp_ / singleHp));
    return count;
}

}  // namespace morvask
