#pragma once

#include "engine/nodes/progress_timer.h"

namespace morvask {

/// The share of an order that is done, 0 to 100. `total` is an estimate, and may be less than what remains.
double percentDone(double remaining, double total);

/// Moves a bar smoothly from where it stands.
void runProgress(ProgressTimer& bar, double percent);

/// Plays the level-up animation once over an icon.
void playLevelUp(Node& icon, double scale = 1);

}  // namespace morvask
