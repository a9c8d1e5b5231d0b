#include <gmock/gmock.h>

#include "engine/render/clip_region.h"

namespace morvask {
namespace {

Corners box(Vec2 low, Vec2 high) {
    return {{{low}, {{high.x, low.y}}, {high}, {{low.x, high.y}}}};
}

/// A square turned a quarter round, its corners on the middles of the box's sides.
Corners diamond(Vec2 centre, double reach) {
    return {
        {{centre + Vec2{0, -reach}}, {centre + Vec2{reach, 0}}, {centre + Vec2{0, reach}}, {centre + Vec2{-reach, 0}}}};
}

/// The polygon's corners that the stack leaves of it.
std::vector<Vec2> left(ClipStack& clips, const Corners& polygon) {
    std::vector<Vec2> corners;
    for (const Corner& corner : clips.cut(polygon, boundsOf(polygon))) corners.push_back(corner.position);
    return corners;
}

/// By the shoelace formula.
double area(const std::vector<Vec2>& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

std::vector<Vec2> positions(const Corners& polygon) {
    return {polygon[0].position, polygon[1].position, polygon[2].position, polygon[3].position};
}

class ClipStackTest : public testing::Test {
protected:
    ClipStackTest() { clips.reset({400, 400}); }

    ClipStack clips;
    /// Inside the box of `kOuter` and the diamond's bounds, but outside the diamond: in its corner.
    const Corners kInOuterCorner = box({101, 101}, {110, 110});
    const Corners kOuter = box({100, 100}, {300, 300});
    const Corners kTurned = diamond({200, 200}, 100);
};

TEST_F(ClipStackTest, AClipThatEndedCutsNothingOfWhatComesAfterIt) {
    // Turned clips inside and beside each other, then an upright one where they were: only the one in force cuts.
    clips.push(kOuter);
    clips.push(kTurned);
    EXPECT_THAT(left(clips, kInOuterCorner), testing::IsEmpty());
    clips.pop();
    EXPECT_EQ(left(clips, kInOuterCorner), positions(kInOuterCorner));

    clips.push(kTurned);
    clips.pushUnchanged();
    EXPECT_THAT(left(clips, kInOuterCorner), testing::IsEmpty());
    clips.pop();
    clips.pop();
    clips.push(box({100, 100}, {150, 150}));
    EXPECT_EQ(left(clips, kInOuterCorner), positions(kInOuterCorner));
    // Across its right edge, in the diamond's corner: cut by that edge alone.
    EXPECT_NEAR(area(left(clips, box({101, 101}, {160, 110}))), 49 * 9, 1e-9);
    EXPECT_GT(clips.visibleArea(boundsOf(kInOuterCorner)), 0);
    clips.pop();
    clips.pop();

    // Back at the whole surface, which no pop takes away.
    clips.pop();
    EXPECT_EQ(clips.depth(), 0U);
    EXPECT_EQ(left(clips, kInOuterCorner), positions(kInOuterCorner));
    EXPECT_EQ(clips.visibleArea(boundsOf(box({0, 0}, {400, 400}))), 400.0 * 400.0);
}

TEST_F(ClipStackTest, ANestedClipCutsByItsOwnEdgesAndThoseAroundIt) {
    clips.push(kTurned);
    clips.push(box({150, 0}, {400, 400}));
    // A strip across both keeps what lies right of x = 150 and inside the diamond, its tip at (300, 200) included.
    const std::vector<Vec2> cut = left(clips, box({0, 190}, {400, 210}));
    for (const Vec2 corner : cut) {
        EXPECT_GE(corner.x, 150 - 1e-9);
        EXPECT_LE(std::abs(corner.x - 200) + std::abs(corner.y - 200), 100 + 1e-9);
    }
    EXPECT_NEAR(area(cut), 20 * 150 - 10 * 10, 1e-6);
    // Nothing of the diamond's left part shows.
    EXPECT_THAT(left(clips, box({120, 195}, {140, 205})), testing::IsEmpty());
    EXPECT_EQ(clips.visibleArea(boundsOf(box({0, 0}, {140, 400}))), 0);
}

}  // namespace
}  // namespace morvask
