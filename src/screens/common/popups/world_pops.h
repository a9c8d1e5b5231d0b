#pragma once

#include "ui/popups/mui_pop.h"

/// The world map's standard messages.
namespace morvask::MUIPop {

void PlayerIsProtect();
/// The city cannot move while marches are out.
void selfIsArmyTast();
void NotNeedScout();
/// Too little gold to scout.
void MoneyIsNotEnough2();
/// The target of a revenge has moved.
void TargetNotAuto();
void AttackAlliance(Callback<> confirm);
/// The teleport coordinates, with one button.
void HighFly(NodePtr layout, Callback<> confirm);

}  // namespace morvask::MUIPop
