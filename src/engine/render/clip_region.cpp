#include "engine/render/clip_region.h"

#include <algorithm>

namespace morvask {
namespace {

Corner between(const Corner& from, const Corner& to, double share) {
    return {from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share};
}

}  // namespace

ClipRegion::ClipRegion(PixelSize surface) : bounds_{Vec2{}} {
    bounds_.include({surface.width, surface.height});
}

void ClipRegion::narrowTo(const Corners& rectangle) {
    bounds_ = bounds_.intersection(boundsOf(rectangle));
    const Vec2 centre = (rectangle[0].position + rectangle[2].position) / 2;
    Vec2 from = rectangle.back().position;
    for (const Corner& to : rectangle) {
        Edge edge{from, to.position - from};
        if (edge.depth(centre) < 0) edge.direction = -edge.direction;
        isUpright_ = isUpright_ && (edge.direction.x == 0 || edge.direction.y == 0);
        edges_.push_back(edge);
        from = to.position;
    }
}

std::span<const Corner> ClipRegion::cutByEdges(std::span<const Corner> polygon) {
    for (const Edge& edge : edges_) {
        if (std::ranges::all_of(polygon, [&](const Corner& corner) { return edge.depth(corner.position) >= 0; })) {
            continue;
        }
        scratch_.clear();
        const Corner* from = &polygon.back();
        for (const Corner& to : polygon) {
            const double fromDepth = edge.depth(from->position);
            const double toDepth = edge.depth(to.position);
            if ((fromDepth < 0) != (toDepth < 0)) {
                scratch_.push_back(between(*from, to, fromDepth / (fromDepth - toDepth)));
            }
            if (toDepth >= 0) scratch_.push_back(to);
            from = &to;
        }
        cutPolygon_.swap(scratch_);
        polygon = cutPolygon_;
    }
    return polygon;
}

}  // namespace morvask
