#pragma once

#include "screens/battle/weapons/abstract_atk_eff.h"

namespace morvask {

/// The Banshee's weapon: two streams of tracers that rake the front of every column.
class MachineGun final : public AbstractATKEff {
public:
    using AbstractATKEff::AbstractATKEff;

    static ResList preResList();

private:
    void fire(AircraftModel& model, Vec2 gun) override;
    void receive(const Targets& targets) override;
    double attactIntervalInMount() const override;

    void keepFiring(Camp camp, Vec2 muzzle, const Handle<Sprite>& flash);
    void rake(const TargetRecord& target);
    void singleBeAttackEff(const TargetRecord& target, Vec2 aim);
};

}  // namespace morvask
