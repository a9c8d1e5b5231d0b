/*
 * Checks how fingers and the wheel move, zoom and tap the base and the outside area. Gestures are
 * played at screen points, and results are read from the content node's position and scale or from
 * the windows recorded by the fixture. The base takes no drags until its entry zoom has ended, so
 * the tests wait for that through showBase(). Between them they fix the limits of scale, scrolling
 * and tapping that the two views must keep.
 */
#include "base_test.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{320, 500};

class BaseGesturesTest : public BaseTest {
protected:
    Vec2 position() const { return content()->getPosition(); }
    double scale() const { return content()->getScaleX(); }
};

TEST_F(BaseGesturesTest, TheEntryZoomEndsOnTheCommandCentreAndOnlyThenCanTheBaseBeDragged) {
    for (const PixelSize screen : {kShortScreen, kTallScreen}) {
        startStage(screen);
        // Added by hand without the message that starts the entry zoom, so the fling must leave it
        // unmoved.
        view = scene().add<HomePageBase>();
        const Vec2 start = position();
        fling(kMiddle, {100, 100});
        runFor(0.5);
        EXPECT_EQ(position(), start);
        view->removeFromParent();

        showBase();
        EXPECT_NEAR(scale(), 1.005, 0.006);
        // The tall screen rests against the top of the base, with the far shore above it: the command centre
        // stands lower there.
        const double offMiddle = screen == kTallScreen ? 200 : 120;
        EXPECT_LT((view->child("imgCenter")->getWorldBox().centre() - visibleSize().centre()).length(), offMiddle);
        const Vec2 rest = position();
        drag(kMiddle, {-100, 80});
        // Gives a glide time to appear. A drag that is not flung must end exactly where the finger
        // left it.
        runFor(0.5);
        EXPECT_NEAR((position() - rest - Vec2{-100, 80}).length(), 0, 0.01);
    }
}

TEST_F(BaseGesturesTest, AFlingGlidesHalfAThousandPixelsUnlessAFingerStopsIt) {
    showBase();
    fling(kMiddle, {-300, 0});
    // The 300 pixels under the finger are already in this position, so the 500 below are the glide
    // alone.
    const Vec2 released = position();
    runFor(1.5);
    EXPECT_NEAR(position().x, released.x - 500, 20);

    fling(kMiddle, {300, 0});
    // Touching anywhere stops the glide at once; lifting the finger must not start it again.
    press(Vec2{320, 100});
    const Vec2 caught = position();
    release();
    runFor(1);
    EXPECT_EQ(position(), caught);
}

TEST_F(BaseGesturesTest, ATapDoesNotFlingWithTheLastMoveOfAForbiddenDrag) {
    showBase();
    const Vec2 rest = position();
    // The fling made while moving is forbidden must leave no speed behind, or the tap after it
    // would send the base gliding.
    view->setHomeBaseMoveEnable(false);
    fling(kMiddle, {-200, 0});
    view->setHomeBaseMoveEnable(true);
    tap(Vec2{20, 100});
    runFor(1);
    EXPECT_EQ(position(), rest);
}

TEST_F(BaseGesturesTest, PinchAndWheelZoomAboutTheirCentreWithinTheLimits) {
    showBase();
    // The point of the content under the gesture's centre, which must stay there while the scale
    // changes.
    const Vec2 pinned = content()->convertToNodeSpace(kMiddle);
    const double before = scale();
    wheel(kMiddle, 1);
    EXPECT_NEAR(scale(), before + 0.05, 1e-9);
    // Spreading from 60 to 400 asks for more than six times the scale, so the upper limit decides.
    // The reverse pinch tests the lower one.
    pinch(kMiddle, 60, 400);
    EXPECT_DOUBLE_EQ(scale(), 1.4);
    EXPECT_NEAR((content()->convertToWorldSpace(pinned) - kMiddle).length(), 0, 0.01);
    pinch(kMiddle, 400, 60);
    EXPECT_DOUBLE_EQ(scale(), 0.95);
    runFor(1);
    // Fingers lifted after a pinch must not count as taps.
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(BaseGesturesTest, BothLayersReachTheirEdgesTogether) {
    showBase();
    view->excutMove({-5000, -5000});
    const Rect frame = view->child("panelMiddle")->getWorldBox();
    // The two layers differ in size, so each needs its own rate of movement to meet the frame's
    // edges at the same moment.
    for (const auto& layer : {content(), view->child("imgBack")}) {
        EXPECT_NEAR(layer->getWorldBox().right(), frame.right(), 0.01);
        EXPECT_NEAR(layer->getWorldBox().top(), frame.top(), 0.01);
    }
}

TEST_F(BaseGesturesTest, TheEntrysRaysGoAndTheOthersBrightenTowardsTheRight) {
    showBase();
    runFor(0.2);
    ASSERT_EQ(view->child("panelHalo")->getChildren().size(), 1);
    const Handle<Node> fan = view->child("panelHalo")->child("back");
    const Node& ray = *fan->getChildren().front();

    view->excutMove({-5000, 0});
    // The left end lies at x = 0, so at the right end the negated position is the whole scrolling
    // range.
    const double range = -position().x;
    const int brightest = ray.getOpacity();
    EXPECT_NEAR(fan->getRotation(), 30, 1e-6);
    // Going back 60 percent leaves the view at 40 percent of the range. Rotation fits 20 + 10 *
    // 0.4 = 24, and the rays have half their full opacity.
    view->excutMove({0.6 * range, 0});
    EXPECT_NEAR(fan->getRotation(), 24, 1e-6);
    EXPECT_NEAR(ray.getOpacity(), brightest / 2, 1);
    view->excutMove({5000, 0});
    EXPECT_EQ(ray.getOpacity(), 0);
}

TEST_F(BaseGesturesTest, OnlyOneSteadyFingerThatIsLiftedMakesATap) {
    showBase();
    const auto opens = [&](const std::function<void(Vec2)>& meanwhile) {
        // Looked up afresh on each call, since the drags among the cases scroll the base.
        const Vec2 point = lookAt("imgCenter")->getWorldBox().centre();
        press(point);
        meanwhile(point);
        release();
        runFor(kOpeningSeconds);
        return !std::exchange(opened, {}).empty();
    };
    // The limit holds for each axis: (3, 3) is longer than 4 pixels in all and still taps, while
    // (4, 0) does not.
    EXPECT_TRUE(opens([&](Vec2 point) { moveTo(point + Vec2{3, 3}); }));
    EXPECT_FALSE(opens([&](Vec2 point) { moveTo(point + Vec2{4, 0}); }));
    EXPECT_FALSE(opens([&](Vec2 point) {
        // Every step is a single pixel, so movement has to be measured from where the finger went
        // down, not from the last move.
        for (int step = 1; step <= 30; ++step) moveTo(point + Vec2{1.0 * step, 0});
    })) << "a slow drag";
    EXPECT_FALSE(opens([&](Vec2) { Director::get().touches().cancelAll(); }));
    EXPECT_FALSE(opens([&](Vec2 point) {
        press(point + Vec2{50, 0}, 1);
        release(1);
    }));
}

TEST_F(BaseGesturesTest, AFingerThatWasDownWhenTheViewLeftDoesNotBlockLaterTaps) {
    showBase();
    press(kMiddle, 1);
    const NodePtr detached = view->detach();
    // The view is off the scene and misses this release. It must forget the finger on leaving, or
    // every later touch would look like a second one.
    release(1);
    scene().addChild(detached);
    EXPECT_THAT(visit("imgCenter"), ElementsAre("building 1 kind 1"));
}

TEST_F(BaseGesturesTest, TheOutsideAreaNeverGlidesAndItsLowestPlotsClearTheBottomBar) {
    startStage(kTallScreen);
    showOutSide();
    fling(kMiddle, {-100, 0});
    runFor(1);
    // The base would glide on after such a fling; here the position is settled once the finger
    // lifts.
    EXPECT_NEAR(position().x, -110, 0.01);
    pinch(kMiddle, 400, 60);
    EXPECT_DOUBLE_EQ(scale(), 0.85);
    view->excutMove({0, 5000});
    // Checked at the smallest scale and scrolled up as far as it goes: the plot must stay above
    // 148 while the content still reaches up to 1022.
    EXPECT_GT(view->child("slot127")->getWorldBox().y, 148);
    EXPECT_GE(content()->getWorldBox().top(), 1136 - 114);
}

}  // namespace
}  // namespace morvask::test
