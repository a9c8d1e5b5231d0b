#pragma once

#include "engine/widgets/image_view.h"
#include "ui/text/xml_label.h"

/// What the pop-ups' layouts are put together from. Places are in the parent's coordinates.
namespace morvask::popup {

/// A layout of this width fills a pop-up of the least size.
inline constexpr double kWidth = 544;

/// Markup, centred vertically in a box.
Handle<XMLLabel> addText(Node& parent, std::string text, const Rect& box, H align = H::Left,
                         const CssStyle& style = CssStyles::default24);
/// One line that never changes, from the left of a box; it shrinks when it is too long.
void addLine(Node& parent, std::string text, const Rect& box, const CssStyle& style);
/// An amount on a dark plate in the lower right corner of an icon.
Handle<XMLLabel> addAmount(Node& icon, const std::string& amount);
/// A picture at its own size.
Handle<ImageView> addPicture(Node& parent, const std::string& source, Vec2 centre);
/// A picture, scaled so that its longer side is `side`.
Handle<ImageView> addIcon(Node& parent, const std::string& source, Vec2 centre, double side);
/// A dividing line across the parent.
void addRule(Node& parent, double y);
/// A check box, which takes no touches. Gives its tick, hidden.
Handle<Node> addCheckBox(Node& parent, Vec2 centre);
/// An invisible area that takes taps.
void addTapArea(Node& parent, std::string name, const Rect& box, Callback<> onTap);

}  // namespace morvask::popup
