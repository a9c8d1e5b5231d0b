/*
 * Checks how nodes are made, enter, leave and end, how scenes replace each other, and how nodes
 * are placed and drawn. The traced classes append to a `Trace` held by the fixture, and `taken`
 * hands it over and empties it, so each check sees only what happened since the last one. Scene
 * changes and the destruction of removed nodes wait for the end of a frame, hence the checks
 * before and after `step`. The layout tests compare world positions, boxes and pixels instead.
 */
#include <gmock/gmock.h>

#include "engine/nodes/color_layer.h"
#include "engine/scene/rel.h"
#include "engine/widgets/layout.h"
#include "support/stage.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Traced : public Node {
public:
    // The name is set during construction, so that the `init` entry can already carry it.
    Traced(Trace& trace, std::string name) : trace_{trace} { setName(std::move(name)); }

private:
    void init() override { note("init"); }
    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }
    void cleanUp() override { note("cleanUp"); }
    void note(const char* hook) { trace_.push_back(getName() + " " + hook); }

    Trace& trace_;
};

/// A base that builds its parts in its constructor, and a subclass that finishes in `init`.
class Panel : public Node {
public:
    explicit Panel(Trace& trace) : trace_{trace} { trace_.push_back("panel built"); }

protected:
    void init() override { trace_.push_back("panel init"); }
    Trace& trace_;
};

class ScorePanel : public Panel {
public:
    ScorePanel(Trace& trace, int score) : Panel{trace}, score_{score} {}

private:
    // Replaces the base's `init` without calling it. It reads `score_`, which is not yet set while
    // Panel's constructor runs, and a virtual call from there would reach Panel's own version
    // anyway.
    void init() override { trace_.push_back("score init " + std::to_string(score_)); }
    int score_;
};

class NodeTest : public StageTest {
protected:
    Trace taken() { return std::exchange(trace, {}); }

    Trace trace;
};

void expectAt(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

TEST_F(NodeTest, MakingRunsEveryConstructorThenOnlyTheMostDerivedInitOnce) {
    make<ScorePanel>(trace, 7);
    scene().add<ScorePanel>(trace, 8);
    make<Panel>(trace);
    EXPECT_THAT(taken(),
                ElementsAre("panel built", "score init 7", "panel built", "score init 8", "panel built", "panel init"));
}

TEST_F(NodeTest, ADetachedSubtreeExitsReturnsAndIsCleanedUpOnceWhenLetGo) {
    auto parent = make<Traced>(trace, "parent");
    parent->add<Traced>(trace, "child");
    EXPECT_THAT(taken(), ElementsAre("parent init", "child init"));

    scene().addChild(parent);
    // Detaching only makes the node leave: no cleanUp is recorded, and the same node can enter
    // again. Children enter and exit before their parent.
    parent->detach();
    scene().addChild(parent);
    parent->detach();
    EXPECT_THAT(taken(), ElementsAre("child enter", "parent enter", "child exit", "parent exit", "child enter",
                                     "parent enter", "child exit", "parent exit"));

    // This gives up the test's own hold on the detached tree. Cleaning up then runs once, parent
    // first.
    parent.reset();
    step();
    EXPECT_THAT(taken(), ElementsAre("parent cleanUp", "child cleanUp"));
}

TEST_F(NodeTest, ARemovedNodeIsRetiredAtOnceAndDestroyedAtTheEndOfTheFrame) {
    const int before = Node::liveCount();
    const auto node = scene().add<Traced>(trace, "node");
    taken();
    node->removeFromParent();
    node->removeFromParent();
    EXPECT_THAT(taken(), ElementsAre("node exit", "node cleanUp"));
    // The handle already reads as empty although the object still exists, as the live count shows
    // until the frame ends.
    EXPECT_FALSE(node);
    EXPECT_EQ(Node::liveCount(), before + 1);
    step();
    EXPECT_EQ(Node::liveCount(), before);
    EXPECT_THAT(taken(), ElementsAre());
}

TEST_F(NodeTest, ASceneIsReplacedBetweenFrames) {
    scene().add<Traced>(trace, "old");
    const auto next = make<Scene>();
    next->add<Traced>(trace, "new");
    taken();
    Director::get().replaceScene(next);
    EXPECT_NE(&scene(), next.get());
    step();
    EXPECT_THAT(taken(), ElementsAre("old exit", "old cleanUp", "new enter"));
}

TEST_F(NodeTest, ASceneIsPushedAndPoppedBetweenFrames) {
    const Handle<Scene> first{&scene()};
    first->add<Traced>(trace, "first");
    int ticks = 0;
    first->interval({this, [&ticks] { ++ticks; }}, kFrameSeconds);
    // With a single scene there is nothing to go back to, so this pop must change nothing.
    Director::get().popScene();
    step();
    EXPECT_EQ(&scene(), first.get());
    const auto pushed = make<Scene>();
    pushed->add<Traced>(trace, "pushed");
    taken();

    Director::get().pushScene(pushed);
    EXPECT_EQ(&scene(), first.get());
    step();
    EXPECT_EQ(&scene(), pushed.get());
    EXPECT_THAT(taken(), ElementsAre("first exit", "pushed enter"));
    // Reset because frames before the push may have ticked. A scene beneath another keeps its
    // timer, but the timer stands still until the scene is back on top.
    ticks = 0;
    runFor(1);
    EXPECT_EQ(ticks, 0);

    const auto replacing = make<Scene>();
    replacing->add<Traced>(trace, "replacing");
    taken();
    Director::get().replaceScene(replacing);
    step();
    // The first pop takes the replacing scene; the second finds only the bottom scene, which
    // stays. The count drops at once, while the running scene changes in `step`.
    Director::get().popScene();
    Director::get().popScene();
    EXPECT_EQ(Director::get().getSceneCount(), 1);
    step();
    EXPECT_EQ(&scene(), first.get());
    // A covered scene only exits, whereas a replaced or popped one is cleaned up as well. The
    // replacing scene enters and exits within one step, because the pops came after it had taken
    // its place.
    EXPECT_THAT(taken(), ElementsAre("pushed exit", "pushed cleanUp", "replacing enter", "replacing exit",
                                     "replacing cleanUp", "first enter"));
    runFor(0.5);
    EXPECT_GT(ticks, 20);
}

TEST_F(NodeTest, ListenersEndWithTheNode) {
    static constexpr Event<int> kEvent{"event"};
    const auto node = scene().add<Node>();
    int sum = 0;
    node->listen(CommonBroadcast::get(), kEvent, [&sum](int value) { sum += value; });
    CommonBroadcast::get().dispatchEvent(kEvent, 1);
    // The node object lives until the end of the frame, yet the second event must not reach it:
    // the sum stays 1 instead of 11.
    node->removeFromParent();
    CommonBroadcast::get().dispatchEvent(kEvent, 10);
    EXPECT_EQ(sum, 1);
}

TEST_F(NodeTest, LookupPrefersADirectChildThenTheFirstSubtree) {
    const auto deep = scene().add<Node>()->add<Node>()->add<Node>();
    deep->setName("t");
    scene().add<Node>()->add<Node>()->setName("t");
    // The other `t` lies less deep but in a later subtree, so the search goes down the first
    // subtree before it turns to the next.
    EXPECT_EQ(scene().findChild("t"), deep.get());
    const auto direct = scene().add<Node>();
    direct->setName("t");
    EXPECT_EQ(scene().findChild("t"), direct.get());
    // The name is found, but it belongs to a plain Node and not to a Layout.
    EXPECT_THROW(scene().child<Layout>("t"), std::runtime_error);
}

TEST_F(NodeTest, RotationIsClockwiseAboutTheAnchor) {
    const auto node = scene().add<Layout>(Size{100, 40});
    node->setAnchorPoint(anchor::kLeft);
    node->setPosition({200, 300});
    node->setScale(2);
    node->setRotation(90);
    // The anchor is (0, 20) in the node. The point is 100 to its right, 200 after scaling, and a
    // clockwise quarter turn points that down: (200, 300 - 200).
    expectAt(node->convertToWorldSpace({100, 20}), {200, 100});
    expectAt(node->convertToNodeSpace({240, 300}), {0, 40});

    node->reanchor(anchor::kTopRight);
    expectAt(node->convertToWorldSpace({100, 20}), {200, 100});
    // The mirror runs through the middle of the content box and not through the anchor at the top
    // right. The left edge therefore lands where the right edge was.
    node->setFlippedX(true);
    expectAt(node->convertToWorldSpace({0, 20}), {200, 100});
}

TEST_F(NodeTest, DrawsByZOrderWithCascadedOpacityAndClips) {
    const auto square = [](Node& parent, Color color, int zOrder) {
        const auto layout = parent.addChild(make<Layout>(Size{100, 100}), zOrder);
        layout->setBackGroundColor(color);
        return layout;
    };
    // The red square is added first but has the higher order, so it must cover the green one.
    square(scene(), Color::rgb(0xff0000), 1);
    square(scene(), Color::rgb(0x00ff00), 0);
    EXPECT_EQ(pixelAt({50, 50}), Color::rgb(0xff0000));

    const auto clip = scene().add<Layout>(Size{50, 50});
    clip->setPosition({200, 200});
    clip->setClippingEnabled(true);
    clip->setOpacity(128);
    square(*clip, Color::rgb(0x0000ff), 0);
    // The clip's opacity reaches its child: 255 * 128 / 255 = 128 over black. The second point is
    // inside the blue square but beyond the clip's edge at 250.
    EXPECT_NEAR(pixelAt({240, 240}).b, 128, 2);
    EXPECT_EQ(pixelAt({260, 240}).b, 0);
}

TEST_F(NodeTest, PlacesAgainstAnotherNodeWhateverTheAnchorAndParent) {
    const auto other = scene().add<Layout>(Size{640, 480});
    const auto holder = scene().add<Node>();
    holder->setPosition({10, 20});
    const auto node = holder->add<Layout>(Size{48, 24});
    node->setScale(2);

    REL::toOther(H::Right, V::Top, node, other, 4, 4);
    // Scaled, the node is 96 by 48. With margins of 4 its corner is at 640 - 4 - 96 = 540 and 480
    // - 4 - 48 = 428, whatever the holder's offset. For the centred case below, the two numbers
    // shift it right and up instead.
    EXPECT_EQ(node->getWorldBox(), (Rect{540, 428, 96, 48}));
    node->setAnchorPoint(anchor::kTopRight);
    REL::toOther(H::Center, V::Middle, node, other, 1, 2);
    expectAt(node->getWorldBox().centre(), {321, 242});
    REL::toScreen(H::None, V::Top, node);
    expectAt(node->getWorldBox().centre(), {321, 936});

    // An opening effect that flattens both changes nothing.
    scene().setScaleY(0);
    REL::toOther(H::Left, V::Bottom, node, other);
    scene().setScaleY(1);
    expectAt(node->getWorldBox().origin(), {0, 0});
}

TEST_F(NodeTest, StretchesBetweenTheMarginsThatAreGiven) {
    const auto other = scene().add<Layout>(Size{200, 100});
    other->setPosition({50, 50});
    const auto node = scene().add<Layout>(Size{10, 10});

    // The margins are left, right, top and bottom. Two opposite ones set the size, 200 - 8 - 4 =
    // 188; a single one only moves the node, 250 - 0 - 188 = 62; with neither, that axis stays as
    // it was. A negative margin reaches outside, 50 - 10 = 40.
    REL::relOther(node, other, 8, 4, SIZE_NIL, SIZE_NIL);
    EXPECT_EQ(node->getWorldBox(), (Rect{58, 0, 188, 10}));
    REL::relOther(node, other, SIZE_NIL, 0, SIZE_NIL, -10);
    EXPECT_EQ(node->getWorldBox(), (Rect{62, 40, 188, 10}));
    REL::relScreen(node, 0, 0, 0, 480);
    EXPECT_EQ(node->getWorldBox(), (Rect{0, 480, 640, 480}));
}

TEST_F(NodeTest, ArrangesARow) {
    const Arrange::Nodes row{scene().add<Layout>(Size{100, 10}), scene().add<Layout>(Size{100, 30})};
    // The row is 100 + 10 + 100 = 210 wide and starts at 20 + (300 - 210) / 2 = 65, with tops
    // aligned at 50. In the narrower box centring would give 15, so the row is held at the left
    // edge, 20.
    EXPECT_EQ(Arrange::horizontalArrange(row, {20, 0, 300, 50}, 10, H::Center), 210);
    expectAt(row[0]->getPosition(), {65, 40});
    expectAt(row[1]->getPosition(), {175, 20});
    Arrange::horizontalArrange(row, {20, 0, 200, 50}, 10, H::Center);
    EXPECT_EQ(row[0]->getPosition().x, 20);
}

TEST_F(NodeTest, AStretchedScreenTakesTheNearestDesignAndReductionScaleUndoesIt) {
    EXPECT_EQ(designSizeFor({448, 672}), (Size{640, 960}));
    EXPECT_EQ(designSizeFor({1080, 1920}), (Size{640, 1136}));
    // Nearness is measured on width over height: 131 / 213 lies halfway between 640 / 960 and 640
    // / 1136, and the tie goes to the shorter design.
    EXPECT_EQ(designSizeFor({131, 213}), (Size{640, 960}));  // Exactly midway.
    startStage({768, 960});
    const auto figure = scene().add<Node>();
    reductionScale(*figure);
    EXPECT_DOUBLE_EQ(figure->getScaleX(), 1);
    // The screen stretches the design by 1.2 across and 1 upwards. Scaling the figure by 1.2
    // upwards makes both equal, so it keeps its proportions.
    EXPECT_DOUBLE_EQ(figure->getScaleY(), 1.2);
}

TEST_F(NodeTest, SkewLeansTheShapeAndColourDoesNotReachChildren) {
    const auto leaning = scene().add<ColorLayer>(Color::rgb(0xffffff), Size{100, 100});
    leaning->setPosition({100, 100});
    leaning->setSkew({45, 0});
    // The top edge moves right by 100 * tan 45° = 100. At height 80 the shape spans x 180 to 280,
    // which leaves x = 130 bare.
    expectAt(leaning->convertToWorldSpace({0, 100}), {200, 200});
    EXPECT_EQ(pixelAt({250, 180}), Color::rgb(0xffffff));
    EXPECT_EQ(pixelAt({130, 180}), Color::rgb(0x000000));

    const auto parent = scene().add<ColorLayer>(Color::rgb(0xffffff), Size{50, 50});
    parent->setPosition({400, 100});
    parent->setColor(Color::rgb(0xff0000));
    parent->add<ColorLayer>(Color::rgb(0xffffff), Size{20, 20})->setPosition({60, 0});
    EXPECT_EQ(pixelAt({425, 125}), Color::rgb(0xff0000));
    EXPECT_EQ(pixelAt({470, 110}), Color::rgb(0xffffff));
}

}  // namespace
}  // namespace morvask::test
