#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "engine/nodes/label.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "support/rest.h"
#include "support/stage.h"
#include "ui/lists/mui_list_tree.h"
#include "ui/lists/recycle_list.h"

namespace morvask::test {
namespace {

class AccordionTest : public StageTest {
protected:
    AccordionTest() {
        for (int i = 0; i < 6; ++i) {
            const auto row = rows.emplace_back(list->getRootNode());
            row->setContentSize({300, 120});
            REL::relParent(row->add<Scale9Sprite>("generalItemBack.png"));
            REL::toParent(H::Left, V::Middle, row->add<Label>(fmt::format("Group {}", i + 1)), 20);
            row->addListener({this, [this](Layout& leaf) {
                                  ++fills;
                                  leaf.setContentSize({300, 300});
                                  leaf.setBackGroundColor(Color{20, 60, 90, 255});
                                  REL::toParent(H::Center, V::Middle, leaf.add<Label>("Leaf"));
                              }});
        }
        step();
    }

    Handle<MUIListTree> list = scene().add<MUIListTree>(Size{300, 500});
    std::vector<Handle<RootNode>> rows;
    int fills = 0;
};

TEST_F(AccordionTest, OpeningGrowsALeafAndBringsItsRowToTheTop) {
    tap(rows[1]);
    runFor(0.6);
    const auto leaf = rows[1]->getLeaf();
    EXPECT_EQ(rows[1]->getState(), RootNode::State::Opened);
    EXPECT_NEAR(rows[1]->getWorldBox().top(), 500, 1e-6);
    EXPECT_NEAR(rows[2]->getWorldBox().top(), 80, 1e-6);
    EXPECT_EQ(leaf->getOpacity(), 255);
    screenshot("widgets/accordion");

    tap(rows[1]);
    runFor(0.6);
    EXPECT_FALSE(leaf);
    EXPECT_EQ(list->getItemCount(), 6);
    tap(rows[1]);
    EXPECT_EQ(fills, 2);
}

TEST_F(AccordionTest, AToggleDuringTheEffectTurnsRoundFromThePresentHeight) {
    rows[0]->dispachEvent();
    runFor(0.2);
    const auto leaf = rows[0]->getLeaf();
    rows[0]->dispachEvent();
    runFor(0.2);
    EXPECT_NEAR(leaf->getHeight(), 60, 1e-6);
    rows[0]->dispachEvent();
    runFor(0.4);
    EXPECT_EQ(leaf->getHeight(), 300);
    EXPECT_EQ(fills, 1);

    rows[0]->removeFromParent();
    step();
    EXPECT_EQ(list->getItemCount(), 5);
}

TEST_F(AccordionTest, AWaitForRestLastsUntilTheRowHasFoldedOutOrIn) {
    // A finger that comes at the rest finds the leaf's content, and the rows below, where they stay.
    tap(rows[2]);
    runUntil("the rest after the opening", ComeToRest{});
    ASSERT_EQ(rows[2]->getState(), RootNode::State::Opened);
    EXPECT_EQ(rows[2]->getLeaf()->getHeight(), 300);
    EXPECT_EQ(rows[2]->getLeaf()->getOpacity(), 255);

    tap(rows[2]);
    step();
    EXPECT_TRUE(RootNode::anyFolds());
    runUntil("the rest after the closing", ComeToRest{});
    EXPECT_EQ(rows[2]->getState(), RootNode::State::Closed);
    EXPECT_FALSE(rows[2]->getLeaf());

    // A fold whose list goes half-way keeps nothing from coming to rest.
    rows[0]->dispachEvent();
    runFor(0.2);
    ASSERT_TRUE(RootNode::anyFolds());
    list->removeFromParent();
    step();
    EXPECT_FALSE(RootNode::anyFolds());
}

class NumberRow : public Layout {
public:
    NumberRow() : Layout{{200, 100}}, label_{add<Label>()} {
        setBackGroundColor(Color{40, 70, 100, 255});
        REL::toParent(H::Center, V::Middle, label_);
    }
    void setData(int number) { label_->setString(fmt::format("<{}>", number)); }

private:
    Handle<Label> label_;
};

class RecycleListTest : public StageTest {
protected:
    void show(int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 1);
        list->setDataList(numbers);
    }
    double topOf(int number) const { return find(fmt::format("<{}>", number))->getParent()->getWorldBox().top(); }

    Handle<RecycleList<NumberRow, int>> list = scene().add<RecycleList<NumberRow, int>>(Size{300, 400});
};

TEST_F(RecycleListTest, AFewRowsShowAThousandItemsInBothDirections) {
    const int nodesBefore = Node::liveCount();
    show(1000);
    EXPECT_EQ(texts().size(), 8u);
    for (int i = 0; i < 10; ++i) drag({100, 20}, {0, 312});
    EXPECT_NEAR(topOf(31), 400, 1);
    EXPECT_FALSE(shows("<1>"));
    screenshot("widgets/recycle_list");
    for (int i = 0; i < 11; ++i) drag({100, 380}, {0, -312});
    EXPECT_NEAR(topOf(1), 400, 1e-6);
    EXPECT_LE(Node::liveCount() - nodesBefore, 2 * 16);

    // Off the scene the spare rows go; back on it, the list goes on as before.
    const NodePtr detached = list->detach();
    step();
    EXPECT_EQ(Node::liveCount() - nodesBefore, 2 * 8);
    scene().addChild(detached);
    for (int i = 0; i < 3; ++i) drag({100, 20}, {0, 312});
    EXPECT_TRUE(shows("<10>"));
    EXPECT_LE(Node::liveCount() - nodesBefore, 2 * 16);
}

TEST_F(RecycleListTest, ItemsArePushedAndPoppedAtTheEnd) {
    list->pushItemData(1);
    EXPECT_EQ(topOf(1), 400);
    show(6);
    list->jumpToBottom();
    list->popItemData();
    EXPECT_FALSE(shows("<6>"));
    EXPECT_EQ(topOf(5), 100);
    list->updateItemData(4, 50);
    EXPECT_TRUE(shows("<50>"));

    show(100);
    list->popItemData();
    EXPECT_EQ(list->getDataList().size(), 100u);
    EXPECT_EQ(topOf(1), 400);
}

TEST_F(RecycleListTest, ItemsComeAndGoAtAnyIndexWhileTheRowsKeepTheirPlaces) {
    show(1000);
    for (int i = 0; i < 5; ++i) drag({100, 20}, {0, 312});
    const int first = 16;
    const double top = topOf(first);
    // Before the rows on show: they go on showing the same items.
    list->insertItemData(0, -1);
    EXPECT_EQ(topOf(first), top);
    list->removeItemData(0);
    list->removeItemData(0);
    EXPECT_EQ(topOf(first), top);
    EXPECT_FALSE(shows("<1>"));
    // Among them: the rows below move up or down by one.
    list->insertItemData(first - 2, 7000);
    EXPECT_EQ(topOf(7000), top);
    EXPECT_NEAR(topOf(first), top - 104, 1e-6);
    list->removeItemData(first - 2);
    EXPECT_FALSE(shows("<7000>"));
    EXPECT_EQ(topOf(first), top);

    // Read again: each row shows its index's new item, where it stood.
    std::vector<int> tens(1000);
    for (int i = 0; i < 1000; ++i) tens[i] = 10 * (i + 1);
    list->replaceDataList(tens);
    EXPECT_EQ(topOf(10 * (first - 1)), top);
    EXPECT_EQ(list->getDataList().size(), 1000u);
}

TEST_F(RecycleListTest, TheEndComesIntoViewAndAPullPastItIsMeasured) {
    show(1000);
    list->jumpToEnd();
    EXPECT_NEAR(find("<1000>")->getParent()->getWorldBox().y, 0, 1e-6);
    EXPECT_FALSE(shows("<1>"));
    EXPECT_EQ(list->pulledPastEnd(), 0);
    list->pushItemData(1001);
    list->jumpToEnd();
    EXPECT_NEAR(find("<1001>")->getParent()->getWorldBox().y, 0, 1e-6);

    list->setBounceEnabled(true);
    press({100, 20});
    moveTo({100, 220});
    EXPECT_GT(list->pulledPastEnd(), 20);
    // However far the finger goes, the rows follow it and none snap back while it holds them.
    for (double pulled = 0, y = 240; y <= 4000; y += 40) {
        moveTo({100, y});
        EXPECT_GE(list->pulledPastEnd(), pulled) << y;
        pulled = list->pulledPastEnd();
    }
    release();
    runFor(1);
    EXPECT_EQ(list->pulledPastEnd(), 0);

    // Away from the end a pull measures nothing; a short list ends where it starts.
    list->jumpToTop();
    EXPECT_EQ(list->pulledPastEnd(), 0);
    show(2);
    list->jumpToEnd();
    EXPECT_EQ(topOf(1), 400);
    list->removeItemData(1);
    list->removeItemData(0);
    EXPECT_FALSE(shows("<1>"));
}

/// A row that notes each frame it is drawn in.
class DrawnRow : public NumberRow {
public:
    void setData(int number) {
        NumberRow::setData(number);
        number_ = number;
    }
    static inline std::set<int> drawn;

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        NumberRow::draw(renderer, state);
        drawn.insert(number_);
    }

private:
    int number_ = 0;
};

// The rows kept beyond the view's edges for the finger are not drawn, but for those near enough to show a glow; a
// row that comes into view is drawn again.
TEST_F(StageTest, AListsRowsOutOfSightAreNotDrawn) {
    const auto list = scene().add<RecycleList<DrawnRow, int>>(Size{300, 400});
    list->setPosition({0, 100});
    std::vector<int> numbers(100);
    std::iota(numbers.begin(), numbers.end(), 1);
    list->setDataList(numbers);
    const auto drawnNow = [&] {
        DrawnRow::drawn.clear();
        Engine::get().composeFrame();
        return DrawnRow::drawn;
    };
    // Rows of 100 and gaps of 4: four show, the fifth starts 16 px below the view, and rows reach 300 px beyond it.
    ASSERT_NE(list->rowAt(6), nullptr);
    EXPECT_THAT(drawnNow(), testing::ElementsAre(1, 2, 3, 4, 5));
    drag({100, 150}, {0, 312});
    EXPECT_THAT(drawnNow(), testing::ElementsAre(3, 4, 5, 6, 7, 8));
}

}  // namespace
}  // namespace morvask::test
