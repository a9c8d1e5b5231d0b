/*
 * Screen tests for four shared widgets: a tabbed window, a list filled row by row, a fill that
 * staggers only what is in sight, and a count slider. The small page and window classes at the top
 * record what the tabbed window does to them, by counting constructions and stage entries and by
 * carrying a mark that survives only if the same page comes back. The fixture's helpers open a
 * window or put a widget on the scene, and each test then taps, drags or lets time run before it
 * reads the counters and nodes. Most expectations depend on exact running times, so a changed
 * delay in a widget shifts the numbers here.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/widgets/list_view.h"
#include "screens/common/count_slider.h"
#include "screens/common/staggered_fill.h"
#include "screens/common/tabbed_window.h"
#include "support/screen_test.h"
#include "ui/input/slider.h"
#include "ui/text/xml_label.h"
#include "ui/windows/window_effect.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

/// A page that counts how often it is made, and keeps a mark of its own.
class CountedPage : public Layout {
public:
    // The counter belongs to the window that owns the tab, so it still holds the total after a
    // page has been destroyed.
    CountedPage(Size size, int& made) : Layout{size} { ++made; }

    // Starts at 0 in a new page, so reading back a value set earlier proves that the page is the
    // same object and not a fresh one.
    int mark = 0;
};

/// Two kept tabs and one that is made anew at each visit.
class ThreeTabs : public TabbedWindow {
public:
    explicit ThreeTabs(int startTab) : TabbedWindow{"ThreeTabs"}, startTab_{startTab} {}

    std::array<int, 3> made{};

    // Looks through the children of the view layer for a page that is visible, since a kept page
    // may still be a child while another tab is shown. The handle is empty when no counted page is
    // visible.
    Handle<CountedPage> shown() const {
        for (const auto& page : switchButtonContainer()->viewLayer()->getChildren()) {
            if (auto* counted = dynamic_cast<CountedPage*>(page.get()); counted && counted->isVisible()) return counted;
        }
        return {};
    }

private:
    void init() override {
        // std::ref passes the array's own elements on to the page constructor, which increments
        // them. The trailing false on the third tab is what makes its page be built anew at each
        // visit.
        initTabs({{"One", pageOf<CountedPage>(std::ref(made[0]))},
                  {"Two", pageOf<CountedPage>(std::ref(made[1]))},
                  {"Three", pageOf<CountedPage>(std::ref(made[2])), false}},
                 startTab_);
    }

    int startTab_;
};

/// A page that counts its entries on the stage.
class EnteredPage : public Layout {
public:
    EnteredPage(Size size, int& entered) : Layout{size}, entered_{entered} {}

    int mark = 0;

private:
    void onEnter() override { ++entered_; }

    int& entered_;
};

/// A first tab that leaves the stage while away, and a second that only opens while `isOpen` says so.
class AwayTabs : public TabbedWindow {
public:
    AwayTabs() : TabbedWindow{"AwayTabs"} {}

    int entered = 0;
    int made = 0;
    bool isOpen = false;
    int refused = 0;

    Handle<EnteredPage> first() const { return first_; }

private:
    void init() override {
        // The handle in first_ lets a test reach the page while it is off the stage, where a
        // search through the scene would not find it.
        PageMaker makeFirst = [this](Size size) {
            auto page = make<EnteredPage>(size, entered);
            first_ = page;
            return page;
        };
        // Each call made while the tab is closed adds one to refused, so the test can tell that a
        // tap asked exactly once.
        const auto admits = [this] {
            if (!isOpen) ++refused;
            return isOpen;
        };
        initTabs({{.text = "One", .makePage = makeFirst, .leavesStage = true},
                  {.text = "Two", .makePage = pageOf<CountedPage>(std::ref(made)), .admits = admits}});
    }

    Handle<EnteredPage> first_;
};

class SharedPartsTest : public ScreenTest {
protected:
    Handle<ThreeTabs> openTabs(int startTab) {
        const auto window = WindowManager::open<ThreeTabs>(startTab);
        // Runs out the opening effect, so that taps which follow meet a window that has settled.
        runFor(WindowEffTemplate::kSeconds);
        return window;
    }

    Handle<ListView> addList() {
        const auto list = scene().add<ListView>();
        // The height of 900 decides what is in sight: four rows of 200 end at 800 and fit, while a
        // fifth ends at 1000 and does not.
        list->setContentSize({600, 900});
        return list;
    }

    // The callback appends to the caller's vector by reference, so the vector must live as long as
    // the slider can still report a count.
    Handle<CountSlider> addSlider(std::vector<int>& picked) {
        const auto pick = [&picked](int count) { picked.push_back(count); };
        const auto slider = scene().add<CountSlider>(600, Callback<int>{this, pick});
        slider->setPosition({20, 400});
        return slider;
    }

    int shownCount() const { return std::stoi(textOf("count")); }
};

TEST_F(SharedPartsTest, ATabsPageIsMadeOnceAndKeptUnlessItAsksToBeMadeAnew) {
    const auto window = openTabs(2);
    // Tabs are numbered from one: a start tab of 2 builds the second page, and the other two wait
    // for their first visit.
    EXPECT_EQ(window->made, (std::array{0, 1, 0}));
    window->shown()->mark = 7;

    // Traced from {0, 1, 0}: tab1 builds its page, tab3 builds one, tab2 reuses its own, tab3
    // builds a second, and tab1 reuses its own. That gives {1, 1, 2}.
    for (const char* tab : {"tab1", "tab3", "tab2", "tab3", "tab1"}) tap(tab);
    EXPECT_EQ(window->made, (std::array{1, 1, 2}));
    tap("tab2");
    EXPECT_EQ(window->shown()->mark, 7);
}

TEST_F(SharedPartsTest, APageThatLeavesTheStageIsKeptAndEntersAgainAtEachVisit) {
    const auto window = WindowManager::open<AwayTabs>();
    runFor(WindowEffTemplate::kSeconds);
    ASSERT_TRUE(window->first());
    window->first()->mark = 7;
    EXPECT_EQ(window->entered, 1);

    tap("tab2");
    EXPECT_EQ(window->refused, 1) << "a refused tab is asked";
    EXPECT_EQ(window->made, 0) << "a refused tab makes no page";
    EXPECT_TRUE(window->first()->isRunning()) << "a refused tab leaves the shown page where it is";
    runFor(0.1);
    EXPECT_EQ(window->entered, 1) << "the strip goes back to the shown tab, which stays";

    // The same tap is repeated with the tab now open, so the only difference from the refused
    // visit is the answer of admits.
    window->isOpen = true;
    tap("tab2");
    EXPECT_EQ(window->made, 1);
    ASSERT_TRUE(window->first()) << "a page away from the stage is kept";
    EXPECT_FALSE(window->first()->isRunning());

    tap("tab1");
    EXPECT_TRUE(window->first()->isRunning());
    EXPECT_EQ(window->entered, 2);
    EXPECT_EQ(window->first()->mark, 7);
}

TEST_F(SharedPartsTest, AStartTabThatIsNotThereOpensTheFirst) {
    // Tab numbers run from 1 to 3, so 0 lies just below the range, 4 just above it and 9 well
    // beyond.
    for (const int startTab : {0, 4, 9}) {
        const auto window = openTabs(startTab);
        runFor(0.5);
        EXPECT_EQ(window->made, (std::array{1, 0, 0})) << startTab;
        EXPECT_TRUE(window->shown()) << startTab;
        window->close();
        runFor(1);
    }
}

TEST_F(SharedPartsTest, AStaggeredFillAddsARowATenthOfASecondAndARefillListsEachKeyOnce) {
    const auto list = addList();
    const std::vector<int> keys{1, 2, 3, 4, 5};
    const auto addRow = [list](int key) {
        const auto row = list->add<Layout>(Size{600, 80});
        row->setName(fmt::format("row{}", key));
        return Handle<Node>{row};
    };
    // The first row is due after a tenth of a second, not at once, so the list is still empty
    // here. By 0.25 seconds the rows due at 0.1 and 0.2 are in, and the second is still fading.
    fillStaggered(*list, keys, addRow);
    EXPECT_EQ(list->getItemCount(), 0);
    runFor(0.25);
    ASSERT_EQ(list->getItemCount(), 2);
    EXPECT_LT(list->getItems().back()->getOpacity(), 255);
    runFor(0.6);
    EXPECT_EQ(list->getItems().front()->getOpacity(), 255);

    // The refill must drop the five old rows at once, before any time has run. Rows left over
    // would show up as repeated names below.
    fillStaggered(*list, keys, addRow);
    EXPECT_EQ(list->getItemCount(), 0);
    runFor(2);
    std::vector<std::string> names;
    for (const auto& row : list->getItems()) names.push_back(row->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"row1", "row2", "row3", "row4", "row5"}));
}

TEST_F(SharedPartsTest, TheScreenComesToRestOnlyOnceEveryStaggeredFillHasAddedItsLastRow) {
    const auto list = addList();
    const auto addRow = [list](int) { return Handle<Node>{list->add<Layout>(Size{600, 80})}; };
    fillStaggered(*list, std::vector<int>{1, 2, 3, 4, 5, 6}, addRow);
    // Asked with a list, isStaggering answers for that list; asked without one, it must be false
    // once no fill is running.
    EXPECT_TRUE(isStaggering(list.get()));
    waitForRest();
    EXPECT_EQ(list->getItemCount(), 6);
    EXPECT_FALSE(isStaggering());

    // A fill that is cleared away ends there: nothing is left to wait for.
    fillStaggered(*list, std::vector<int>{1, 2, 3}, addRow);
    // No time runs between the fill and the clearing, so all three rows are still due when the
    // fill has to end.
    clearList(*list);
    EXPECT_FALSE(isStaggering(list.get()));
}

TEST_F(SharedPartsTest, AFillInSightStaggersTheRowsOnShowAndAddsTheRestAtOnce) {
    const auto list = addList();
    std::vector<int> keys(30);
    std::iota(keys.begin(), keys.end(), 1);
    fillStaggeredInSight(*list, keys, [list](int key) {
        const auto row = list->add<Layout>(Size{600, 200});
        row->setName(fmt::format("row{}", key));
        return Handle<Node>{row};
    });
    // Rows are due at 0.1 and 0.2 seconds. The next run reaches 0.55, just past the fifth at 0.5,
    // whose end at 1000 lies beyond the list's 900, so the other 25 arrive with it.
    runFor(0.25);
    ASSERT_EQ(list->getItemCount(), 2) << "one by one while they are in sight";
    runFor(0.3);
    ASSERT_EQ(list->getItemCount(), 30) << "the fifth reaches past the end: the rest come with it";
    EXPECT_LT(list->getItems()[4]->getOpacity(), 255);
    EXPECT_EQ(list->getItems()[5]->getOpacity(), 255) << "out of sight, without the fade";
    EXPECT_EQ(list->getItems().back()->getName(), "row30");
}

TEST_F(SharedPartsTest, ACountIsAWholeNumberWithinItsRangeAndTheSliderWakesWhenTheRangeGrows) {
    std::vector<int> picked;
    const auto slider = addSlider(picked);
    // A range that holds one count leaves nothing to choose, so the slider is disabled and plus
    // changes nothing.
    slider->setRange(1, 1);
    EXPECT_FALSE(find<Slider>("slider")->isEnabled());
    tap("plus");
    EXPECT_EQ(slider->getCount(), 1);

    slider->setRange(50, 50);
    EXPECT_TRUE(find<Slider>("slider")->isEnabled());
    EXPECT_EQ(shownCount(), 50);
    // Walks through every count from 50 down to 1. The cast below cuts off fractions, so a knob
    // value of 41.999 for a count of 42 would read as 41 and fail.
    for (int count = 49; count >= 1; --count) {
        tap("minus");
        ASSERT_EQ(slider->getCount(), count);
        // The knob's place must give back the same count, or the next step would skip one.
        ASSERT_EQ(static_cast<int>(find<Slider>("slider")->getValue()), count);
    }
    tap("minus");
    EXPECT_EQ(slider->getCount(), 1);
    // The way from 50 to 1 takes 49 steps, each reported once. Neither setRange nor a tap that
    // changes nothing may add to the picks.
    EXPECT_EQ(picked.size(), 49U);

    // The drag is as long as the slider is wide, so it runs past the end from any start and the
    // count must stop at the limit.
    drag("sliderKnob", {600, 0});
    EXPECT_EQ(slider->getCount(), 50);
    drag("sliderKnob", {-600, 0});
    EXPECT_EQ(slider->getCount(), 1);
    EXPECT_EQ(shownCount(), 1);

    slider->setRange(0, 0);
    EXPECT_EQ(slider->getCount(), 0);
    tap("plus");
    EXPECT_EQ(slider->getCount(), 0);
}

}  // namespace
}  // namespace morvask::test
