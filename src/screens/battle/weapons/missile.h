#pragma once

#include "screens/battle/weapons/abstract_atk_eff.h"

namespace morvask {

/// The Fort's weapon: six missiles climb away, and one comes down on every enemy position, held or not.
class Missile final : public AbstractATKEff {
public:
    /// Its row in the weapons table, and the aircraft table's `attackEffName`.
    static constexpr std::string_view kName = "Missile";

    explicit Missile(const FightStage& stage);

    static ResList preResList();

private:
    void fire(AircraftModel& model, Vec2 gun) override;
    void receive(const Targets& targets) override;

    /// `target` is absent for an empty position.
    void dropOn(Camp camp, int loc, const std::optional<TargetRecord>& target);
    void explode(Camp camp, int loc, const std::optional<TargetRecord>& target);
};

}  // namespace morvask
