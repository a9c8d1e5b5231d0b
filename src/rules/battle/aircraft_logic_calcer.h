#pragma once

#include <array>
#include <optional>

#include "protocol/battle/fight_init_data.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/battle/battle_tables.h"
#include "rules/battle/camp.h"

namespace morvask {

/// A squadron in battle: the statistics of its slot, with `count` following the hit points that are left.
class AircraftLogicCalcer : public protocol::BattleSlot {
public:
    /// The slot's sid must be a row of the aircraft table.
    explicit AircraftLogicCalcer(const protocol::BattleSlot& slot);

    const AircraftRow& dataTemplate() const { return *dataTemplate_; }
    AttackType attackType() const { return dataTemplate_->attackType; }
    /// The buff that the squadron lends its camp while it lives.
    const BattleBuffRow& buff() const { return *buff_; }

    /// Takes a hit and returns the aircraft left. A damaged aircraft fights on as a whole one.
    int beAttack(std::int64_t damage);

private:
    const AircraftRow* dataTemplate_;
    const BattleBuffRow* buff_;
    double totalHp_;
};

/// The living squadrons of a camp by position.
using CampAircrafts = std::array<std::optional<AircraftLogicCalcer>, kBattlePositions>;

}  // namespace morvask
