#pragma once

#include <array>

#include "base/event.h"
#include "rules/strengthening/aircraft_streng_info.h"

namespace morvask {

/// The laboratory's strengthening levels, by aircraft tier.
class AircraftStrengManager : public Manager<AircraftStrengManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_ATTACK_STRENGTH{"evt_attack_strength"};
    static constexpr Event<> EVT_HP_STRENGTH{"evt_hp_strength"};

    /// Takes the login's record, without an event.
    void decode(const protocol::AircraftStrengBoxRecord& record) {
        aircraftStrengBox_ = record;
        dispatchEvent(EVT_TYPE_RESET);
    }

    AircraftStrengInfo getStrengInfo(int tier) const { return AircraftStrengInfo::of(aircraftStrengBox_, tier); }
    /// The aircraft of a tier.
    static std::array<int, kAircraftClasses> getSids(int tier);

    /// What one aircraft gains, after all percentages.
    double getAddAttackFormSid(int sid) const { return getStrengInfo(aircraftTierOf(sid)).getAttackFromSid(sid); }
    double getAddHpFormSid(int sid) const { return getStrengInfo(aircraftTierOf(sid)).getHpFromSid(sid); }

    /// Both raise their event and recompute the fight power, also at the maximum level.
    void levelUPAttack(int tier) { levelUp(tier, &AircraftStrengInfo::levelUPAttack, EVT_ATTACK_STRENGTH); }
    void levelUPHp(int tier) { levelUp(tier, &AircraftStrengInfo::levelUPHp, EVT_HP_STRENGTH); }

private:
    void levelUp(int tier, void (AircraftStrengInfo::*raise)(), const Event<>& event);

    protocol::AircraftStrengBoxRecord aircraftStrengBox_;
};

}  // namespace morvask
