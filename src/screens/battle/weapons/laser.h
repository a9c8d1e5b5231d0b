#pragma once

#include "screens/battle/weapons/abstract_atk_eff.h"

namespace morvask {

/// The Thunder's weapon: one beam through a whole column.
class Laser final : public AbstractATKEff {
public:
    /// Its row in the weapons table, and the aircraft table's `attackEffName`.
    static constexpr std::string_view kName = "Laser";

    explicit Laser(const FightStage& stage);

    static ResList preResList();

private:
    void fire(AircraftModel& model, Vec2 gun) override;
    void receive(const Targets& targets) override;
};

}  // namespace morvask
