#pragma once

#include "engine/scene/alignment.h"
#include "engine/scene/node.h"

/// Small things that many screens show.
namespace morvask::CommonMethod {

/// Floats the last change of the diamond count down from the screen's left or right top corner.
void diamondEff(H side);
/// Shows the last change of the fight power, if there was one, in place of an effect that is still running.
void fightRefresh();

/// A red stroke through a box of this size around the node's position; centre it on an old price.
NodePtr drawLine(double width, double height);

}  // namespace morvask::CommonMethod
