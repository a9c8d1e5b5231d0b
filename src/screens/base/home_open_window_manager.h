#pragma once

#include "engine/scene/node.h"

/// Turns a tap on a building into its window. The tapped picture, `target`, first darkens and recovers while the home
/// page takes no taps; without one the window opens at once. A window that fails is logged as "openWindowErr".
namespace morvask::HomeOpenWindowManager {

/// Any place of the base, or an outside plot with a plant.
void openBuilding(int location, const Handle<Node>& target);
/// An empty plot.
void openWaitBuildingResource(int location, const Handle<Node>& target);
/// The portal of the outside area.
void jumpToBase(const Handle<Node>& target);

}  // namespace morvask::HomeOpenWindowManager
