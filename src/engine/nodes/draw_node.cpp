/*
 * Cuts each polygon into triangles by ear clipping when it is added, so that a draw only fills
 * stored triangles, in the order of adding. A segment takes the same path as a polygon of four
 * corners.
 */
#include "engine/nodes/draw_node.h"

#include <algorithm>
#include <array>

namespace morvask {
namespace {

using Triangle = std::array<Vec2, 3>;

/// Positive when the way from `a` over `b` to `c` turns left.
double turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool runsClockwise(std::span<const Vec2> outline) {
    double area = 0;
    // The signed areas of a fan from the first corner cancel out where it leaves a concave
    // outline.
    for (size_t i = 2; i < outline.size(); ++i) area += turn(outline[0], outline[i - 1], outline[i]);
    return area < 0;
}

/// Whether the triangle can be cut off a counter-clockwise outline.
bool isEar(const Triangle& triangle, std::span<const Vec2> outline) {
    const auto covers = [&](Vec2 point) {
        // Corners of the triangle itself are left out by value, since points on an edge count as
        // covered.
        return std::ranges::count(triangle, point) == 0 && turn(triangle[0], triangle[1], point) >= 0 &&
               turn(triangle[1], triangle[2], point) >= 0 && turn(triangle[2], triangle[0], point) >= 0;
    };
    // A turn of 0 passes, so that a corner on a straight line can be removed too.
    return turn(triangle[0], triangle[1], triangle[2]) >= 0 && std::ranges::none_of(outline, covers);
}

std::vector<Vec2> triangulate(std::vector<Vec2> outline) {
    if (runsClockwise(outline)) std::ranges::reverse(outline);
    std::vector<Vec2> triangles;
    // After a cut the search starts again, as corners passed over before may now be ears. A full
    // round without an ear ends it, with the triangles found so far.
    for (size_t tip = 0; outline.size() >= 3 && tip < outline.size();) {
        const size_t count = outline.size();
        const Triangle triangle{outline[(tip + count - 1) % count], outline[tip], outline[(tip + 1) % count]};
        if (isEar(triangle, outline)) {
            triangles.insert(triangles.end(), triangle.begin(), triangle.end());
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
            tip = 0;
        } else {
            ++tip;
        }
    }
    return triangles;
}

}  // namespace

void DrawNode::drawSegment(Vec2 from, Vec2 to, double thickness, Color color) {
    // A segment without length has no direction, and the division below would be by zero.
    if (from == to) return;
    const Vec2 along = (to - from) / (to - from).length();
    // Half the thickness goes to either side: a line to the right of thickness 4 gets (0, 2).
    const Vec2 side = Vec2{-along.y, along.x} * (thickness / 2);
    drawPolygon(std::array{from - side, to - side, to + side, from + side}, color);
}

void DrawNode::drawPolygon(std::span<const Vec2> outline, Color color) {
    shapes_.push_back({triangulate({outline.begin(), outline.end()}), color});
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    for (const Shape& shape : shapes_) renderer.fillTriangles(state, shape.triangles, shape.color);
}

}  // namespace morvask
