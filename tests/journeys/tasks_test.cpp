/*
 * Gives the player chosen tasks on the server, opens the task window and follows what its go
 * buttons lead to, then pictures the tabs in each look. The tasks or entries are set before the
 * window opens, so it is built with them. goButton() works on the open window and so needs
 * openTasks() first.
 */
#include "engine/widgets/scroll_view.h"
#include "journeys/home_journey.h"
#include "screens/common/home_page_link.h"
#include "screens/common/home_views.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/campaign_routes.h"
#include "screens/common/routes/tasks_routes.h"
#include "screens/tasks/task_item.h"
#include "screens/tasks/task_main_node.h"
#include "support/looks.h"

namespace morvask::test {
namespace {

class TaskJourney : public HomeJourney {
protected:
    // Replaces the whole list, so tasks from an earlier step of the same test do not remain. The
    // list is moved inside the call, so it is handed over once.
    void holding(std::vector<int> sids) {
        given([&](devserver::Player& player) { player.record().task.held = std::move(sids); });
    }
    /// The ordinary row's, scrolled into sight.
    Handle<Node> goButton(int sid) {
        const auto page = all<TaskMainNode>().at(0);
        for (const auto& row : all<TaskItem>()) {
            // The recommended task has a row of its own and may carry the same sid, so that row is
            // passed over by identity and not by number.
            if (row == page->recommendedRow() || row->taskSid() != sid) continue;
            // A row further down may be out of view, where its button could not be tapped.
            find<ScrollView>("taskScroll")->reveal(*row);
            runFor(0.5);
            return row->getFinishBtnObject();
        }
        // Marks the test as failed under the task's number and hands back an empty handle.
        ADD_FAILURE() << "no row for task " << sid;
        return {};
    }
    void openTasks() {
        open(routes::Tasks{});
        runFor(1.5);
    }
};

TEST_F(TaskJourney, GoClosesTheWindowAndOpensWhereTheTaskIsDone) {
    play();
    holding({1});
    openTasks();
    EXPECT_TRUE(routeOf<routes::Campaign>(goButton(1)));
    runFor(1);
    EXPECT_TRUE(all<TaskMainNode>().empty()) << "the task window closed first";

    holding({150});
    openTasks();
    const auto building = routeOf<routes::Building>(goButton(150));
    ASSERT_TRUE(building);
    // The route must name the building as well as open one: task 150 leads to the centre.
    EXPECT_EQ(building->location, fixedBldLocation::center);

    holding({650});
    openTasks();
    const auto factory = routeOf<routes::AircraftFactory>(goButton(650));
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->location, fixedBldLocation::planeOne) << "no second hangar is built";
    EXPECT_EQ(factory->tab, routes::AircraftFactory::kProductionTab);

    holding({301});
    openTasks();
    // This task opens no window but turns the home page to the outside, so a plain tap is followed
    // by a look at the current view.
    tap(goButton(301));
    runFor(2);
    EXPECT_EQ(HomePageLink::get().getSwitchView(), HomeView::OutSide);
}

/// Both tabs in one language and on one screen height.
class TaskGallery : public TaskJourney, public testing::WithParamInterface<Look> {};

TEST_P(TaskGallery, BothTabsFitTheirTexts) {
    const auto [locale, tall] = GetParam();
    device.locale = locale;
    play(tall ? kTallScreen : kShortScreen);
    const std::string where = fmt::format("journeys/tasks/{}_{}", locale, tall ? "tall" : "short");
    openTasks();
    screenshot(where + "_main");
    expectReadsWell(where + " main");
    // The tab is found by its text in the language now set, so the same step serves each look.
    tap(Language::get("uy53"));
    runFor(1.5);
    screenshot(where + "_daily");
    expectReadsWell(where + " daily");
    tap(Language::get("uy157"));
    runFor(1.5);
    screenshot(where + "_alliance");
    expectReadsWell(where + " alliance");

    // Closed before the entries change, so that the pictures below come from a window opened on
    // the new ones.
    tap("closeButton");
    runFor(1);
    // One running and one waiting on the personal list, one sped up and one waiting on the alliance list.
    given([](devserver::Player& player) {
        auto& daily = player.record().dailyTask;
        const Seconds now = player.context().now();
        // The second value tells the state: a time 600 seconds ahead for the one that runs, 0 for
        // those that wait, kSpedUp for the one sped up.
        daily.entries = {
            {1, {1, now + 600}}, {2, {2, 0}}, {1001, {1001, protocol::DailyTaskEntry::kSpedUp}}, {1002, {1002, 0}}};
        // An hour ahead, well past the running entry's ten minutes, so both times are still to
        // come while the pictures are taken.
        daily.normalTime = daily.allianceTime = now + 3600;
    });
    open(routes::Tasks{.tab = routes::Tasks::kDailyTab});
    runFor(1.5);
    screenshot(where + "_daily_running");
    expectReadsWell(where + " running");
    tap(Language::get("uy157"));
    runFor(1.5);
    screenshot(where + "_alliance_claimable");
    expectReadsWell(where + " claimable");
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskGallery, testing::ValuesIn(kEveryLook), lookName);

}  // namespace
}  // namespace morvask::test
