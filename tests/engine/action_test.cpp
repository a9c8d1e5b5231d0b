#include <gmock/gmock.h>

#include "support/stage.h"

namespace morvask::test {
namespace {

class ActionTest : public StageTest {
protected:
    Callback<> counter() {
        return {this, [this] { ++calls; }};
    }

    Handle<Node> node = scene().add<Node>();
    int calls = 0;
};

TEST_F(ActionTest, ASequenceCarriesTimeOverAndASpawnEndsWithItsLongestPart) {
    node->runAction(act::sequence({act::moveTo(0.21, {100, 0}),
                                   act::spawn({act::moveBy(0.29, {0, 50}), act::fadeOut(0.1)}), act::call(counter())}));
    runFor(0.5 - kFrameSeconds);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getOpacity(), 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 50}));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, MovesAddUpAndBackEasingOvershoots) {
    node->runAction(act::moveBy(1, {100, 0}, Ease::BackOut));
    node->runAction(act::moveBy(1, {0, 60}));
    runFor(0.6);
    EXPECT_GT(node->getPosition().x, 105);
    runFor(0.4);
    EXPECT_NEAR(node->getPosition().x, 100, 1e-9);
    EXPECT_NEAR(node->getPosition().y, 60, 1e-9);
}

TEST_F(ActionTest, AnIntervalKeepsItsRhythmAndFiresAtMostOnceAFrame) {
    const struct {
        double period;
        int callsInTwoSeconds;
    } cases[]{{1, 2}, {0.04, 50}, {0.01, 120}, {0, 120}};
    for (const auto& [period, expected] : cases) {
        calls = 0;
        const ActionId timer = node->interval(counter(), period);
        runFor(2);
        node->clearScheduler(timer);
        step();
        EXPECT_EQ(calls, expected) << period;
    }
}

TEST_F(ActionTest, ZeroMeansTheNextFrameInTheOrderOfScheduling) {
    std::string order;
    const auto other = scene().add<Node>();
    other->timeout({this, [&] { order += "a", node->timeout({this, [&] { order += "c"; }}, 0); }}, 0);
    node->timeout({this, [&] { order += "b"; }}, 0);
    step();
    EXPECT_EQ(order, "ab");
    step();
    EXPECT_EQ(order, "abc");
}

TEST_F(ActionTest, TimersPauseOffTheScene) {
    node->timeout(counter(), 1);
    runFor(0.5);
    const NodePtr held = node->detach();
    runFor(5);
    scene().addChild(held);
    runFor(0.4);
    EXPECT_EQ(calls, 0);
    runFor(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, ACallbackMayRemoveItsNodesParentWhichEndsTheRest) {
    const auto child = node->add<Node>();
    child->runAction(act::call({this, [this] { node->removeFromParent(); }}).then(counter()));
    child->interval(counter(), 0);
    runFor(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Director::get().actions().runningCount(), 0);
}

TEST_F(ActionTest, ACallbackThatThrowsIsLoggedAndItsTimerGoesOn) {
    log.expectError("broken");
    node->interval({this, [this] { ++calls, throw std::runtime_error{"broken"}; }}, 1);
    runFor(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, RepeatsStopByTagAndStartPartWay) {
    node->runAction(act::repeat(act::rotateBy(0.1, 10), 3).then(counter()));
    node->runAction(act::forever(act::moveBy(1, {60, 0})).startingAt(0.5), 7);
    runFor(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getRotation(), 30, 1e-9);
    node->stopActionsByTag(7);
    runFor(1);
    EXPECT_NEAR(node->getPosition().x, 48, 1e-6);
}

}  // namespace
}  // namespace morvask::test
