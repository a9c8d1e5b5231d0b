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
        calls.push_back(index);
        if (index == 2) onSecond();
    }

    std::vector<int> pressedTabs() const {
        std::vector<int> pressed;
        for (const auto& tab : all<AbstractSwitchButton>()) {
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
    onSecond = {this, [this] { EXPECT_EQ(tabs->getClickTag(), 1); }};
    tap("Page 2");
    tap("Page 2");
    tabs->switchButtonByIndex(4);
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_THAT(pressedTabs(), ElementsAre(2));
    EXPECT_EQ(tabs->getClickTag(), 2);
}

TEST_F(TabsTest, ACallbackRefusesItsTabByGoingBackToTheThird) {
    build(3, 3);
    step();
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
        tabs->updateButtonTag(3, true);
        EXPECT_LE(tabs->getButton(count)->getWorldBox().right(), 640);
    }
    runFor(0.2);
    screenshot("widgets/tabs");
    EXPECT_EQ(findAll("tabMark3").size(), 2u);
    tabs->updateButtonTag(3, false);
    EXPECT_EQ(findAll("tabMark3").size(), 1u);
}

}  // namespace
}  // namespace morvask::test
