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
    bool holds(const Bounds& other) const {
        return low.x <= other.low.x && low.y <= other.low.y && other.high.x <= high.x && other.high.y <= high.y;
    }
};

using Corners = std::array<Corner, 4>;

/// Counter-clockwise from the lower left, unless the transform mirrors.
inline Corners cornersOf(const Transform& transform, const Rect& rect) {
    const Vec2 origin = transform.apply({rect.x, rect.y});
    const Vec2 across{transform.a * rect.width, transform.b * rect.width};
    const Vec2 up{transform.c * rect.height, transform.d * rect.height};
    return {{{origin}, {origin + across}, {origin + across + up}, {origin + up}}};
}

inline Bounds boundsOf(std::span<const Corner> corners) {
    Bounds bounds{corners[0].position};
    for (const Corner& corner : corners) bounds.include(corner.position);
    return bounds;
}

/// The convex part of the surface that nested rectangle clips leave open.
///
/// Shapes are cut to it before they are batched, so that a clip changes no state of the graphics device.
class ClipRegion {
public:
    explicit ClipRegion(PixelSize surface);

    void narrowTo(const Corners& rectangle);
    /// An upper estimate of the pixels of `bounds` that lie inside; 0 when certainly none do.
    double visibleArea(const Bounds& bounds) const { return bounds_.intersection(bounds).area(); }
    /// Cuts away what lies outside; `bounds` are the polygon's. The result is `polygon` itself or is valid until the
    /// next call.
    std::span<const Corner> cut(std::span<const Corner> polygon, const Bounds& bounds) {
        // Inside every upright edge is inside the box that they close.
        if (isUpright_ && bounds_.holds(bounds)) return polygon;
        return cutByEdges(polygon);
    }

private:
    /// The half plane of the points that are not to the right of a directed line.
    struct Edge {
        Vec2 from;
        Vec2 direction;

        double depth(Vec2 point) const { return direction.x * (point.y - from.y) - direction.y * (point.x - from.x); }
    };

    std::span<const Corner> cutByEdges(std::span<const Corner> polygon);

    Bounds bounds_;
    /// Every rectangle narrowed to so far stood upright, so that the region is `bounds_`.
    bool isUpright_ = true;
    std::vector<Edge> edges_;
    std::vector<Corner> cutPolygon_;
    std::vector<Corner> scratch_;
};

}  // namespace morvask
