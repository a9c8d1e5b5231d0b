/*
 * Stateless plane geometry, apart from the shared generator behind the random points.
 */
#include "base/math_util.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"

namespace morvask::MathUtil {

double angleOfDoudlePoint(Vec2 start, Vec2 end) {
    return std::atan2(end.y - start.y, end.x - start.x) / kRadiansPerDegree;
}

Vec2 getPointOfCircle(double radians, double radius) {
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

double pointToPointDistance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

bool containsPointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // Counting only the lower end of a side keeps a shared corner from being counted twice.
        // Level sides are always skipped, so the division below has no zero divisor.
        if (point.y < std::min(from.y, to.y) || point.y >= std::max(from.y, to.y)) continue;
        const double crossing = from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y);
        // An odd number of crossings to the right means inside: from (1, 1) in a square from 0 to
        // 2, only the side at x = 2 counts.
        if (crossing > point.x) inside = !inside;
    }
    return inside;
}

std::vector<Vec2> getPointsOfCycle(Vec2 centre, double radius, int stepDegrees) {
    std::vector<Vec2> points;
    for (int degrees = 0; degrees < 360; degrees += stepDegrees) {
        points.push_back(centre + getPointOfCircle(toRadians(degrees), radius));
    }
    return points;
}

Vec2 randomInTriangle(Vec2 a, Vec2 b, Vec2 c) {
    double m = randomFloat(0, 1);
    double n = randomFloat(0, 1);
    // Mirrors the far half of the parallelogram back into the triangle: 0.8 and 0.6 become 0.2 and
    // 0.4.
    if (m + n > 1) {
        m = 1 - m;
        n = 1 - n;
    }
    return a + (b - a) * m + (c - a) * n;
}

}  // namespace morvask::MathUtil
