#pragma once

#include "screens/battle/weapons/abstract_atk_eff.h"

namespace morvask {

/// The Patrol's weapon: it charges, and throws one bolt at one target.
class ParticleGun final : public AbstractATKEff {
public:
    using AbstractATKEff::AbstractATKEff;

    static ResList preResList();

private:
    void fire(AircraftModel& model, Vec2 gun) override;
    void receive(const Targets& targets) override;

    void arrive(const TargetRecord& target);
};

}  // namespace morvask
