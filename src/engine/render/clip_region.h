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

/// The convex parts of the surface that nested rectangle clips leave open, the innermost in force.
///
/// Shapes are cut to it before they are batched, so that a clip changes no state of the graphics device. A clip adds
/// its rectangle's edges to those of the clips around it and takes them away again when it ends, so nesting copies
/// nothing and a frame's clips reuse the memory of the frames before.
class ClipStack {
public:
    /// The whole surface, with no clip.
    void reset(PixelSize surface);
    /// Narrows the region to a rectangle, until `pop`.
    void push(const Corners& rectangle);
    /// Keeps the region as it is until `pop`, for a clip that confines drawing by other means.
    void pushUnchanged() { levels_.push_back(levels_.back()); }
    /// Gives back the region in force before the last push; the whole surface stays.
    void pop() {
        if (levels_.size() > 1) levels_.pop_back();
    }
    /// The clips in force.
    size_t depth() const { return levels_.size() - 1; }

    /// An upper estimate of the pixels of `bounds` that lie inside; 0 when certainly none do.
    double visibleArea(const Bounds& bounds) const { return levels_.back().bounds.intersection(bounds).area(); }
    /// Cuts away what lies outside; `bounds` are the polygon's. The result is `polygon` itself or is valid until the
    /// next call.
    std::span<const Corner> cut(std::span<const Corner> polygon, const Bounds& bounds) {
        const Level& level = levels_.back();
        // Inside every upright edge is inside the box that they close.
        if (level.isUpright && level.bounds.holds(bounds)) return polygon;
        return cutByEdges(polygon, std::span{edges_}.first(level.edgeCount));
    }

private:
    /// The half plane of the points that are not to the right of a directed line.
    struct Edge {
        Vec2 from;
        Vec2 direction;

        double depth(Vec2 point) const { return direction.x * (point.y - from.y) - direction.y * (point.x - from.x); }
    };
    struct Level {
        Bounds bounds{Vec2{}};
        /// Every rectangle narrowed to so far stood upright, so that the region is `bounds`.
        bool isUpright = true;
        /// The first of `edges_` that close the region, those of the clips around it first.
        size_t edgeCount = 0;
    };

    std::span<const Corner> cutByEdges(std::span<const Corner> polygon, std::span<const Edge> edges);

    std::vector<Level> levels_{Level{}};
    /// Those of the levels in force, outermost first; beyond them what ended levels left, to be overwritten.
    std::vector<Edge> edges_;
    std::vector<Corner> cutPolygon_;
    std::vector<Corner> scratch_;
};

}  // namespace morvask
