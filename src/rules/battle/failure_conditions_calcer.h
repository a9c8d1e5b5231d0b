#pragma once

#include "rules/battle/aircraft_logic_calcer.h"

namespace morvask::FailureConditionsCalcer {

/// Whether a camp with these living squadrons has lost. Without conditions it loses with its last squadron.
bool calc(const CampAircrafts& aircrafts, const protocol::FailureConditions& conditions);

}  // namespace morvask::FailureConditionsCalcer
