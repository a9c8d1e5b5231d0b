#pragma once

#include <map>

#include "screens/battle/weapons/abstract_atk_eff.h"

namespace morvask {

/// The weapons of one battle window, by the `attackEffName` of the aircraft table.
class AttackEffectList {
public:
    explicit AttackEffectList(const FightStage& stage);

    /// Null for an unknown name.
    AbstractATKEff* getBulletEffect(std::string_view name) const;

    /// What the weapons of a battle's aircraft need loaded, each weapon once.
    static ResList getAircraftReses(const protocol::FightInitData& record);

private:
    std::map<std::string_view, std::unique_ptr<AbstractATKEff>> effectList_;
};

}  // namespace morvask
