#pragma once

#include <string>

#include "screens/common/guide/bg_mgr.h"

/// The parts that the steps on the base, the outside area and the commander's window build their stages from.
namespace morvask::guided {

/// Veils the whole screen: no touch gets through.
void maskAll();
/// Opens the veil over a registered control, with the arrow and the floating tip of that text.
void point(guide::Trigger trigger, GuidePointer pointer, const std::string& tipKey);
/// An opening on a circle around a point off the control's centre.
HollowMask::Polygon ring(Vec2 centre, double radius, int stepDegrees);
/// The opening that fits the round button of a list's row.
HollowMask::Polygon rowButtonHexagon();
/// Whether a registered control is still there.
bool stands(guide::Trigger trigger);

}  // namespace morvask::guided
