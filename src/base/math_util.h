#pragma once

#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "base/geometry.h"

namespace morvask {

/// Division that rounds toward minus infinity, and its remainder, which has the divisor's sign.
constexpr std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor != 0 && (value < 0) != (divisor < 0));
}
constexpr std::int64_t floorMod(std::int64_t value, std::int64_t divisor) {
    return value - floorDiv(value, divisor) * divisor;
}

}  // namespace morvask

/// Plane geometry; y grows upward and angles run counter-clockwise from the x axis.
namespace morvask::MathUtil {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

constexpr double toRadians(double degrees) {
    return degrees * kRadiansPerDegree;
}

/// The direction from `start` to `end`, in degrees from -180 to 180.
double angleOfDoudlePoint(Vec2 start, Vec2 end);
Vec2 getPointOfCircle(double radians, double radius);
double pointToPointDistance(Vec2 a, Vec2 b);

/// A point on a bottom or left side is inside, one on a top or right side is not.
bool containsPointInPolygon(Vec2 point, std::span<const Vec2> polygon);

/// Points around a circle, `stepDegrees` (above 0) apart, starting at angle 0.
std::vector<Vec2> getPointsOfCycle(Vec2 centre, double radius, int stepDegrees);

/// Uniform over the triangle.
Vec2 randomInTriangle(Vec2 a, Vec2 b, Vec2 c);

}  // namespace morvask::MathUtil
