/*
 * Positions nodes against other nodes, the screen or a given rectangle, and can stretch them
 * between two margins. The `REL` functions first turn the target into a rectangle in the
 * coordinates of the placed node's parent, then move the node so that its own box meets that
 * rectangle. `WIDGETREL` takes the rectangle as already in those coordinates and leaves the node's
 * scale out. `Arrange` builds a row on top of `REL::toRect`. Nothing is remembered: a node has to
 * be in its parent before the call, and is placed anew after a size, scale or parent changes.
 */
#include "engine/scene/rel.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/director.h"

namespace morvask {

namespace {

/// The box of a node around its position.
Rect boxAroundPosition(const Node& node, Vec2 scale) {
    const Size size = node.getContentSize();
    const Vec2 anchor = node.getAnchorPoint();
    return Transform{.a = scale.x, .d = scale.y}.bounds(
        {-size.width * anchor.x, -size.height * anchor.y, size.width, size.height});
}

// `box` is relative to the node's position, `area` is in its parent's coordinates. Left, right,
// top and bottom offsets point inwards, centre and middle ones right and up. A centred node 100
// wide has a box from -50 to 50: at the right of an area ending at 400, with offset 10, it gets x
// = 400 - 10 - 50 = 340. `None` keeps that coordinate.
void place(H horizontal, V vertical, Node& node, const Rect& box, const Rect& area, Vec2 offset) {
    Vec2 position = node.getPosition();
    switch (horizontal) {
        case H::None: break;
        case H::Left: position.x = area.x + offset.x - box.x; break;
        case H::Center: position.x = area.centre().x + offset.x - box.centre().x; break;
        case H::Right: position.x = area.right() - offset.x - box.right(); break;
    }
    switch (vertical) {
        case V::None: break;
        case V::Top: position.y = area.top() - offset.y - box.top(); break;
        case V::Middle: position.y = area.centre().y + offset.y - box.centre().y; break;
        case V::Bottom: position.y = area.y + offset.y - box.y; break;
    }
    node.setPosition(position);
}

void placeScaled(H horizontal, V vertical, Node& node, const Rect& area, Vec2 offset) {
    place(horizontal, vertical, node, boxAroundPosition(node, {node.getScaleX(), node.getScaleY()}), area, offset);
}

void stretch(Node& node, const Rect& area, Margin left, Margin right, Margin top, Margin bottom) {
    // Only a pair of opposite margins fixes an extent: 400 with margins 10 and 20 gives 370.
    const auto between = [](double extent, Margin one, Margin other) {
        return one && other ? Margin{extent - *one - *other} : SIZE_NIL;
    };
    // Stretching comes first, because the placing reads the size and scale that it may change.
    // With both margins given, the left and the top one anchor the node.
    node.stretchTo(between(area.width, left, right), between(area.height, top, bottom));
    placeScaled(left ? H::Left : (right ? H::Right : H::None), top ? V::Top : (bottom ? V::Bottom : V::None), node,
                area, {left.value_or(right.value_or(0)), top.value_or(bottom.value_or(0))});
}

// A node counts as within itself, and every node as within null, which ends the search in `areaOf`
// when two nodes share no ancestor.
bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node == ancestor;
}

// `ancestor` must lie on the node's parent chain, or be null to go up through the root.
Transform toAncestor(const Node* node, const Node* ancestor) {
    return node == ancestor ? Transform{} : toAncestor(node->getParent(), ancestor) * node->toParent();
}

/// Goes no higher than the common ancestor, so an effect that scales the two together changes nothing.
Rect areaOf(const Node& other, const Node& placed) {
    const Node* common = placed.getParent();
    while (!isWithin(&other, common)) common = common->getParent();
    const Transform map = toAncestor(placed.getParent(), common).inverse() * toAncestor(&other, common);
    return map.bounds({{}, other.getContentSize()});
}

/// Ancestors count as unscaled, so a page that is built while its window still grows ends up in the right place.
Rect areaOf(const Rect& onScreen, const Node& placed) {
    Vec2 origin = onScreen.origin();
    for (const Node* ancestor = placed.getParent(); ancestor; ancestor = ancestor->getParent()) {
        // Takes off each ancestor's bottom left corner: one 200 by 100, centred on (300, 200),
        // shifts the origin by (-200, -150).
        origin -= ancestor->getPosition() + boxAroundPosition(*ancestor, {1, 1}).origin();
    }
    return {origin, onScreen.size()};
}

double total(const Arrange::Nodes& nodes, double gap, double Size::*extent) {
    double sum = 0;
    for (const auto& node : nodes) sum += node->getContentSize().*extent + gap;
    // The loop adds a gap after each node, so the last is taken back: 30 and 50 with gap 10 make
    // 90. An empty list would otherwise give a negative gap.
    return nodes.empty() ? 0 : sum - gap;
}

}  // namespace

namespace REL {

void toOther(H horizontal, V vertical, Ref node, Ref other, double offsetX, double offsetY) {
    if (node && other) placeScaled(horizontal, vertical, *node, areaOf(*other, *node), {offsetX, offsetY});
}

void toParent(H horizontal, V vertical, Ref node, double offsetX, double offsetY) {
    // A node without a parent passes null on and stays where it is.
    if (node) toOther(horizontal, vertical, node, node->getParent(), offsetX, offsetY);
}

void toScreen(H horizontal, V vertical, Ref node, double offsetX, double offsetY) {
    toRect(horizontal, vertical, node, visibleRect(), offsetX, offsetY);
}

void toRect(H horizontal, V vertical, Ref node, const Rect& rect, double offsetX, double offsetY) {
    if (node) placeScaled(horizontal, vertical, *node, areaOf(rect, *node), {offsetX, offsetY});
}

void relOther(Ref node, Ref other, Margin left, Margin right, Margin top, Margin bottom) {
    if (node && other) stretch(*node, areaOf(*other, *node), left, right, top, bottom);
}

void relParent(Ref node, Margin left, Margin right, Margin top, Margin bottom) {
    if (node) relOther(node, node->getParent(), left, right, top, bottom);
}

void relScreen(Ref node, Margin left, Margin right, Margin top, Margin bottom) {
    relRect(node, visibleRect(), left, right, top, bottom);
}

void relRect(Ref node, const Rect& rect, Margin left, Margin right, Margin top, Margin bottom) {
    if (node) stretch(*node, areaOf(rect, *node), left, right, top, bottom);
}

}  // namespace REL

namespace WIDGETREL {

void toOther(H horizontal, V vertical, REL::Ref target, REL::Ref other, double offsetX, double offsetY) {
    if (!other) return logError("RELErr", "the other is null");
    toRect(horizontal, vertical, target, {{}, other->getContentSize()}, offsetX, offsetY);
}

void toRect(H horizontal, V vertical, REL::Ref target, const Rect& rect, double offsetX, double offsetY) {
    if (!target) return logError("RELErr", "the target is null");
    place(horizontal, vertical, *target, boxAroundPosition(*target, {1, 1}), rect, {offsetX, offsetY});
}

}  // namespace WIDGETREL

namespace Arrange {

double totalWidth(const Nodes& nodes, double gap) {
    return total(nodes, gap, &Size::width);
}

double totalHeight(const Nodes& nodes, double gap) {
    return total(nodes, gap, &Size::height);
}

// Width and height are compared separately: 30 by 80 and 50 by 20 give 50 by 80.
Size getMaxSize(const Nodes& nodes) {
    Size largest;
    for (const auto& node : nodes) {
        largest = {std::max(largest.width, node->getWidth()), std::max(largest.height, node->getHeight())};
    }
    return largest;
}

// `area` is in screen coordinates, as for `REL::toRect`. The returned width is that of the whole
// row, even where it exceeds the area.
double horizontalArrange(const Nodes& nodes, const Rect& area, double gap, H align, V vertical, H exceedAlign) {
    const double width = totalWidth(nodes, gap);
    const double spare = area.width - width;
    if (spare <= 0) align = exceedAlign;
    // The spare room is negative for a row too wide: 120 in 100 starts at -20 when aligned right,
    // at -10 when centred, and at 0 otherwise.
    double offset = align == H::Right ? spare : (align == H::Center ? spare / 2 : 0);
    for (const auto& node : nodes) {
        REL::toRect(H::Left, vertical, node, area, offset);
        offset += node->getWidth() + gap;
    }
    return width;
}

}  // namespace Arrange

}  // namespace morvask
