#pragma once

#include "devserver/context.h"

namespace morvask::devserver {

/// Adds or takes honour, never below 0, and gives the player the highest military rank that it earns and that has a
/// place free. Pushes both.
void addHonor(Context context, int points);

/// Pushes the new total.
void addRevenge(Context context, int points);

}  // namespace morvask::devserver
