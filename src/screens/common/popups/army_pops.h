#pragma once

#include "ui/popups/mui_pop.h"

/// The squads' and the repair's standard messages.
namespace morvask::MUIPop {

/// Own troops are already at the target.
void NotSendArmyAgain();
void DiamondIsNotEnough();
void MoneyIsNotEnough();
void NotReapairAircraft();

}  // namespace morvask::MUIPop
