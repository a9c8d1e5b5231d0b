#pragma once

#include "screens/battle/weapons/abstract_atk_eff.h"

namespace morvask {

/// The Patrol's weapon: it charges, and throws one bolt at one target.
class ParticleGun final : public AbstractATKEff {
public:
    /// Its row in the weapons table, and the aircraft table's `attackEffName`.
    static constexpr std::string_view kName = "ParticleGun";

    explicit ParticleGun(const FightStage& stage);

    static ResList preResList();

private:
    void fire(AircraftModel& model, Vec2 gun) override;
    void receive(const Targets& targets) override;

    void arrive(const TargetRecord& target);
};

}  // namespace morvask
