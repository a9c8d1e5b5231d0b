#pragma once

#include "engine/scene/node.h"

/// Turns a tap on a building, or a shortcut to one, into its window. The tapped picture, `target`, first darkens and
/// recovers while the home page takes no taps; without one the window opens at once. A window that fails is logged as
/// "openWindowErr".
namespace morvask::HomeOpenWindowManager {

/// The tab of a building's work: research, production...
constexpr int kWorkTab = 2;

/// Any place of the base, or an outside plot with a plant. `tab` counts for the buildings that have a level; for the
/// first hangar a running guide has the last word on it.
void openBuilding(int location, const Handle<Node>& target, int tab = 1);
/// An empty plot.
void openWaitBuildingResource(int location, const Handle<Node>& target);
/// The portal of the outside area.
void jumpToBase(const Handle<Node>& target);

}  // namespace morvask::HomeOpenWindowManager
