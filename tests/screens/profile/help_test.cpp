/*
 * Opens the help window through its route and taps through the topics, checking which page shows,
 * what it says and when the arrow for more text appears. Pages and buttons are found by numbered
 * names such as helpPage1 and helpTopic1, so topics count from 1. Most texts are looked up by
 * language key, which leaves those checks independent of the wording.
 */
#include "engine/widgets/list_view.h"
#include "rules/player/vip_table.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/profile/help/help_window.h"
#include "screens/profile/profile_routes.h"
#include "services/language.h"
#include "support/screen_test.h"
#include "ui/buttons/button.h"

namespace morvask::test {
namespace {

class HelpScreens : public ScreenTest {
protected:
    // The window is opened by route, so the profile routes must be bound before a test calls
    // openHelp.
    HelpScreens() { bindProfileRoutes(routeTable); }

    Handle<HelpWindow> openHelp() {
        open(routes::Help{});
        runFor(1);
        return all<HelpWindow>().at(0);
    }
};

TEST_F(HelpScreens, OpensOnTheVipLevelsAndKeepsEachPageOnceMade) {
    const auto window = openHelp();
    screenshot("profile/help_vip");
    EXPECT_EQ(window->shownTopic(), 1);
    EXPECT_TRUE(shows(Language::get("uc735")));
    const std::string vip = textOf("helpPage1");
    EXPECT_THAT(vip, testing::HasSubstr("VIP 1: top up 15 diamonds"));
    EXPECT_THAT(vip, testing::HasSubstr(fmt::format("VIP 12: top up {} diamonds", Vip.at(12).needGems)));
    EXPECT_THAT(vip, testing::Not(testing::HasSubstr("VIP 13")));
    expectReadsWell("help, VIP");

    // The address is kept to prove that coming back to topic 1 shows the same node and not a page
    // built again.
    const Node* vipPage = &*find("helpPage1");
    tap("helpTopic6");
    EXPECT_EQ(window->shownTopic(), 6);
    EXPECT_TRUE(shows(Language::get("uc754")));
    screenshot("profile/help_faq");
    tap("helpTopic1");
    EXPECT_EQ(&*find("helpPage1"), vipPage);
    EXPECT_TRUE(findAll("helpPage6").empty()) << "hidden, not shown";

    // The topic shown takes no tap.
    EXPECT_FALSE(find<Button>("helpTopic1")->isTouchEnabled());
    EXPECT_TRUE(find<Button>("helpTopic6")->isTouchEnabled());
}

TEST_F(HelpScreens, EveryTopicShowsItsBlocks) {
    const auto window = openHelp();
    // Row topic - 1 holds the titles for a topic, so topic 6 reads the last row, uc754. The first
    // row is empty because the loop starts at 2. The table needs as many rows as kTopics.
    const std::vector<std::vector<std::string>> titles{{},
                                                       {"uc738", "uc740", "uc742"},
                                                       {"uc453", "uc455", "uc457"},
                                                       {"uc744", "uc746", "uc748"},
                                                       {"uc750", "uc752"},
                                                       {"uc754"}};
    for (int topic = 2; topic <= HelpWindow::kTopics; ++topic) {
        tap(fmt::format("helpTopic{}", topic));
        for (const std::string& title : titles[topic - 1]) EXPECT_TRUE(shows(Language::get(title))) << title;
        expectReadsWell(fmt::format("help, topic {}", topic));
        screenshot(fmt::format("profile/help_{}", topic));
    }
    // The tall screen gets a new stage, on which help has to be opened again.
    startStage(kTallScreen);
    openHelp();
    tap("helpTopic3");
    screenshot("profile/help_tall_battle");
}

TEST_F(HelpScreens, AnArrowUnderAPageThatRunsOnTellsOfMoreUntilItsEnd) {
    openHelp();
    tap("helpTopic3");
    EXPECT_EQ(findAll("helpMore").size(), 1U) << "the page on class bonuses runs on below the list";
    screenshot("profile/help_more_below");
    const auto list = find("helpPage3")->getChildren();
    // The list is picked by type: the first ListView among the children of the page.
    const auto scrolled =
        std::ranges::find_if(list, [](const NodePtr& node) { return dynamic_cast<ListView*>(node.get()); });
    // The iterator is dereferenced next, so a page without a list must end the test here.
    ASSERT_NE(scrolled, list.end());
    const Handle<Node> view{scrolled->get()};
    // Together the drags cover 700 units, enough to reach the end of this page; the 200 back then
    // bring the arrow again.
    drag(view, {0, 300});
    drag(view, {0, 400});
    runFor(1);
    EXPECT_TRUE(findAll("helpMore").empty()) << "at the end of the page nothing more lies below";
    drag(view, {0, -200});
    runFor(1);
    EXPECT_EQ(findAll("helpMore").size(), 1U) << "scrolled back up";

    tap("helpTopic6");
    EXPECT_TRUE(findAll("helpMore").empty()) << "a page that the list shows whole";
}

}  // namespace
}  // namespace morvask::test
