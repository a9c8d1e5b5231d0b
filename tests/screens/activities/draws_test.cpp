/*
 * Tests the two drawing activities, the big wheel and the diamond reels, in which the server
 * decides the result and the client then plays an animation towards it. The wheel tests follow the
 * step count to the prize's cell and cover the refusals that must come before a request is sent.
 * The diamond tests compare the client's balance with the server's, because the client holds the
 * win back until the reels rest. Several checks depend on the exact moment, so sync() is used to
 * bring in a reply without letting the animation run out.
 */
#include <set>

#include "base/unit_conversion.h"
#include "devserver/activities/schedule.h"
#include "game/activities/activity_manager.h"
#include "game/activities/dynamic_requests.h"
#include "game/player/player_instance.h"
#include "game/states/daily_states.h"
#include "protocol/activities/dynamic_messages.h"
#include "screens/activities/activities_routes.h"
#include "screens/activities/draws/big_wheel_window.h"
#include "screens/activities/draws/draw_diamond_window.h"
#include "screens/activities/hub/activity_main_window.h"
#include "screens/common/popup_test.h"
#include "screens/common/routes/activities_routes.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"

namespace morvask::test {
namespace {

class DrawsTest : public PopupTest {
protected:
    DrawsTest() { bindActivityRoutes(routeTable); }

    template <class Window>
    Handle<Window> openFromHub(int sid) {
        open(routes::Activities{});
        runFor(1);
        tap("activity" + std::to_string(sid));
        sync();
        runFor(1);
        const auto windows = all<Window>();
        EXPECT_EQ(windows.size(), 1u);
        return windows.empty() ? Handle<Window>{} : windows.back();
    }

    // The level decides whether the wheel may be spun and the gems whether a paid spin is
    // possible, so tests set both together.
    void givenLevel(int level, std::int64_t gems = 5000) {
        given([=](devserver::Player& player) {
            player.profile().level = level;
            player.profile().gems = gems;
        });
    }

    // Reads the balance on the server's side, which is ahead of the client's while a win is still
    // hidden.
    std::int64_t serverGems() {
        std::int64_t gems = 0;
        change([&](devserver::Player& player) { gems = player.profile().gems; });
        return gems;
    }
};

TEST_F(DrawsTest, TheWheelStopsOnTheCellThatTheStepCountGives) {
    // Twelve cells are walked round and round, counted from 1: step 13 is one past a full turn and
    // gives cell 1, and 67 is five turns of 12 plus 7. Step 12 and step 72 must give 12, where a
    // plain remainder would give 0.
    const struct {
        int steps;
        int cell;
    } cases[] = {{1, 1}, {12, 12}, {13, 1}, {61, 1}, {67, 7}, {72, 12}};
    for (const auto& c : cases) EXPECT_EQ(BigWheelWindow::cellAtStep(c.steps), c.cell) << c.steps;
}

TEST_F(DrawsTest, TheFreeSpinRunsToTheServersPrizeWithTheControlsHeldThenShowsTheAward) {
    // With no gems at all, only a free spin can go through.
    givenLevel(15, 0);
    const auto window = openFromHub<BigWheelWindow>(100);
    screenshot("activities/big_wheel");
    expectReadsWell("the big wheel");
    // Positions go into a set, so two cells on the same spot would leave fewer than 12 entries.
    std::set<std::pair<double, double>> places;
    for (int number = 1; number <= BigWheelWindow::kCells; ++number) {
        EXPECT_TRUE(window->cell(number)->prize());
        places.insert({window->cell(number)->getPosition().x, window->cell(number)->getPosition().y});
    }
    EXPECT_EQ(places.size(), 12u) << "each cell has its own place on the ring";

    tap("wheelDraw");
    // Brings the reply in while the wheel is still turning, so the prize is known before the light
    // gets there.
    sync();
    const int prize = window->prizeId();
    ASSERT_GE(prize, 1);
    ASSERT_LE(prize, 12);
    // Neither a second spin nor the close button is open to the player while the wheel turns.
    EXPECT_FALSE(window->drawButton()->isEnabled());
    EXPECT_FALSE(window->uiTopBorder()->getCloseButton()->isEnabled());
    EXPECT_EQ(DailyStates::get().bigWheelNumState.getNum(), 1) << "the count rose with the reply";
    // The wheel makes a fixed run and then one step more for each prize number. The light ends on
    // the prize only if that run is made of whole turns: with a run of 60, prize 7 stops at step
    // 67, which is cell 7.
    runUntil("the wheel stops", [&] { return window->steps() >= BigWheelWindow::kStopAfter + prize; });
    EXPECT_EQ(window->steps(), BigWheelWindow::kStopAfter + prize);
    EXPECT_EQ(window->litCell(), prize);
    runFor(0.5);
    EXPECT_EQ(window->steps(), BigWheelWindow::kStopAfter + prize) << "no step after the stop";
    // Half a second after the stop the award is still held back, to let the player see the lit
    // cell; it comes once the show time has passed too.
    EXPECT_TRUE(all<MUIAlter_noTitle>().empty());
    runFor(BigWheelWindow::kShowSeconds);
    EXPECT_FALSE(window->spinning());
    EXPECT_TRUE(window->drawButton()->isEnabled());
    // Zero means that no cell is lit.
    EXPECT_EQ(window->litCell(), 0);
    EXPECT_EQ(all<MUIAlter_noTitle>().size(), 1u);
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::BigWheelResult>>(), 1);
    closePopups();
    EXPECT_EQ(window->drawButton()->getString(), std::to_string(window->info().getCostDiamond()))
        << "the next spin is paid";
}

TEST_F(DrawsTest, TheWheelStandsInTheMiddleOfTheWindowOnEitherScreen) {
    givenLevel(15);
    for (const PixelSize screen : {kShortScreen, kTallScreen}) {
        // Each screen size needs a fresh stage, and the window is then opened through the hub
        // again.
        startStage(screen);
        const auto window = openFromHub<BigWheelWindow>(100);
        ASSERT_TRUE(window);
        const Room room = roomAround(*window);
        EXPECT_NEAR(room.above, room.below, 1) << screen.height;
        EXPECT_GT(room.below, 0) << screen.height;
        // World boxes have y at their lower edge and grow upwards, so the speech must start below
        // the window's top edge, and the counter must lie wholly below the ring.
        EXPECT_LT(find("wheelSpeech")->getWorldBox().top(), window->uiContainer()->getWorldBox().top());
        EXPECT_LT(find("wheelCounter")->getWorldBox().top(), find("wheelRing")->getWorldBox().y);
    }
    screenshot("activities/big_wheel_tall");
}

TEST_F(DrawsTest, PrizesThatTheDetailLacksLeaveEmptyCellsAndAPrizeWithoutACellShowsWithoutASpin) {
    givenLevel(15, 0);
    BigWheelInfo& wheel = ActivityManager::get().bigWheelInfo;
    // The real detail is fetched and then trimmed, so the window can be opened on data that lacks
    // some prizes.
    auto detail = run(GetDynamicDataCommand{wheel}).reply;
    std::erase_if(detail.prizes, [](const protocol::LotteryPrize& prize) { return prize.id % 2 == 0; });
    auto window = openWindow<BigWheelWindow>(wheel, detail);
    // Only odd ids are left. A prize must land in the cell of its id: filled by list position, the
    // six that remain would sit in cells 1 to 6.
    for (int number = 1; number <= BigWheelWindow::kCells; ++number)
        EXPECT_EQ(static_cast<bool>(window->cell(number)->prize()), number % 2 == 1) << number;
    EXPECT_LT(window->cell(2)->getChildren().size(), window->cell(1)->getChildren().size())
        << "an empty cell shows only its frame";
    // The first window has to be gone before the second opens, or the tap by name could find the
    // old draw button.
    window->close();
    runFor(1);

    // With no prize in the detail, whatever the server draws has no cell.
    detail.prizes.clear();
    window = openWindow<BigWheelWindow>(wheel, detail);
    tap("wheelDraw");
    rest();
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::BigWheelResult>>(), 1);
    EXPECT_FALSE(window->spinning());
    // Without a cell to stop on the wheel does not move at all, yet the spin was made on the
    // server and its award must still be shown.
    EXPECT_EQ(window->steps(), 0);
    EXPECT_EQ(all<MUIAlter_noTitle>().size(), 1u) << "its award, at once";
    closePopups();
    EXPECT_TRUE(window->drawButton()->isEnabled());
}

TEST_F(DrawsTest, TheWheelRefusesBelowLevelFifteenAfterFiftySpinsAndWithoutTheDiamonds) {
    // One level short and with no spin made today, so the level alone stands in the way.
    givenLevel(14, 0);
    openFromHub<BigWheelWindow>(100);
    tap("wheelDraw");
    rest();
    EXPECT_TRUE(shows(Language::get("uc554")));
    closePopups();

    // Level and gems are now ample, so only the day's count of spins can refuse.
    given([](devserver::Player& player) {
        player.profile().level = 20;
        player.profile().gems = 99'999;
        player.daily().add(DailyKey::BIG_WHEEL_NUM, kBigWheelDrawsPerDay);
    });
    openFromHub<BigWheelWindow>(100);
    tap("wheelDraw");
    rest();
    EXPECT_TRUE(shows(Language::get("uc555")));
    closePopups();

    // Removing all but one of the day's spins leaves a count of 1, as 50 - 50 + 1. The free spin
    // is therefore used, the limit is far off, and the next spin needs gems that are not there.
    given([](devserver::Player& player) {
        player.profile().gems = 0;
        player.daily().add(DailyKey::BIG_WHEEL_NUM, -kBigWheelDrawsPerDay + 1);
    });
    openFromHub<BigWheelWindow>(100);
    tap("wheelDraw");
    rest();
    EXPECT_TRUE(shows("are not enough"));
    closePopups();
    // All three refusals were given before anything was sent.
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::BigWheelResult>>(), 0);
}

TEST_F(DrawsTest, AWheelClosesWithItsOwnRecordEvenInTheMiddleOfASpin) {
    givenLevel(20);
    const auto window = openFromHub<BigWheelWindow>(100);
    tap("wheelDraw");
    sync();
    // The case is worth testing only while the wheel turns, so the test stops here if it does not.
    ASSERT_TRUE(window->spinning());
    onServer([](devserver::Context world) { devserver::closeActivity(world, 100); });
    sync();
    runFor(1);
    EXPECT_TRUE(all<BigWheelWindow>().empty());
    // Only the wheel's window closes; the hub beneath it stays.
    EXPECT_EQ(all<ActivityMainWindow>().size(), 1u);
}

TEST_F(DrawsTest, TheReelsStopRightToLeftOnTheWinAndOnlyThenSetTheDiamonds) {
    const auto window = openFromHub<DrawDiamondWindow>(101);
    screenshot("activities/draw_diamond");
    expectReadsWell("the diamond draw");
    const std::int64_t before = PlayerInstance::get().getDiamond();
    // What the server will hold once the price is taken and before the win is added. With 5000
    // gems and a price of 50 this is 4950, so a final balance of 17,295 means that 12,345 was won.
    const std::int64_t paid = serverGems() - window->needGems();
    tap("diamondDraw");
    // Waits in small steps for the reels to start instead of a fixed time, since the durations
    // below are measured from this moment.
    runUntil("the reply", [&] { return window->turning(); });
    const auto started = clock.now();
    EXPECT_EQ(PlayerInstance::get().getDiamond(), before) << "the win stays hidden while the reels turn";
    for (int number = DrawDiamondWindow::kReels; number >= 1; --number) {
        runUntil("a reel rests", [&] { return !window->reel(number)->turning(); });
        for (int left = 1; left < number; ++left) EXPECT_TRUE(window->reel(left)->turning()) << "right to left";
        // A reel of T steps moves T - 2 times, 0.06 s each: 1.68 s for the fifth, 4.08 s for the first.
        const double seconds = DigitalItem::kStepSeconds * (70 - 10 * (number - 1) - 2);
        // The clock counts milliseconds. The tolerance of 0.04 s is shorter than one step of 0.06
        // s, so a reel that moves one step too many or too few fails.
        EXPECT_NEAR(static_cast<double>(clock.now() - started) / 1000, seconds, 0.04) << number;
    }
    EXPECT_FALSE(window->turning());
    const std::int64_t after = serverGems();
    EXPECT_EQ(PlayerInstance::get().getDiamond(), after);
    EXPECT_TRUE(window->drawButton()->isEnabled());
    // Reel 1 is the leftmost and highest digit. The text may start with zeros, which stoll drops:
    // "00007" is read as 7.
    std::string shown;
    for (int number = 1; number <= DrawDiamondWindow::kReels; ++number)
        shown += std::to_string(window->reel(number)->digit());
    EXPECT_EQ(std::stoll(shown), after - paid) << shown;
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::DrawDiamondResult>>(), 1);
}

TEST_F(DrawsTest, AWinIsNotLostWhenTheWindowGoesBeforeTheReelsStopOrBeforeTheReply) {
    auto window = openFromHub<DrawDiamondWindow>(101);
    tap("diamondDraw");
    sync();
    ASSERT_TRUE(window->turning());
    // The reply has come but the balance is not set yet; closing the window must do what the last
    // reel would have done.
    window->close();
    runFor(1);
    EXPECT_EQ(PlayerInstance::get().getDiamond(), serverGems());

    given([](devserver::Player& player) { player.profile().gems = 5000; });
    window = openFromHub<DrawDiamondWindow>(101);
    // The window closes after about 0.3 s and the reply comes after 2 s, so the win arrives with
    // no window to show it. The 3 s run below leaves room for that.
    server.next<protocol::JoinDynamic<protocol::DrawDiamondResult>>({.delaySeconds = 2});
    tap("diamondDraw");
    runFor(0.3);
    window->close();
    runFor(3);
    EXPECT_EQ(PlayerInstance::get().getDiamond(), serverGems());
}

TEST_F(DrawsTest, TheDigitsOfAWinArePadded) {
    const struct {
        std::int64_t won;
        std::array<int, 5> digits;
    } cases[] = {{7, {0, 0, 0, 0, 7}}, {12'345, {1, 2, 3, 4, 5}}};
    // The reels need five digits whatever the win, so 7 must come out as four zeros and a 7.
    for (const auto& c : cases) EXPECT_EQ(UnitConversion::getEveryBit(c.won), c.digits) << c.won;
}

}  // namespace
}  // namespace morvask::test
