#pragma once

#include <string>

/// What the shortcuts of the right bar say about the player's queues.
namespace morvask::QueueSummary {

/// The running buffs over the kinds there are: "2/5".
std::string resourceBuffs();
std::string battleBuffs();

/// Orders over places: "1/2". With every place taken, the countdown of the order that ends first.
std::string research();
std::string production();
std::string building();

/// Whether the player should be reminded: nothing is researched, a hangar makes nothing, a build queue is free.
bool isResearchIdle();
bool isProductionIdle();
bool isBuildingIdle();

int builtHangars();

}  // namespace morvask::QueueSummary
