/*
 * Runs actions and timers on nodes frame by frame and checks when callbacks fire and where the
 * nodes end up. Time moves only through step and runFor, at 60 frames a second, so results can be
 * worked out exactly. Most tests count calls through one shared counter, and the rest look at
 * position, opacity, visibility or the frame shown. The later tests cover lifetimes: nodes that
 * leave the scene, remove themselves or try to end each other's timers.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/nodes/animate.h"
#include "engine/nodes/sprite.h"
#include "platform/files.h"
#include "support/stage.h"

namespace morvask::test {
namespace {

class ActionTest : public StageTest {
protected:
    Callback<> counter() {
        // The callback is owned by the test and not by a node, so it outlives the nodes that a
        // test removes.
        return {this, [this] { ++calls; }};
    }

    Handle<Node> node = scene().add<Node>();
    int calls = 0;
};

TEST_F(ActionTest, ASequenceCarriesTimeOverAndASpawnEndsWithItsLongestPart) {
    // 0.21 s is 12.6 frames and 0.29 s is 17.4. Rounded up singly they would take 13 + 18 = 31
    // frames; with the remainder carried over, the whole ends in frame 30. The shorter fade inside
    // the spawn does not end it early.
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

TEST_F(ActionTest, ASpawnsPartsTakeTheirStartTogetherAndARepeatedSpawnPlaysAllItsPartsEachRound) {
    // Both moves start from (0, 0): one adds 100 to x, the other 40 to y. If moveTo took its start
    // after the first had moved the node, it would pull x back.
    node->runAction(act::spawn({act::moveBy(0.5, {100, 0}), act::moveTo(0.5, {0, 40})}));
    // A round lasts 0.1 s, as long as its rotation. Three rounds give 30 degrees and three calls,
    // since the delayed part must play again each time.
    node->runAction(act::repeat(act::spawn({act::rotateBy(0.1, 10), act::delay(0.05).then(counter())}), 3));
    runFor(0.5);
    EXPECT_NEAR(node->getPosition().x, 100, 1e-9);
    EXPECT_NEAR(node->getPosition().y, 40, 1e-9);
    EXPECT_NEAR(node->getRotation(), 30, 1e-9);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, MovesAddUpAndBackEasingOvershoots) {
    node->runAction(act::moveBy(1, {100, 0}, Ease::BackOut));
    node->runAction(act::moveBy(1, {0, 60}));
    runFor(0.6);
    // BackOut runs past its goal of 100 before it comes back, so x is beyond 105 part way and
    // exactly 100 at the end.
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
    // This timer is scheduled first and fires first, although its node joined the scene later. The
    // one it schedules while firing has to wait for the next frame, even with a delay of 0.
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
    // The returned pointer keeps the node alive while it is off the scene. The 5 seconds there do
    // not count: 0.5 + 0.4 is still short of 1, and the last 0.1 completes it.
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
    // Removing the parent takes the child along in the middle of its own sequence. Neither the
    // rest of that sequence nor the child's timer may run afterwards.
    child->runAction(act::call({this, [this] { node->removeFromParent(); }}).then(counter()));
    child->interval(counter(), 0);
    runFor(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Director::get().actions().runningCount(), 0);
}

TEST_F(ActionTest, ACallbackThatThrowsIsLoggedAndItsTimerGoesOn) {
    log.expectError("broken");
    // The call is counted before the throw, so a count of 2 shows that the timer fired again after
    // the first error.
    node->interval({this, [this] { ++calls, throw std::runtime_error{"broken"}; }}, 1);
    runFor(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, RepeatsStopByTagAndStartPartWay) {
    node->runAction(act::repeat(act::rotateBy(0.1, 10), 3).then(counter()));
    // Starting half way and running for 0.3 s covers 0.8 of the 60, which is 48. Stopping by tag
    // leaves the node there.
    node->runAction(act::forever(act::moveBy(1, {60, 0})).startingAt(0.5), 7);
    runFor(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getRotation(), 30, 1e-9);
    node->stopActionsByTag(7);
    runFor(1);
    EXPECT_NEAR(node->getPosition().x, 48, 1e-6);
}

TEST_F(ActionTest, ScalesTintsAndBlinksEndExactlyWhereTheyWereSent) {
    node->setColor({255, 255, 255});
    node->runAction(act::spawn({act::scaleTo(0.5, 2, 3), act::tintTo(0.5, {255, 0, 100}), act::blink(0.5, 2)}));
    std::vector<bool> shown;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        shown.push_back(node->isVisible());
    }
    // Each of the two blinks takes 15 frames, hidden at first and then shown, so 5 and 20 fall in
    // the hidden parts.
    for (const int frame : {5, 20}) EXPECT_FALSE(shown[frame]) << frame;
    for (const int frame : {10, 25}) EXPECT_TRUE(shown[frame]) << frame;
    EXPECT_TRUE(shown.back());
    EXPECT_DOUBLE_EQ(node->getScaleX(), 2);
    EXPECT_DOUBLE_EQ(node->getScaleY(), 3);
    EXPECT_EQ(node->getColor(), (Color{255, 0, 100}));

    // A node that was hidden before the blink is hidden again after it; the blink does not leave
    // it shown.
    node->setVisible(false);
    node->runAction(act::blink(0.2, 1));
    runFor(0.2);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, AnAnimationShowsEachFrameInTurnAndKeepsTheLast) {
    TempFolder folder;
    Files::get().addSearchPath(folder.path());
    Image{{4, 4}, {255, 255, 255}}.savePng(folder.path() / "strip.png");
    std::ofstream{folder.path() / "strip.plist"} << R"({"texture": "strip.png", "frames": {
        "boom01.png": {"rect": [0,0,1,1], "offset": [0,0], "size": [1,1]},
        "boom02.png": {"rect": [1,0,1,1], "offset": [0,0], "size": [1,1]},
        "boom03.png": {"rect": [2,0,1,1], "offset": [0,0], "size": [1,1]}}})";
    SpriteFrameCache::get().addSheet("strip.plist");
    // Three numbered images and one extra entry from {{2, 1}} make four. At 0.1 s each they take
    // 0.4 s, which fits in the 30 frames below.
    const AnimationPtr animation = createAnimation("boom", 1, 3, ".png", 0.1, {{2, 1}});
    ASSERT_TRUE(animation);
    ASSERT_EQ(animation->frames.size(), 4U);

    const auto sprite = scene().add<Sprite>("boom01.png");
    sprite->runAction(act::animate(animation).then(counter()));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        const std::string& name = sprite->getSpriteFrame()->name;
        // Only changes are noted, so an image shown for two entries in a row appears once.
        if (shown.empty() || shown.back() != name) shown.push_back(name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"boom01.png", "boom02.png", "boom03.png"}));
    EXPECT_EQ(calls, 1);

    // A frame given to the sprite while the animation plays lasts only until its next step.
    sprite->runAction(act::animate(animation));
    runFor(0.15);
    EXPECT_EQ(sprite->getSpriteFrame()->name, "boom02.png");
    sprite->setSpriteFrame("boom03.png");
    step();
    EXPECT_EQ(sprite->getSpriteFrame()->name, "boom02.png");

    EXPECT_FALSE(createAnimation("gone", 1, 2, ".png", 0.1));
}

TEST_F(ActionTest, ANodeMayRemoveItselfAndGlobalTimersGoOnOffTheScene) {
    const auto fading = scene().add<Node>();
    // The node is gone before the last part, so its counter never fires and the calls come from
    // the global timer alone: two for each second.
    fading->runAction(act::fadeOut(0.1).then(act::removeSelf()).then(counter()));
    Scheduler::get().interval(counter(), 0.5);
    const NodePtr held = node->detach();
    runFor(1);
    EXPECT_FALSE(fading);
    EXPECT_EQ(calls, 2);

    Director::get().replaceScene(make<Scene>());
    runFor(1);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, ATimerEndsOnlyByItsOwnNodeAndNeverFiresOffTheSceneOrAfterRemoval) {
    ActionId self{};
    // The id is captured by reference, because it is known only once interval has returned.
    self = node->interval({this, [&] { ++calls, node->clearScheduler(self); }}, 0.1);
    const auto other = scene().add<Node>();
    const ActionId kept = other->interval(counter(), 0.1);
    // The id belongs to the other node's timer, so this must change nothing.
    node->clearScheduler(kept);
    const ActionId finished = node->timeout(counter(), 0);
    runFor(0.5);
    // One call from the timer that ends itself, five from the one that was not cleared, and one
    // from the timeout.
    EXPECT_EQ(calls, 1 + 5 + 1);
    node->clearScheduler(finished);
    other->clearScheduler(kept);

    calls = 0;
    const auto neverAdded = make<Node>();
    neverAdded->timeout(counter(), 0);
    // This timer is the only one of the three that may fire: the first node never joins the scene,
    // and the last is removed 0.1 s before its time.
    scene().add<Node>()->timeout(counter(), 0.2);
    const auto removed = scene().add<Node>();
    removed->timeout(counter(), 0.2);
    runFor(0.1);
    removed->removeFromParent();
    runFor(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace morvask::test
