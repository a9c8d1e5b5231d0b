#pragma once

#include "screens/battle/weapons/abstract_atk_eff.h"

namespace morvask {

/// The Banshee's weapon: two streams of tracers that rake the front of every column.
class MachineGun final : public AbstractATKEff {
public:
    /// Its row in the weapons table, and the aircraft table's `attackEffName`.
    static constexpr std::string_view kName = "MachineGun";

    explicit MachineGun(const FightStage& stage);

    static ResList preResList();

private:
    void fire(AircraftModel& model, Vec2 gun) override;
    void receive(const Targets& targets) override;

    double pauseBetweenBullets() const;
    void shoot(Node& layer, Camp shooter, Vec2 from, const Action& flight) const;
    void keepFiring(Camp camp, Vec2 muzzle, const Handle<Sprite>& flash);
    void rake(const TargetRecord& target);
    void singleBeAttackEff(const TargetRecord& target, Vec2 aim);
};

}  // namespace morvask
