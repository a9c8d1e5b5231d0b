#pragma once

#include "base/geometry.h"
#include "base/owner.h"

namespace morvask {

class Node;

/// The widget that a press at `point` would reach first: the front one of the running scene that takes touches there.
/// Null when no widget does. Nodes that take touches without being widgets are passed over, and so is all inside
/// `passedOver` (a veil over the others, to ask what would take the press without it).
Handle<Node> frontWidgetAt(Vec2 point, const Node* passedOver = nullptr);

}  // namespace morvask
