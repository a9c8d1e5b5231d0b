/*
 * Keeps nested clips as a stack of levels, each with its bounds and the number of edges that apply
 * to it in one shared list. A pushed level starts from its parent's limits and adds its own four
 * edges. Polygons are then cut by one edge after another, keeping the side where the depth is not
 * negative.
 */
#include "engine/render/clip_region.h"

#include <algorithm>

namespace morvask {
namespace {

// The texture position moves by the same share, so a cut does not shift the picture.
Corner between(const Corner& from, const Corner& to, double share) {
    return {from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share};
}

}  // namespace

void ClipStack::reset(PixelSize surface) {
    levels_.resize(1);
    levels_[0] = {};
    levels_[0].bounds.include({surface.width, surface.height});
}

void ClipStack::push(const Corners& rectangle) {
    Level level = levels_.back();
    level.bounds = level.bounds.intersection(boundsOf(rectangle));
    // Drops edges beyond the parent's count, so that the new ones follow directly on the parent's.
    edges_.resize(level.edgeCount);
    const Vec2 centre = (rectangle[0].position + rectangle[2].position) / 2;
    Vec2 from = rectangle.back().position;
    for (const Corner& to : rectangle) {
        Edge edge{from, to.position - from};
        // Makes the inside positive whichever way round the corners run, as in a mirrored
        // rectangle.
        if (edge.depth(centre) < 0) edge.direction = -edge.direction;
        // One slanted edge clears this for the level and for those pushed on top of it.
        level.isUpright = level.isUpright && (edge.direction.x == 0 || edge.direction.y == 0);
        edges_.push_back(edge);
        from = to.position;
    }
    level.edgeCount = edges_.size();
    levels_.push_back(level);
}

std::span<const Corner> ClipStack::cutByEdges(std::span<const Corner> polygon, std::span<const Edge> edges) {
    for (const Edge& edge : edges) {
        // An edge that cuts nothing costs no copy. An empty polygon also passes here, so the last
        // corner taken below exists.
        if (std::ranges::all_of(polygon, [&](const Corner& corner) { return edge.depth(corner.position) >= 0; })) {
            continue;
        }
        scratch_.clear();
        const Corner* from = &polygon.back();
        for (const Corner& to : polygon) {
            const double fromDepth = edge.depth(from->position);
            const double toDepth = edge.depth(to.position);
            if ((fromDepth < 0) != (toDepth < 0)) {
                // Depths of -1 and 3 put the crossing at a share of 0.25.
                scratch_.push_back(between(*from, to, fromDepth / (fromDepth - toDepth)));
            }
            if (toDepth >= 0) scratch_.push_back(to);
            from = &to;
        }
        // The polygon may already view this buffer, so the cut is written to the other one and
        // then swapped in. The result holds only until the next cut.
        cutPolygon_.swap(scratch_);
        polygon = cutPolygon_;
    }
    return polygon;
}

}  // namespace morvask
