#pragma once

#include <optional>
#include <vector>

#include "engine/scene/alignment.h"
#include "engine/scene/node.h"

namespace morvask {

/// A distance inward from an edge, or SIZE_NIL for a side that is free.
using Margin = std::optional<double>;
inline constexpr Margin SIZE_NIL;

/// Places and stretches nodes, once: nothing follows later changes. A missing node places nothing.
///
/// Offsets run inward from the named edge; from the centre they run right and up. A node's box is its content size
/// times its own scale. Distances are measured in the coordinates of the placed node's parent. Against the screen
/// or a rectangle, the node's ancestors count as unscaled and unrotated.
namespace REL {

using Ref = const Handle<Node>&;

void toOther(H horizontal, V vertical, Ref node, Ref other, double offsetX = 0, double offsetY = 0);
void toParent(H horizontal, V vertical, Ref node, double offsetX = 0, double offsetY = 0);
void toScreen(H horizontal, V vertical, Ref node, double offsetX = 0, double offsetY = 0);
/// `rect` is in screen coordinates.
void toRect(H horizontal, V vertical, Ref node, const Rect& rect, double offsetX = 0, double offsetY = 0);

/// With both margins of an axis the node is stretched between them; with one it keeps its extent.
void relOther(Ref node, Ref other, Margin left = 0, Margin right = 0, Margin top = 0, Margin bottom = 0);
void relParent(Ref node, Margin left = 0, Margin right = 0, Margin top = 0, Margin bottom = 0);
void relScreen(Ref node, Margin left = 0, Margin right = 0, Margin top = 0, Margin bottom = 0);
void relRect(Ref node, const Rect& rect, Margin left = 0, Margin right = 0, Margin top = 0, Margin bottom = 0);

}  // namespace REL

/// Places a direct child by its content size, whatever its scale. A missing node is logged as "RELErr".
namespace WIDGETREL {

void toOther(H horizontal, V vertical, REL::Ref target, REL::Ref other, double offsetX = 0, double offsetY = 0);
/// `rect` is in the coordinates of the target's parent.
void toRect(H horizontal, V vertical, REL::Ref target, const Rect& rect, double offsetX = 0, double offsetY = 0);

}  // namespace WIDGETREL

/// Measures and lines up nodes by their content sizes.
namespace Arrange {

using Nodes = std::vector<Handle<Node>>;

double totalWidth(const Nodes& nodes, double gap);
double totalHeight(const Nodes& nodes, double gap);
Size getMaxSize(const Nodes& nodes);

/// Lays the nodes out in a row within a screen rectangle and gives the row's width. A row that fills the rectangle
/// or exceeds it is aligned by `exceedAlign`.
double horizontalArrange(const Nodes& nodes, const Rect& area, double gap = 2, H align = H::Left, V vertical = V::Top,
                         H exceedAlign = H::Left);

}  // namespace Arrange

}  // namespace morvask
