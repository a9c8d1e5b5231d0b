#pragma once

#include "devserver/world/expedition.h"

namespace morvask::devserver {

/// Lets a flying march arrive at `time`: it fights at its target, or lands at home.
void arrive(const Expedition& expedition, Seconds time);

/// What a winner with enough room would carry off from a city, from resource 1 on.
ResourceCosts openToPlunder(const Player& victim);

}  // namespace morvask::devserver
