/*
 * Checks the main and daily pages of the task window, together with the rules that name a task,
 * tell its progress, choose the recommended one and price the daily actions. A test puts tasks
 * into the development server's player with `holding` or `offering`, opens the window on a tab and
 * taps rows by their sid. It then compares the requests that reached the server, the rows on
 * screen and the state in the client's managers. Tests that need a held task to count as met flush
 * the task manager and sync before they open the window.
 */
#include "screens/tasks/task_window.h"

#include <set>

#include "base/time_utils.h"
#include "game/player/player_instance.h"
#include "game/states/set_states.h"
#include "game/tasks/task_manager.h"
#include "net/request_layer.h"
#include "protocol/tasks/task_messages.h"
#include "rules/buildings/locations.h"
#include "rules/tasks/task_tables.h"
#include "screens/common/abstract_window.h"
#include "screens/common/actions/tasks_command.h"
#include "screens/common/routes/tasks_routes.h"
#include "screens/tasks/task_daily_item.h"
#include "screens/tasks/task_daily_node.h"
#include "screens/tasks/task_main_node.h"
#include "screens/tasks/tasks_routes.h"
#include "services/language.h"
#include "support/mirror.h"
#include "support/screen_test.h"
#include "ui/popups/abstract_alter.h"
#include "ui/tabs/switch_button_container.h"

namespace morvask::test {
namespace {

using protocol::DailyList;
using protocol::DailyTaskEntry;

// Seconds that are enough for a page's rows to come in, also after a claim or a refresh has
// changed the list.
constexpr double kRowsIn = 1.5;

class TaskWindowTest : public ScreenTest {
protected:
    TaskWindowTest() { bindTaskRoutes(routeTable); }

    /// The main tasks that the player holds, with none claimed.
    void holding(std::vector<int> sids) {
        given([&](devserver::Player& player) { player.record().task.held = sids; });
    }
    /// The personal list only, each entry with its end time from now (0: not started, 1: sped up).
    void offering(std::vector<std::pair<int, Seconds>> entries, Seconds freshIn = 3600) {
        given([&](devserver::Player& player) {
            auto& daily = player.record().dailyTask;
            daily.entries.clear();
            const Seconds now = player.context().now();
            // End times 0 and 1 are marks and not durations, so they are stored as they stand,
            // while 600 becomes now + 600. A task that ends one second from now can therefore not
            // be asked for here.
            for (const auto& [sid, end] : entries) daily.entries[sid] = {sid, end > 1 ? now + end : end};
            // Both lists get the same refresh time. By default a refresh costs diamonds for the
            // next hour, and a test that wants a free one passes a short `freshIn` or skips past
            // it.
            daily.normalTime = now + freshIn;
            daily.allianceTime = now + freshIn;
            // Enough to pay the prices asked in these tests. A test for a player without diamonds
            // has to set them to 0 after this call, or this line would overwrite its value.
            player.profile().gems = 500;
        });
    }
    Handle<TaskWindow> openTasks(int tab = routes::Tasks::kMainTab) {
        const auto window = openWindow<TaskWindow>(tab);
        runFor(kRowsIn);
        return window;
    }
    Handle<TaskDailyItem> row(int sid) { return find<TaskDailyItem>("dailyTask" + std::to_string(sid)); }
    void tapAction(int sid) {
        // One button serves the whole life of a daily task: it starts a task that has not begun,
        // asks to speed up a running one and claims an ended one. What a tap does therefore
        // depends on the row's state at that moment.
        tap(row(sid)->child<Node>("btnSpeed"));
        sync();
        runFor(0.5);  // a question opens
    }
    void answer(const char* key) {
        // The button is found by its text in the current language, so the question must already be
        // open when this is called.
        tap(Language::get(key));
        sync();
        runFor(0.5);
    }
    /// Does `act` while the reply to its first request is late, after the input mask has lifted: only the first one
    /// goes out. Once the reply has come the button answers again.
    template <class Request>
    void expectOneRequestWhileItStands(const std::function<void()>& act) {
        // With T for the timeout, the reply comes T + 5 s after the request. The second `act`
        // starts about T + 1 s in, when the mask is gone and some 4 s are left before the reply,
        // and the last wait of 5 s carries the test past it.
        server.next<Request>({.delaySeconds = RequestLane::TIMEOUT_SECOND + 5});
        act();
        runFor(RequestLane::TIMEOUT_SECOND + 1);
        // A failed assertion here leaves this helper only; the calling test goes on with its next
        // line.
        ASSERT_FALSE(RequestLayer::get().isMasked());
        act();
        // The count covers the whole test and not just this call, so the same request type must
        // not have been sent earlier in the test.
        EXPECT_EQ(server.count<Request>(), 1) << "the mask has lifted, but the request still stands";
        runFor(5);
    }
    /// The reward's sheet, and the level-up that closing it may bring.
    void closeSheets() {
        // Hiding one sheet can bring up the next, so this works in rounds with a second between
        // them. The limit of three keeps a popup that comes back again and again from hanging the
        // test.
        for (int round = 0; round < 3 && !all<AbstractAlter>().empty(); ++round) {
            for (const auto& popup : all<AbstractAlter>()) popup->hide();
            runFor(1);
        }
    }
    /// Taps the row's action button and confirms a price question if one opens.
    void tapAndConfirm(int sid) {
        tapAction(sid);
        // The question may be missing, for example when the tap is ignored because a request still
        // stands, so its absence is not a failure here.
        if (shows(Language::get("ug101"))) answer("ug101");
    }
};

TEST_F(TaskWindowTest, NamesFollowTheSidRanges) {
    struct Case {
        int sid;
        const char* key;
        std::vector<std::string> arguments;
    };
    const auto nameArgument = [](int sid) { return std::to_string(TaskData.at(sid).nameTable.at(0)); };
    // The sids include both sides of two borders: 250 and 251 take different keys, as do 653 and
    // 654. Sid 250 has a fixed name, while the others put the first entry of their name table into
    // the text.
    for (const Case& each : std::vector<Case>{{250, "uc889", {}},
                                              {251, "uc890", {nameArgument(251)}},
                                              {350, "uc893", {nameArgument(350)}},
                                              {653, "uc903", {nameArgument(653)}},
                                              {654, "uc904", {nameArgument(654)}},
                                              {713, "uc918", {nameArgument(713)}}}) {
        std::string expected = Language::get(each.key);
        if (!each.arguments.empty()) expected = Language::get(each.key, each.arguments[0]);
        EXPECT_EQ(TaskManager::getTaskNameBySid(each.sid), expected) << each.sid;
    }
    const TaskRow& battle = TaskData.at(1);
    // The next lines index entries 0 and 1 without a bounds check, so a shorter table has to end
    // the test here.
    ASSERT_GE(battle.nameTable.size(), 2U);
    EXPECT_EQ(TaskManager::getTaskNameBySid(1), Language::get("uc886", battle.nameTable[0], battle.nameTable[1]))
        << "chapter and battle";
    // A sid that is not in the table gives an empty name instead of an error.
    EXPECT_EQ(TaskManager::getTaskNameBySid(999), "");
    // Daily names are built in two steps: the inner key gives a text that is then put into the
    // outer one.
    EXPECT_EQ(TaskManager::getDailyNameBySid(1203), Language::get("uc875", Language::get("uc885")));
    EXPECT_EQ(TaskManager::getDailyNameBySid(5), Language::get("uc877", Language::get("uc878")));
    // With the finished flag set, the text is the plain finished one and carries no progress
    // figure.
    EXPECT_EQ(TaskManager::getCurrentTaskInfo(150, true), Language::get("uy64"));
}

TEST_F(TaskWindowTest, ProgressFollowsTheTaskCategory) {
    // The task's own condition says which aircraft it counts, so the test stocks exactly that type
    // and does not depend on the table's current choice.
    const int aircraft = TaskData.at(650).initCondition.p1;
    given([&](devserver::Player& player) {
        player.buildings()[fixedBldLocation::center].level = 3;
        player.city().aircraftBox.idle.of(aircraft) = 7;
    });
    const TaskRow& output = TaskData.at(750);
    // The shown figure is sixty times what getAllTrueOutput returns for the resource that the
    // task's condition names.
    const double hourly = PlayerInstance::get().getAllTrueOutput(static_cast<ResourceId>(output.initCondition.p1)) * 60;
    const struct {
        int sid;
        std::string expected;
    } cases[]{
        {150, Language::get("uy61", 3)},      {1, Language::get("uy62")},      {101, Language::get("uy62")},
        {750, Language::get("uy63", hourly)}, {650, Language::get("uy66", 7)}, {999, ""},
    };
    for (const auto& [sid, expected] : cases) EXPECT_EQ(TaskManager::getCurrentTaskInfo(sid, false), expected) << sid;
    // A stock of zero must still give the text with a 0 in it, and not the empty string that an
    // unknown sid gets.
    given([&](devserver::Player& player) { player.city().aircraftBox.idle.of(aircraft) = 0; });
    EXPECT_EQ(TaskManager::getCurrentTaskInfo(650, false), Language::get("uy66", 0)) << "none held";
}

TEST_F(TaskWindowTest, TheRecommendedTaskIsTheFirstMetThenTheFirstRecommendedThenTheFirstHeld) {
    const auto recommended = [](std::vector<std::pair<int, bool>> held) {
        std::map<int, HeldTask> tasks;
        // The map sorts by sid, so "first" in the rule means the lowest sid, whatever order a case
        // lists its tasks in.
        for (const auto& [sid, finish] : held) tasks[sid] = {.finish = finish};
        return TaskMainNode::chooseRecommended(tasks);
    };
    int plain = 0;
    int tipped = 0;
    // The sids are taken from the table and not fixed here: the first row without a tip, and the
    // first row above sid 100 that has one. The assertions below fail if the table no longer holds
    // both kinds.
    for (const TaskRow& row : TaskData) {
        if (row.extraTipSids > 0 && tipped == 0 && row.sid > 100) tipped = row.sid;
        if (row.extraTipSids == 0 && plain == 0) plain = row.sid;
    }
    ASSERT_GT(plain, 0);
    ASSERT_GT(tipped, 0);
    EXPECT_EQ(recommended({}), std::nullopt);
    EXPECT_EQ(recommended({{plain, false}}), plain);
    EXPECT_EQ(recommended({{std::min(plain, tipped) - 0, false}, {std::max(plain, tipped), false}}), tipped)
        << "a recommended task before a lower plain one";
    // Sid 809 is the highest of the three and still wins, because a met task goes before a
    // recommended one. When two are met, as in the next check, the lower sid wins.
    EXPECT_EQ(recommended({{plain, false}, {tipped, false}, {809, true}}), 809) << "a met task before all";
    EXPECT_EQ(recommended({{700, true}, {809, true}}), 700);
}

TEST_F(TaskWindowTest, TheMainPageGroupsTheHeldTasksUnderTheRecommendedOne) {
    holding({150, 600, 650});
    TaskManager::get().flushData();
    sync();
    openTasks();
    screenshot("tasks/main");
    const auto page = all<TaskMainNode>().at(0);
    ASSERT_TRUE(page->recommendedRow());
    EXPECT_TRUE(shows("Base"));
    EXPECT_TRUE(shows("Resources and Fleet"));
    EXPECT_EQ(textOf(page->recommendedRow()->child<Node>("finishInfo")), "Claim") << "the met hangar task";
    EXPECT_TRUE(findAll("dailyTask1").empty()) << "the daily page is made on its first visit";
    EXPECT_TRUE(all<TaskDailyNode>().empty());

    // The recommended row's keys are those of the rows below it, side by side and clear of its name and of its edge.
    const Handle<TaskItem> recommended = page->recommendedRow();
    Handle<TaskItem> listed;
    // Any row of the list serves as the measure for the recommended one. The loop simply keeps the
    // last that it meets.
    for (const Handle<TaskItem>& row : all<TaskItem>()) {
        if (row != recommended) listed = row;
    }
    ASSERT_TRUE(listed);
    const auto boxOf = [](const Handle<TaskItem>& row, const char* part) {
        return row->child<Node>(part)->getWorldBox();
    };
    for (const char* key : {"info", "finish"})
        EXPECT_EQ(boxOf(recommended, key).size(), boxOf(listed, key).size()) << key;
    EXPECT_LE(boxOf(recommended, "taskName").right(), boxOf(recommended, "info").x);
    EXPECT_LE(boxOf(recommended, "info").right(), boxOf(recommended, "finish").x);
    EXPECT_LE(boxOf(recommended, "finish").right(), recommended->getWorldBox().right());
}

TEST_F(TaskWindowTest, BesideItsTwoTabsTheWindowsOwnBackgroundShows) {
    openTasks();
    const Rect lastTab = all<SwitchButtonContainer>().at(0)->getButton(2)->getWorldBox();
    // Three points to the right of the last tab: just beside it, halfway to the right edge at 640,
    // and close to that edge. A strip left undrawn anywhere along there is likely to hit one of
    // them.
    for (const double x : {lastTab.right() + 20, (lastTab.right() + 640) / 2, 630.0}) {
        const Color shown = pixelAt({x, lastTab.centre().y});
        // A sum of 30 or less over the three channels counts as black, which would mean that no
        // background was drawn there.
        EXPECT_GT(shown.r + shown.g + shown.b, 30) << fmt::format("at ({:.0f}, {:.0f})", x, lastTab.centre().y);
    }
}

TEST_F(TaskWindowTest, EveryMainTasksNameFitsTheRecommendedRow) {
    // One held task is enough, since it is only there to make the recommended row exist. The loop
    // then puts the name of each task in the table into that row's label.
    holding({150});
    openTasks();
    const auto name = all<TaskMainNode>().at(0)->recommendedRow()->child<XMLLabel>("taskName");
    for (const TaskRow& row : TaskData) {
        name->setString(TaskManager::getTaskNameBySid(row.sid));
        // The width gets 1 of slack and the height 14, so a name may stand a little out of its box
        // in height but may not grow to a third line.
        EXPECT_LE(name->getTextWidth(), name->getWidth() + 1) << name->shownText();
        EXPECT_LE(name->getTextHeight(), name->getHeight() + 14) << "on three lines: " << name->shownText();
    }
}

TEST_F(TaskWindowTest, TheScrollTakesWhatTheRecommendedRowLeaves) {
    for (const bool isHolding : {false, true}) {
        SCOPED_TRACE(isHolding);
        holding(isHolding ? std::vector{150} : std::vector<int>{});
        const auto window = openTasks();
        const auto scroll = find("taskScroll");
        // The space kept free is 175 without a held task and 365 with one, so the recommended row
        // accounts for 190 of the scroll's height.
        EXPECT_EQ(scroll->getHeight(), visibleSize().height - (isHolding ? 365 : 175));
        EXPECT_EQ(findAll("recommendedTask").size(), isHolding ? 1U : 0U);
        // The window is closed before the next pass, so that the lookups by name there find the
        // new window's scroll and not this one.
        window->close();
        runFor(1);
    }
}

// The rows in sight come a tenth of a second apart; once one reaches below the foot of the scroll, every other row
// is in with it, rather than each a tenth of a second later for nobody to see.
TEST_F(TaskWindowTest, TheMainRowsInSightComeOneByOneAndTheRestAtOnce) {
    const std::vector<int> held{1, 101, 150, 250, 251, 350, 600, 650, 653, 654, 700, 713, 750, 800, 809};
    holding(held);
    // Opened directly and not through `openTasks`, which would run 1.5 s and let the rows come in
    // before the first frame is looked at.
    WindowManager::open<TaskWindow>(routes::Tasks::kMainTab);
    const auto scroll = find<ScrollView>("taskScroll");
    const auto loadedRows = [&] {
        std::vector<Handle<TaskItem>> rows;
        // The recommended row is a TaskItem as well, so the parent is compared to count the rows
        // of the scroll alone. Rows that are not loaded yet are left out too.
        for (const Handle<TaskItem>& row : all<TaskItem>())
            if (row->getParent() == scroll->getInnerContainer().get() && row->isLoaded()) rows.push_back(row);
        return rows;
    };
    std::set<std::size_t> counts;
    std::optional<std::size_t> whenPastTheFoot;
    // The loop ends at the first frame in which a row lies below the view, and gives up after 120
    // frames, which the assertion below then reports.
    for (int frame = 0; frame < 120 && !whenPastTheFoot; ++frame) {
        step();
        const auto rows = loadedRows();
        counts.insert(rows.size());
        // Positions in the container count upwards from its bottom. With a container 1500 high and
        // a scroll of 600, the list at its top shows heights 900 to 1500, so a row below 900 is
        // out of sight.
        const double foot = scroll->getInnerContainerSize().height - scroll->getHeight();
        if (std::ranges::any_of(rows, [foot](const auto& row) { return row->getPosition().y < foot; }))
            whenPastTheFoot = rows.size();
    }
    ASSERT_TRUE(whenPastTheFoot) << "the rows never reach below the scroll";
    EXPECT_EQ(*whenPastTheFoot, held.size());
    // Having seen 1, 2 and 3 rows on different frames shows that the list grew row by row at first
    // and did not jump straight to its full size.
    EXPECT_TRUE(counts.contains(1) && counts.contains(2) && counts.contains(3)) << "the rows in sight one by one";
    runFor(kRowsIn);
    EXPECT_EQ(loadedRows().size(), held.size());
}

TEST_F(TaskWindowTest, AMetTaskIsClaimedAndTheNextOneTakesTheRecommendedRow) {
    holding({600});
    TaskManager::get().flushData();
    sync();
    openTasks();
    const auto page = all<TaskMainNode>().at(0);
    ASSERT_TRUE(page->recommendedRow());
    // Read before the tap, because the claim removes the task from the map and `at` would then
    // throw.
    const bool met = TaskManager::get().getPlayerMainTask().at(600).finish;
    if (!met) GTEST_SKIP() << "the first hangar task is not met by a new player";
    tap(page->recommendedRow()->getFinishBtnObject());
    sync();
    EXPECT_EQ(server.count<protocol::FinishTask>(), 1);
    EXPECT_FALSE(TaskManager::get().isTaskHave(600));
}

TEST_F(TaskWindowTest, TheLowestMetTaskIsClaimedOnceAndARefusalLeavesItHeld) {
    given([](devserver::Player& player) {
        // A centre of level 2 meets task 150, which makes it the lowest met sid and so the
        // recommended one, ahead of 600.
        player.buildings()[fixedBldLocation::center].level = 2;
        player.record().task.held = {150, 600, 650};
    });
    TaskManager::get().flushData();
    sync();
    openTasks();
    const auto page = all<TaskMainNode>().at(0);
    ASSERT_EQ(page->recommendedRow()->taskSid(), 150);

    // The refusal applies to the next request only, so the same tap further down goes through and
    // can show that the task was still claimable.
    server.next<protocol::FinishTask>({.refusal = ReturnCode::UNKNOW_ERROR});
    tap(page->recommendedRow()->getFinishBtnObject());
    sync();
    EXPECT_EQ(feedback.toasts.back(), Language::get("uy81"));
    EXPECT_TRUE(TaskManager::get().isTaskHave(150));
    EXPECT_TRUE(feedback.taskAwards.empty());

    tap(page->recommendedRow()->getFinishBtnObject());
    sync();
    runFor(kRowsIn);
    EXPECT_EQ(feedback.taskAwards.size(), 1U) << "the reward is shown once";
    EXPECT_FALSE(TaskManager::get().isTaskHave(150));
    EXPECT_EQ(page->recommendedRow()->taskSid(), 600) << "the next met task";
}

TEST_F(TaskWindowTest, ARefusedDailyActionLeavesTheRowAsItWas) {
    struct Case {
        const char* what;
        Seconds endsIn;
        std::function<void(TestServer&)> refuse;
        TaskDailyItem::State state;
    };
    // A lambda template can only deduce its type from an argument, so the request type is handed
    // over inside an empty type_identity value.
    const auto refusing = []<class Request>(std::type_identity<Request>) {
        return [](TestServer& server) { server.next<Request>({.refusal = ReturnCode::UNKNOW_ERROR}); };
    };
    // The end times 0, 600 and 1 put the row into its three states, and in each the same tap sends
    // a different request. After the refusal the row must still be in the state it started from.
    for (const Case& each :
         {Case{"start", 0, refusing(std::type_identity<protocol::StartDailyTask>{}), TaskDailyItem::State::NotBegin},
          Case{"speed-up", 600, refusing(std::type_identity<protocol::SpeedDailyTask>{}), TaskDailyItem::State::Begin},
          Case{"claim", 1, refusing(std::type_identity<protocol::FinishDailyTask>{}), TaskDailyItem::State::End}}) {
        SCOPED_TRACE(each.what);
        offering({{1, each.endsIn}});
        // With the price question switched off, the speed-up tap sends its request at once, as the
        // start and the claim do, so one tap fits the three cases.
        SetStates::get().setPayState.setClosedValue(true, SetPayState::CLOSE_SPEEDUP_DAILYTASK);
        const auto window = openTasks(routes::Tasks::kDailyTab);
        // The alerts pile up over the three rounds, so each round compares with the number it
        // started from.
        const std::size_t alerts = feedback.alerts.size();
        each.refuse(server);
        tapAction(1);
        ASSERT_TRUE(row(1));
        EXPECT_EQ(row(1)->state(), each.state);
        EXPECT_EQ(feedback.alerts.size(), alerts + 1) << "the refusal is told";
        window->close();
        runFor(1);
    }
}

TEST_F(TaskWindowTest, ASecondTapWhileTheFirstRequestStandsSendsNothing) {
    // The claim block has to run first: task 101 is claimed further down with the same request
    // type, and that would make the count 2.
    offering({{1, 0}, {101, 600}, {201, 1}});
    openTasks(routes::Tasks::kDailyTab);
    // The question is switched on here, so that the speed-up goes through its confirmation as
    // well.
    SetStates::get().setPayState.setClosedValue(false, SetPayState::CLOSE_SPEEDUP_DAILYTASK);
    {
        SCOPED_TRACE("claim");
        expectOneRequestWhileItStands<protocol::FinishDailyTask>([&] { tapAction(201); });
        EXPECT_TRUE(findAll("dailyTask201").empty());
        closeSheets();
    }
    {
        SCOPED_TRACE("speed-up confirmed on its question");
        expectOneRequestWhileItStands<protocol::SpeedDailyTask>([&] { tapAndConfirm(101); });
        EXPECT_EQ(row(101)->state(), TaskDailyItem::State::End);
        // Claiming 101 takes it out of the list before task 1 is started, since a running task
        // keeps the others of its list from starting.
        tapAction(101);
        runFor(1);
        closeSheets();
    }
    {
        SCOPED_TRACE("start");
        expectOneRequestWhileItStands<protocol::StartDailyTask>([&] { tapAction(1); });
        EXPECT_EQ(row(1)->state(), TaskDailyItem::State::Begin);
    }
    {
        SCOPED_TRACE("paid refresh");
        const std::int64_t before = PlayerInstance::get().getDiamond();
        // The price is worked out at this point because the blocks above have used up part of the
        // hour. It goes by the whole seconds still left: 3550 s would cost 59 diamonds.
        const std::int64_t price = TaskDailyNode::refreshPrice(
            static_cast<double>(TaskManager::get().dailyTask.getFreshTime(DailyList::Normal)) -
            std::floor(TimeUtils::getSyncSeconds()));
        // Task 1 is running by now, so the refresh asks twice, first about the started task and
        // then about the price. Both take the same answer key, hence the loop.
        expectOneRequestWhileItStands<protocol::FreshDailyTask>([&] {
            tap("freshBtn");
            runFor(0.5);
            while (shows(Language::get("ug101"))) answer("ug101");
        });
        EXPECT_EQ(PlayerInstance::get().getDiamond(), before - price) << "paid once";
        // Once the reply is in, the button must open its question again. Declining it keeps a
        // second refresh from being sent.
        tap("freshBtn");
        runFor(0.5);
        EXPECT_TRUE(shows(Language::get("ug101"))) << "free again";
        answer("ug102");
    }
}

TEST_F(TaskWindowTest, AMainTaskIsClaimedOnceWhileItsReplyIsLate) {
    given([](devserver::Player& player) {
        player.buildings()[fixedBldLocation::center].level = 2;
        player.record().task.held = {150, 600};
    });
    TaskManager::get().flushData();
    sync();
    openTasks();
    const auto page = all<TaskMainNode>().at(0);
    ASSERT_EQ(page->recommendedRow()->taskSid(), 150);
    expectOneRequestWhileItStands<protocol::FinishTask>([&] { tap(page->recommendedRow()->getFinishBtnObject()); });
    runFor(kRowsIn);
    EXPECT_EQ(feedback.taskAwards.size(), 1U);
}

TEST_F(TaskWindowTest, StartingOneDailyTaskGreysTheOthersOfItsListOnly) {
    offering({{1, 0}, {101, 0}});
    openTasks(routes::Tasks::kDailyTab);
    screenshot("tasks/daily_not_begun");
    tapAction(1);
    EXPECT_EQ(row(1)->state(), TaskDailyItem::State::Begin);
    EXPECT_TRUE(row(101)->child<Node>("btnSpeed")->getIsGray());
    EXPECT_FALSE(row(1)->child<Node>("btnSpeed")->getIsGray());
    screenshot("tasks/daily_running");

    // A greyed button still takes the tap. It answers with a message and sends nothing, so the
    // count stays at the one start sent before.
    tapAction(101);
    EXPECT_TRUE(shows(Language::get("uy165")));
    EXPECT_EQ(server.count<protocol::StartDailyTask>(), 1);
}

TEST_F(TaskWindowTest, ASpeedUpAsksThePriceUnlessSwitchedOffAndTheClaimRemovesTheRow) {
    offering({{1, 0}, {101, 0}});
    openTasks(routes::Tasks::kDailyTab);
    tapAction(1);
    // The balance is read after the start and before the speed-up, so the difference is the
    // speed-up's price alone.
    const std::int64_t before = PlayerInstance::get().getDiamond();
    tapAction(1);
    screenshot("tasks/daily_speed_question");
    ASSERT_TRUE(shows("Don't ask again")) << testing::PrintToString(texts());
    // The box is ticked before the question is confirmed, and the confirmation is what the check
    // on the stored switch follows.
    tap("Don't ask again");
    answer("ug101");
    EXPECT_TRUE(SetStates::get().setPayState.getClosedValue(SetPayState::CLOSE_SPEEDUP_DAILYTASK));
    EXPECT_EQ(row(1)->state(), TaskDailyItem::State::End);
    EXPECT_LT(PlayerInstance::get().getDiamond(), before);
    screenshot("tasks/daily_claimable");

    tapAction(1);
    runFor(1);
    EXPECT_TRUE(findAll("dailyTask1").empty());
    // With task 1 claimed nothing in the list is running, so the other task can be started again.
    EXPECT_FALSE(row(101)->child<Node>("btnSpeed")->getIsGray());
}

TEST_F(TaskWindowTest, ASpeedUpShortOfDiamondsOffersTheStoreAndSendsNothing) {
    offering({{1, 0}});
    given([](devserver::Player& player) { player.profile().gems = 0; });
    openTasks(routes::Tasks::kDailyTab);
    // The first tap starts the task, which costs nothing. The second asks for the speed-up that
    // the player cannot pay.
    tapAction(1);
    tapAction(1);
    EXPECT_EQ(server.count<protocol::SpeedDailyTask>(), 0);
    EXPECT_TRUE(shows("Buy some in the store?"));
}

TEST_F(TaskWindowTest, APaidRefreshShortOfDiamondsOffersTheStoreAndARefusedOneKeepsTheRows) {
    offering({{1, 0}});
    given([](devserver::Player& player) { player.profile().gems = 0; });
    openTasks(routes::Tasks::kDailyTab);
    tap("freshBtn");
    runFor(0.5);
    answer("ug101");
    EXPECT_TRUE(shows("Buy some in the store?"));
    EXPECT_EQ(server.count<protocol::FreshDailyTask>(), 0);
    answer("ug104");

    // One second past the default hour the refresh is free, so a player without diamonds can send
    // it and the server's refusal can be tested. The 1.1 s after it give a countdown that ticks by
    // the second time to notice.
    skip(3601);
    runFor(1.1);
    const Handle<TaskDailyItem> before = row(1);
    server.next<protocol::FreshDailyTask>({.refusal = ReturnCode::UNKNOW_ERROR});
    tap("freshBtn");
    sync();
    runFor(kRowsIn);
    EXPECT_EQ(server.count<protocol::FreshDailyTask>(), 1);
    // The same handle as before means that the row itself was kept, and not replaced by a new one
    // with the same sid.
    EXPECT_EQ(row(1), before) << "the list is not filled again";
}

/// Covers the task window, as a shortcut's window would.
class CoveringWindow : public AbstractWindow {
public:
    CoveringWindow() : AbstractWindow{"CoveringWindow", 1} {}
};

TEST_F(TaskWindowTest, ADailyRewardIsGrantedOnceAndCountdownsGoOnUnderACoveringWindow) {
    offering({{1, 1}, {101, 600}});
    openTasks(routes::Tasks::kDailyTab);
    tapAction(1);
    runFor(1);
    expectMirrorMatchesLogin(*this);

    const Handle<TaskDailyItem> running = row(101);
    ASSERT_EQ(running->state(), TaskDailyItem::State::Begin);
    openWindow<CoveringWindow>();
    // The running task has 600 s to go, so 601 is just past its end. The row has to notice this by
    // itself, since the window on top of it is never closed.
    skip(601);
    runFor(1.1);
    EXPECT_EQ(running->state(), TaskDailyItem::State::End) << "its countdown went on";
}

TEST_F(TaskWindowTest, RefreshPricesGrowByTheMinute) {
    // The price is the number of whole minutes left, with a minimum of 1: 119 s cost 1, 179 s cost
    // 2 and 3600 s cost 60. Refresh and speed-up share the rule.
    for (const auto& [seconds, price] :
         std::vector<std::pair<double, std::int64_t>>{{0, 1}, {119, 1}, {120, 2}, {179, 2}, {180, 3}, {3600, 60}}) {
        EXPECT_EQ(TaskDailyNode::refreshPrice(seconds), price) << seconds;
        EXPECT_EQ(TaskDailyItem::speedUpPrice(seconds), price) << seconds;
    }
}

TEST_F(TaskWindowTest, ARefreshWithAStartedTaskAsksFirstAndAPaidOneAlwaysAsksThePrice) {
    offering({{1, 0}, {101, 0}});
    openTasks(routes::Tasks::kDailyTab);
    tapAction(1);
    tap("freshBtn");
    runFor(0.5);
    EXPECT_TRUE(shows(Language::get("uy162")));
    answer("ug102");
    // Saying no to the first question ends the refresh before the price is asked, and nothing is
    // sent.
    EXPECT_EQ(server.count<protocol::FreshDailyTask>(), 0);

    tap("freshBtn");
    runFor(0.5);
    answer("ug101");
    EXPECT_FALSE(shows("Don't ask again")) << "no switch turns the price question off";
    answer("ug101");
    EXPECT_EQ(server.count<protocol::FreshDailyTask>(), 1);
    runFor(kRowsIn);
    // The page shows as many rows as the client's personal list holds, so old rows must be gone
    // after the refill. The alliance list adds none here.
    EXPECT_EQ(all<TaskDailyItem>().size(), TaskManager::get().dailyTask.getTasks(DailyList::Normal).size());
}

TEST_F(TaskWindowTest, AFreeRefreshIsOfferedOnceTheTimeHasCome) {
    // The refresh is due in 2 s and opening takes 1.5 of them, so the price plate is checked with
    // about half a second to spare.
    offering({{1, 0}}, 2);
    openTasks(routes::Tasks::kDailyTab);
    EXPECT_TRUE(find("needDiamondPlate")->isVisible());
    skip(3);
    runFor(1.1);
    EXPECT_FALSE(find("taskTimeFresh")->child<Node>("needDiamondPlate")->isVisible());
    tap("freshBtn");
    sync();
    EXPECT_EQ(server.count<protocol::FreshDailyTask>(), 1);
}

TEST_F(TaskWindowTest, TheDailyTabIsMarkedWhileAListWantsAttention) {
    offering({{1, 0}});
    given([](devserver::Player& player) {
        player.record().dailyTask.allianceTime = player.context().now() + 5;  // its empty list is due soon
    });
    // The task must outlast the 5 s skipped below, because a finished task would mark the tab too
    // and hide what is tested.
    ASSERT_GT(DailyTaskData.at(1).time, 10);
    const auto marked = [&] { return !findAll("tabMark2").empty(); };
    // Opened directly, since `openTasks` would run past the first poll. The checks at 0.4 s and
    // 0.6 s place that poll between them.
    WindowManager::open<TaskWindow>(routes::Tasks::kMainTab);
    runFor(0.4);
    EXPECT_FALSE(marked()) << "not before the first poll";
    runFor(0.2);
    EXPECT_TRUE(marked()) << "a personal task waits to be started";

    // Started by command and not by a tap, so that the window stays on its main tab while the
    // daily tab's mark changes.
    Command::startDailyTask(1, {});
    sync();
    runFor(0.6);
    EXPECT_FALSE(marked()) << "the personal task runs and the empty alliance list is not due";
    skip(5);
    runFor(0.6);
    EXPECT_TRUE(marked()) << "the empty alliance list may be refreshed";
}

}  // namespace
}  // namespace morvask::test
