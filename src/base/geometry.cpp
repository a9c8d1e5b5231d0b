/*
 * Inverts affine maps and finds the upright box around a mapped rectangle.
 */
#include "base/geometry.h"

#include <limits>

namespace morvask {

Transform Transform::inverse() const {
    const double determinant = a * d - b * c;
    const double k = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rect Transform::bounds(const Rect& rect) const {
    // Absolute values add the reach of both sides: a quarter turn (0, 1, -1, 0) makes 10 by 4 into
    // 4 by 10.
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {apply(rect.centre()) - size.centre(), size};
}

}  // namespace morvask
