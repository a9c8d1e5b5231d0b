/*
 * Drives a row of tab buttons on a test stage and checks which tab is selected, which callbacks
 * run and where the marks sit. Every tab built by the fixture reports to one recorder, so a test
 * can compare the order of reported indices with the tab that looks pressed. The start tab is
 * selected in a frame and not while building, so a test steps once before it taps.
 */
#include <gmock/gmock.h>

#include "engine/scene/rel.h"
#include "support/stage.h"
#include "ui/tabs/switch_button_container.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;

class TabsTest : public StageTest {
protected:
    void build(int count, std::optional<int> start = {}) {
        tabs = scene().add<SwitchButtonContainer>();
        std::vector<SwitchButtonContainer::Tab> described;
        for (int i = 1; i <= count; ++i) described.push_back({fmt::format("Page {}", i), {this, &TabsTest::selected}});
        tabs->initButtons(described, start);
        REL::relScreen(tabs);
    }

    void selected(int index) {
        // Noted before `onSecond` runs, so a switch made from inside it is listed after the 2 that
        // caused it.
        calls.push_back(index);
        if (index == 2) onSecond();
    }

    std::vector<int> pressedTabs() const {
        std::vector<int> pressed;
        for (const auto& tab : all<AbstractSwitchButton>()) {
            // Pressed means both: the tab takes no touch and shows its down image.
            if (!tab->isTouchEnabled() && tab->getSource().ends_with("_down.png"))
                pressed.push_back(tab->getLocation());
        }
        return pressed;
    }

    Handle<SwitchButtonContainer> tabs;
    std::vector<int> calls;
    Callback<> onSecond;
};

TEST_F(TabsTest, TheStartTabIsSelectedInTheFirstFrameAndTheSelectedTabTakesNoClick) {
    build(3);
    EXPECT_THAT(calls, ElementsAre());
    step();
    // While the callback of tab 2 runs, the click tag still names the tab being left.
    onSecond = {this, [this] { EXPECT_EQ(tabs->getClickTag(), 1); }};
    tap("Page 2");
    tap("Page 2");
    // Neither the second tap nor an index past the three tabs may add a call.
    tabs->switchButtonByIndex(4);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_THAT(pressedTabs(), ElementsAre(2));
    EXPECT_EQ(tabs->getClickTag(), 2);
}

TEST_F(TabsTest, ACallbackRefusesItsTabByGoingBackToTheThird) {
    build(3, 3);
    step();
    // The switch back happens inside the switch to 2, which must not set the tag to 2 once the
    // callback returns.
    onSecond = {this, [this] { tabs->switchButtons(3, true); }};
    tap("Page 2");
    EXPECT_THAT(calls, ElementsAre(3, 2, 3));
    EXPECT_THAT(pressedTabs(), ElementsAre(3));
    EXPECT_EQ(tabs->getClickTag(), 3);
}

TEST_F(TabsTest, OneToFourTabsFitTheScreenAndCarryOneMarkEach) {
    for (int count = 1; count <= 4; ++count) {
        build(count);
        REL::relScreen(tabs, 0, 0, 240 * (count - 1), 240 * (4 - count));
        tabs->updateButtonTag(3, true);
        // Marking twice must leave one mark. Rows of one and two tabs have no third tab, so four
        // rows give two marks.
        tabs->updateButtonTag(3, true);
        EXPECT_LE(tabs->getButton(count)->getWorldBox().right(), 640);
    }
    runFor(0.2);
    screenshot("widgets/tabs");
    EXPECT_EQ(findAll("tabMark3").size(), 2u);
    tabs->updateButtonTag(3, false);
    EXPECT_EQ(findAll("tabMark3").size(), 1u);
}

TEST_F(TabsTest, AMarksBadgeKeepsClearOfItsCaptionHoweverLongTheCaption) {
    struct Case {
        std::string caption;
        std::optional<Vec2> inset;
    };
    const std::vector<Case> cases = {{"Go", {}},
                                     {"Personal", {}},
                                     {"Daily Tasks", {}},
                                     {"Supply Line", {}},
                                     {"Personal", Vec2{10, 5}},
                                     {"Alliance Tasks", {}},
                                     {"Alliance Tasks", SwitchButtonContainer::kCornerMarkInset}};
    for (const Case& c : cases) {
        // With earlier cases gone, `tabMark1` can only be this one's.
        scene().removeAllChildren();
        tabs = scene().add<SwitchButtonContainer>();
        const Callback<int> noted{this, [this](int index) { calls.push_back(index); }};
        tabs->initButtons({{c.caption, noted}, {"Other", noted}});
        REL::relScreen(tabs);
        if (c.inset) tabs->setMarkInset(*c.inset);
        tabs->updateButtonTag(1, true);
        const auto tab = tabs->getButton(1);
        const double captionRight = tab->getWorldBox().centre().x + tab->uiText()->getTextWidth() / 2;
        // The badge is the red disc in the middle of the mark; its pulsing ring may brush the caption.
        const double badgeLeft = find("tabMark1")->getWorldBox().centre().x - 14;
        // A mark centred at x 200 has its badge start at 186, so the caption must end by 181.
        EXPECT_GE(badgeLeft, captionRight + 5) << c.caption;
        EXPECT_LE(find("tabMark1")->getWorldBox().centre().x, tab->getWorldBox().right() + 22) << c.caption;
    }
}

}  // namespace
}  // namespace morvask::test
