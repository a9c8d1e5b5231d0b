/*
 * Checks the geometry helpers at edges and corners, where rounding or a wrong comparison would
 * show.
 */
#include "base/math_util.h"

#include <gtest/gtest.h>

namespace morvask {
namespace {

TEST(MathUtil, PolygonOwnsItsBottomButNotItsTop) {
    // A square whose top edge is notched down to (5, 5), so (5, 8) lies in the gap and counts as
    // outside.
    const Vec2 notched[]{{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
    EXPECT_TRUE(MathUtil::containsPointInPolygon({5, 0}, notched));
    EXPECT_TRUE(MathUtil::containsPointInPolygon({2, 5}, notched));
    EXPECT_FALSE(MathUtil::containsPointInPolygon({5, 8}, notched));
    EXPECT_FALSE(MathUtil::containsPointInPolygon({0, 10}, notched));
    EXPECT_FALSE(MathUtil::containsPointInPolygon({-1, 5}, notched));
}

TEST(MathUtil, PointsOfACircleStartAtAngleZero) {
    const auto points = MathUtil::getPointsOfCycle({-3, 10}, 34, 20);
    // A step of 20 degrees gives 360 / 20 = 18 points. The last stands at 340 degrees, which reads
    // back as -20.
    ASSERT_EQ(points.size(), 18U);
    EXPECT_DOUBLE_EQ(points[0].x, 31);
    EXPECT_DOUBLE_EQ(points[0].y, 10);
    EXPECT_NEAR(MathUtil::angleOfDoudlePoint({-3, 10}, points[17]), -20, 1e-9);
}

TEST(MathUtil, TrianglePicksStayInside) {
    for (int round = 0; round < 100; ++round) {
        const Vec2 point = MathUtil::randomInTriangle({0, 0}, {1, 0}, {0, 1});
        EXPECT_LE(point.x + point.y, 1);
    }
}

}  // namespace
}  // namespace morvask
