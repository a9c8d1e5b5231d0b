#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/batcher.h"

namespace morvask {

/// An upright box around some points, in surface pixels.
struct Bounds {
    Vec2 low;
    Vec2 high;

    explicit Bounds(Vec2 point) : low{point}, high{point} {}

    void include(Vec2 point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    Bounds intersection(const Bounds& other) const {
        Bounds both{{std::max(low.x, other.low.x), std::max(low.y, other.low.y)}};
        both.high = {std::min(high.x, other.high.x), std::min(high.y, other.high.y)};
        return both;
    }
    double area() const { return low.x < high.x && low.y < high.y ? (high.x - low.x) * (high.y - low.y) : 0; }
};

using Corners = std::array<Corner, 4>;

/// Counter-clockwise from the lower left, unless the transform mirrors.
Corners cornersOf(const Transform& transform, const Rect& rect);
Bounds boundsOf(std::span<const Corner> corners);

/// The convex part of the surface that nested rectangle clips leave open.
///
/// Shapes are cut to it before they are batched, so that a clip changes no state of the graphics device.
class ClipRegion {
public:
    explicit ClipRegion(PixelSize surface);

    void narrowTo(const Corners& rectangle);
    /// An upper estimate of the pixels of `bounds` that lie inside; 0 when certainly none do.
    double visibleArea(const Bounds& bounds) const { return bounds_.intersection(bounds).area(); }
    /// Cuts away what lies outside. The result is `polygon` itself or is valid until the next call.
    std::span<const Corner> cut(std::span<const Corner> polygon);

private:
    /// The half plane of the points that are not to the right of a directed line.
    struct Edge {
        Vec2 from;
        Vec2 direction;

        double depth(Vec2 point) const { return direction.x * (point.y - from.y) - direction.y * (point.x - from.x); }
    };

    Bounds bounds_;
    std::vector<Edge> edges_;
    std::vector<Corner> cutPolygon_;
    std::vector<Corner> scratch_;
};

}  // namespace morvask
