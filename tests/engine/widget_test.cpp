/*
 * Moves lists, pages and an edit box with simulated touches, wheel turns and typing, then compares
 * where they come to rest and which callbacks ran. The scrolling tests read the inner container's
 * position and let time run where a glide or spring has to finish. The edit box tests collect
 * event names in order, so a missing or extra change shows.
 */
#include <gmock/gmock.h>

#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "support/stage.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;

/// A list 400 high over ten rows of 100 with gaps of 10: it scrolls from -690 to 0.
class ListTest : public StageTest {
protected:
    ListTest() {
        list->setItemsMargin(10);
        for (int i = 0; i < 10; ++i)
            list->add<Layout>(Size{300, 100})->onClick(this, [this, i] { clicked.push_back(i); });
    }

    double offset() const { return list->getInnerContainerPosition().y; }

    Handle<ListView> list = scene().add<ListView>(Size{300, 400});
    std::vector<int> clicked;
};

TEST_F(ListTest, ADragScrollsAndCancelsThePressWhileAShakyTapStillClicks) {
    EXPECT_EQ(list->getItem(0)->getWorldBox().top(), 400);
    drag({100, 50}, {0, 3});
    // From the top at -690 this goes 220 up to -470. The tap then lies 50 + 220 = 270 below the
    // top of the content, in row 2, which spans 220 to 320.
    drag({100, 50}, {0, 220});
    EXPECT_NEAR(offset(), -470, 1);
    tap({100, 350});
    EXPECT_THAT(clicked, ElementsAre(3, 2));
}

TEST_F(ListTest, AFlingGlidesPastTheEndAndSpringsBack) {
    double furthest = offset();
    list->addScrollListener({this, [&] { furthest = std::max(furthest, offset()); }});
    fling({100, 20}, {0, 370});
    runFor(3);
    EXPECT_GT(furthest, 5);
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(Director::get().actions().runningCount(), 0);

    list->setBounceEnabled(false);
    // The list already rests at its end, and the listener is still attached, so any overshoot
    // without bouncing would show here.
    furthest = 0;
    fling({100, 20}, {0, 370});
    EXPECT_EQ(furthest, 0);
}

TEST_F(ListTest, TheWheelScrollsAndALockedListOnlyTakesTaps) {
    // One notch is 80 units: -690 + 80 = -610.
    wheel({100, 100}, -1);
    EXPECT_EQ(offset(), -610);
    list->setIsScrollEnabled(false);
    wheel({100, 100}, -1);
    drag({100, 100}, {0, 150});
    EXPECT_EQ(offset(), -610);
    tap({100, 390});
    EXPECT_THAT(clicked, ElementsAre(0));
}

TEST_F(ListTest, RowsComeAndGoWhileTheTopStaysInPlace) {
    list->getItem(0)->removeFromParent();
    const auto inserted = make<Layout>();
    list->insertCustomItem(inserted, 1);
    // Sized only once it is in the list, so the rows must be laid out again: a row of 100 and a
    // gap of 10 put its top at 400 - 110 = 290.
    inserted->setContentSize({300, 30});
    step();
    EXPECT_EQ(list->getIndex(inserted), 1);
    EXPECT_EQ(inserted->getWorldBox(), (Rect{0, 260, 300, 30}));
    tap(list->getItem(9));
    EXPECT_THAT(clicked, ElementsAre(9));
}

TEST_F(ListTest, ADragOutlivesTheRowItBeganOn) {
    press({100, 350});
    moveTo({100, 250});
    list->removeItem(0);
    // The finger is now 200 below where it pressed, yet the new first row hangs only about 100
    // below its place at 400.
    moveTo({100, 150});
    EXPECT_GT(list->getItem(0)->getWorldBox().top(), 290);
    EXPECT_LT(list->getItem(0)->getWorldBox().top(), 310);
    release();
    runFor(2);
    EXPECT_EQ(list->getItem(0)->getWorldBox().top(), 400);
}

TEST_F(ListTest, AViewThatCannotMoveLeavesDragAndWheelToTheListAroundIt) {
    const auto still = list->getItem(2)->add<ScrollView>(Size{300, 100});
    drag(still, {0, 50});
    EXPECT_NEAR(offset(), -640, 1);
    wheel(still, -1);
    EXPECT_NEAR(offset(), -560, 1);
}

TEST_F(ListTest, APullSpringsBackAlsoAfterTheProgramScrolledUnderTheFinger) {
    press({100, 350});
    moveTo({100, 330});
    // Puts the list back at its limit with the finger still down; the next move pulls it past
    // again, and the release must still spring it back.
    list->scrollTo({0, -690}, 0.1);
    runFor(0.2);
    moveTo({100, 200});
    ASSERT_LT(offset(), -700);
    release();
    runFor(2);
    EXPECT_EQ(offset(), -690);
}

TEST_F(ListTest, InAPageViewTheDragsDirectionChoosesWhichOneMoves) {
    const auto pages = scene().add<PageView>(Size{300, 400});
    pages->addChild(list->detach());
    const auto second = pages->add<Layout>(Size{300, 400});
    std::vector<int> turns;
    pages->addPageListener({this, [&](int page) { turns.push_back(page); }});

    drag({200, 100}, {-80, 200});
    // Too short to turn a page 300 wide, so it slides back to x = 0.
    drag({200, 100}, {-50, 0});
    runFor(1);
    EXPECT_NEAR(offset(), -490, 1);
    EXPECT_EQ(list->getWorldBox().x, 0);

    for (int i = 0; i < 2; ++i) drag({200, 100}, {-70, 20});
    runFor(1);
    EXPECT_THAT(turns, ElementsAre(1));
    EXPECT_EQ(second->getWorldBox().x, 0);
    EXPECT_NEAR(offset(), -490, 1);
}

TEST_F(StageTest, AViewOfBothAxesFollowsTheFingerDiagonallyAndSpringsBackOnEach) {
    const auto map = scene().add<ScrollView>(Size{300, 300}, ScrollDirection::Both);
    map->setBounceEnabled(true);
    map->setInnerContainerSize({900, 900});
    const auto where = [&] { return map->getInnerContainerPosition(); };
    map->jumpTo({-300, -300});

    drag({150, 150}, {-100, 60});
    EXPECT_NEAR(where().x, -400, 1);
    EXPECT_NEAR(where().y, -240, 1);

    fling({150, 150}, {-40, -40});
    const Vec2 letGo = where();
    runFor(2);
    EXPECT_LT(where().x, letGo.x - 5);
    EXPECT_LT(where().y, letGo.y - 5);
    EXPECT_GT(where().y, -600);

    bool pulledPast = false;
    // Latched in the listener, because by the end of the run both axes have sprung back to their
    // limits, 300 - 900 = -600 and 0.
    map->addScrollListener({this, [&] { pulledPast |= where().x < -600 && where().y > 0; }});
    drag({150, 150}, {-700, 700});
    runFor(3);
    EXPECT_TRUE(pulledPast);
    EXPECT_EQ(where(), (Vec2{-600, 0}));
}

class EditBoxTest : public StageTest {
protected:
    EditBoxTest() {
        box->setPosition({320, 480});
        for (const auto& event : {EditBox::BEGAN, EditBox::CHANGED, EditBox::ENDED, EditBox::RETURN}) {
            box->addEventListener(event, this, [this, text = event.key().text] { events.push_back(text); });
        }
    }

    Handle<EditBox> box =
        scene().add<EditBox>(Size{240, 50}, make<ImageView>("inputBoxBack.png", Stretch::CentrePixel));
    std::vector<std::string_view> events;
};

TEST_F(EditBoxTest, EditsWholeCharactersWithinTheLimit) {
    box->setMaxLength(4);
    tap(box);
    // The newline is dropped and b would be a fifth character, the emoji counting as one. The c
    // then changes nothing, so three changes are expected: this text, the Backspace and the bad
    // byte, which becomes U+FFFD.
    type("a战\n机😀b");
    type("c");
    EXPECT_EQ(box->getText(), "a战机😀");
    pressKey(EditKey::Left);
    pressKey(EditKey::Backspace);
    type("\xff");
    pressKey(EditKey::Return);
    EXPECT_EQ(box->getText(), "a战\ufffd😀");
    EXPECT_THAT(events, ElementsAre("began", "changed", "changed", "changed", "ended", "return"));
}

TEST_F(EditBoxTest, APasswordIsNeitherShownNorLoggedAndATouchBesideEndsTheEditing) {
    box->setPassword(true);
    fillIn(box, "abc");
    Director::get().keyboard().keyChanged(KeyCode::Other, true);
    EXPECT_THAT(texts(), ElementsAre("•••"));
    EXPECT_FALSE(log.contains("按下按钮"));
    tap({10, 10});
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, ItsWindowMayCloseInMidComposition) {
    fillIn(box, "A long line of text that slides ");
    box->compose("zhan");
    EXPECT_TRUE(shows("slides zhan"));
    screenshot("widgets/edit_box");
    // Removed with zhan still uncommitted: the box must give up the keyboard and still send its
    // last event.
    box->removeFromParent();
    step();
    EXPECT_EQ(Director::get().keyboard().focused(), nullptr);
    EXPECT_EQ(events.back(), "ended");
}

}  // namespace
}  // namespace morvask::test
