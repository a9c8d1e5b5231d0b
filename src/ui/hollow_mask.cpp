/*
 * Draws a dimming layer through an inverted clipping node whose stencil holds the hole polygons.
 * The same polygons are kept in hollowAreas_ for the hit test, so setHollowAreas updates both and
 * the visible holes match the ones that pass touches.
 */
#include "ui/hollow_mask.h"

#include "base/math_util.h"
#include "engine/nodes/clipping_node.h"
#include "engine/scene/director.h"

namespace morvask {
namespace {

constexpr int kDefaultOpacity = 80;

}  // namespace

HollowMask::HollowMask(std::vector<Polygon> hollowAreas) {
    setContentSize(visibleSize());
    const auto holes = make<DrawNode>();
    uiHollow_ = holes;
    const auto clipper = add<ClippingNode>(holes);
    // Inverted, the clipper shows the layer outside the polygons; otherwise just the holes would
    // be dimmed.
    clipper->setInverted(true);
    uiMask_ = clipper->add<ColorLayer>(Color{}, visibleSize());
    setMaskColor({0, 0, 0});
    setMaskOpacity(kDefaultOpacity);
    setHollowAreas(std::move(hollowAreas));
}

void HollowMask::setHollowAreas(std::vector<Polygon> areas) {
    hollowAreas_ = std::move(areas);
    uiHollow_->clear();
    for (const Polygon& hole : hollowAreas_) uiHollow_->drawPolygon(hole, Color{});
}

TouchClaim HollowMask::touchBegan(const Touch& touch) {
    const bool isThrough = isInHole(touch.location);
    // The hook runs before the claim is returned, for passed touches too.
    onTouchBegan(isThrough, touch.location);
    return isThrough ? TouchClaim::Pass : TouchClaim::Swallow;
}

bool HollowMask::isInHole(Vec2 screenPoint) const {
    // Touches come in screen coordinates, while the holes are stored in the mask's own.
    const Vec2 point = convertToNodeSpace(screenPoint);
    return std::ranges::any_of(hollowAreas_,
                               [&](const Polygon& hole) { return MathUtil::containsPointInPolygon(point, hole); });
}

}  // namespace morvask
