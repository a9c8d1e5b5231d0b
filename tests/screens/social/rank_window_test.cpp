/*
 * Opens the rank window and checks how pages of a board reach its list: through the row that loads
 * more, a pull past the end or a repeated command. A request travels as a SendRank, which the test
 * server counts and can refuse or delay; what it answers goes into RankManager's box for the board
 * kind, and a refresh event lets the list take it up. Rows in sight then tick in one by one, so
 * the tests sync for the answer and run the clock on before they count rows.
 */
#include "screens/social/rank/rank_window.h"
#include "game/rank/rank_manager.h"
#include "screens/social/social_routes.h"
#include "support/screen_test.h"
#include "support/windows.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask::test {
namespace {

class RankWindowTest : public ScreenTest {
protected:
    RankWindowTest() { bindSocialRoutes(routeTable); }

    /// As the bottom bar does: the first page of power, then the window.
    void openOn(int tab) {
        // This request counts too: SendRank stands at 1 once a board is open, so the first further
        // page brings it to 2.
        run(SendRankCommand{{BoardKind::Fight, 1}});
        openWindow<RankWindow>(tab);
        // Rows in sight come a tenth of a second apart, so the list is complete only after a
        // while; a count taken at once would fall short.
        runFor(3);
    }

    /// The rows of the board on show, as its list holds them.
    std::size_t rows() const { return dynamic_cast<RankBoardView&>(*find("rankList1")).list()->getDataList().size(); }
};

TEST_F(RankWindowTest, PagesComeTwentyAtATimeUnderTheOwnLine) {
    openOn(1);
    screenshot("social/rank_power");
    // The own line, places 1 to 20, and the row that loads more.
    ASSERT_EQ(rows(), 22U);
    EXPECT_TRUE(find("rank1")->child<Node>("rankMedal"));
    EXPECT_TRUE(findAll("rank21").empty());
    // The row that loads more lies below the view, so the list has to jump there before it can be
    // tapped.
    dynamic_cast<RankBoardView&>(*find("rankList1")).list()->jumpToEnd();
    runFor(0.1);
    tap("rankLoadMore");
    sync();
    runFor(3);
    // The own line, places 1 to 40 and again one row that loads more: 1 + 40 + 1.
    EXPECT_EQ(rows(), 42U);
    const auto& listed = dynamic_cast<RankBoardView&>(*find("rankList1")).list()->getDataList();
    // The own line holds index 0, so an index equals its place. Index 21 held the loading row
    // before, and the new page has to take its spot.
    EXPECT_EQ(listed[21].place, 21);
    EXPECT_TRUE(listed.back().loadMore) << "one row loads more, at the end";
    EXPECT_EQ(std::ranges::count_if(listed, [](const RankItem::Entry& row) { return bool(row.loadMore); }), 1);
    // A page that comes again shows no place twice.
    run(SendRankCommand{{BoardKind::Fight, 21}});
    runFor(3);
    EXPECT_EQ(rows(), 42U);
}

TEST_F(RankWindowTest, ABoardLongerThanItShowsEndsAtItsLastPlaceWithNothingToLoad) {
    crowdTheBoards(*this);
    openOn(1);
    const auto list = dynamic_cast<RankBoardView&>(*find("rankList1")).list();
    // The loop below relies on this reference following the list as pages come in.
    const auto& listed = list->getDataList();
    // The bound of 20 turns ends the test if the list never stops offering more, and the check for
    // empty guards back().
    for (int asked = 1; !listed.empty() && listed.back().loadMore && asked <= 20; ++asked) {
        list->jumpToEnd();
        runFor(0.1);
        tap("rankLoadMore");
        sync();
        runFor(2);
    }
    ASSERT_EQ(rows(), 1U + kMostBoardRows) << "the own line and every place the board shows";
    EXPECT_EQ(listed.back().place, kMostBoardRows);
    EXPECT_FALSE(listed.back().loadMore);
    // The page that openOn asked for is one of these.
    EXPECT_EQ(server.count<protocol::SendRank>(), kMostBoardRows / protocol::kBoardPageSize);
    // On a board with more to load, a pull this far past the end would ask for the next page.
    drag("rankList1", {0, 40000});
    sync();
    EXPECT_EQ(server.count<protocol::SendRank>(), kMostBoardRows / protocol::kBoardPageSize)
        << "no page starts beyond the byte";
}

// Switches the logging of controls on for the length of one test; the destructor switches it off,
// so that the setting does not outlast the test.
class LoggedRankWindowTest : public RankWindowTest {
protected:
    LoggedRankWindowTest() { setLogsControls(true); }
    ~LoggedRankWindowTest() override { setLogsControls(false); }
};

TEST_F(LoggedRankWindowTest, AWaitForRestLastsUntilTheBoardsRowsAreIn) {
    // Not through openOn, whose three seconds would let the rows in and leave waitForRest nothing
    // to prove.
    run(SendRankCommand{{BoardKind::Fight, 1}});
    openWindow<RankWindow>(1);
    waitForRest();
    EXPECT_EQ(rows(), 22U) << "the own line, places 1 to 20 and the row that loads more";
    EXPECT_EQ(find("rank8")->getOpacity(), 255) << "the rows in sight have faded in";
}

TEST_F(RankWindowTest, RowsInSightTickInAndThoseBeyondComeAtOnce) {
    // Opened without openOn, since the ticks under test would be over after its three seconds.
    run(SendRankCommand{{BoardKind::Fight, 1}});
    openWindow<RankWindow>(1);
    const auto list = [this] { return dynamic_cast<RankBoardView&>(*find("rankList1")).list(); };
    // How many rows stand at the start is left open; the next count is taken relative to it.
    const std::size_t early = rows();
    ASSERT_GE(early, 1U);
    runFor(0.1);
    ASSERT_EQ(rows(), early + 1) << "a row every tenth of a second while they are in sight";
    // With early + 1 rows in the list, the newest has the index early.
    EXPECT_LT(list()->rowAt(static_cast<int>(early))->getOpacity(), 255) << "the newest row fades in";
    // The clock has run 1.7 seconds, enough for about 17 ticks. From fewer than five rows at the
    // start, ticks alone could not reach 22.
    runFor(1.6);
    ASSERT_EQ(rows(), 22U) << "the rows below the view came at once";
    const auto& listed = list()->getDataList();
    for (int place = 1; place <= 20; ++place) EXPECT_EQ(listed[place].place, place);
    EXPECT_TRUE(listed.back().loadMore);
    // Scrolled down, the rows that came at once show whole.
    list()->jumpToEnd();
    runFor(0.1);
    EXPECT_EQ(find("rank20")->getOpacity(), 255);
}

TEST_F(RankWindowTest, APullPastTheEndAsksAgainAfterARefusedPage) {
    openOn(1);
    // Only the next request is refused, so the second pull gets its page.
    server.next<protocol::SendRank>({.refusal = ReturnCode::UNKNOW_ERROR});
    const auto pull = [this] {
        drag("rankList1", {0, 4000});
        sync();
        runFor(3);
    };
    pull();
    EXPECT_EQ(server.count<protocol::SendRank>(), 2);
    EXPECT_EQ(rows(), 22U);
    pull();
    EXPECT_EQ(server.count<protocol::SendRank>(), 3) << "the refusal ended the wait";
    EXPECT_EQ(rows(), 42U);
}

TEST_F(RankWindowTest, AFingerThatCameBackWhileRowsCameInAsksAgainWhenItPullsOnce) {
    openOn(1);
    const auto list = dynamic_cast<RankBoardView&>(*find("rankList1")).list();
    list->jumpToEnd();
    runFor(0.1);
    const Vec2 from = list->getWorldBox().centre();
    // The refusal leaves page two unloaded, so the later pull still has something to ask for.
    server.next<protocol::SendRank>({.refusal = ReturnCode::UNKNOW_ERROR});
    press(from);
    // Forty steps of 3 drag the list 120 past its end, and the finger stays down, so the request
    // has to go out before any release.
    for (int step = 1; step <= 40; ++step) moveTo(from + Vec2{0, 3.0 * step});
    sync();
    ASSERT_EQ(server.count<protocol::SendRank>(), 2);
    // A late page of places on show adds nothing, yet its rows tick through while the finger comes back.
    RankManager::get().boxOf(BoardKind::Fight).decode({.rows = {{.name = "Late"}}, .more = true}, 1);
    RankManager::get().dispatchEvent(RankManager::refreshEventOf(BoardKind::Fight));
    moveTo(from);
    runFor(0.5);
    // The late page held only place 1, which was on show already, so the count stays.
    ASSERT_EQ(rows(), 22U);
    // The same finger pulls again, quickly.
    moveTo(from + Vec2{0, 60});
    release();
    sync();
    runFor(3);
    EXPECT_EQ(server.count<protocol::SendRank>(), 3);
    EXPECT_EQ(rows(), 42U);
}

TEST_F(RankWindowTest, ATapAsksForTheNextPageWhileAPulledOneIsLate) {
    openOn(1);
    server.next<protocol::SendRank>({.delaySeconds = 30});
    drag("rankList1", {0, 4000});
    runFor(16);  // the input mask has lifted, and the pulled page is still on its way
    dynamic_cast<RankBoardView&>(*find("rankList1")).list()->jumpToEnd();
    runFor(0.1);
    tap("rankLoadMore");
    sync();
    // One from openOn, one from the pull and one from the tap, which did not wait for the late
    // page.
    EXPECT_EQ(server.count<protocol::SendRank>(), 3);
    // Together with the 16 seconds above this passes the delay of 30, so both copies of the page
    // have arrived.
    runFor(15);
    sync();
    runFor(3);
    EXPECT_EQ(rows(), 42U) << "the page that came twice shows its places once";
}

TEST_F(RankWindowTest, TheHonourTabAsksItsFirstPageAgainAfterARefusal) {
    openOn(1);
    // The power page is in already, so the refusal meets the first page of the honour tab.
    server.next<protocol::SendRank>({.refusal = ReturnCode::UNKNOW_ERROR});
    tap("Honour");
    sync();
    EXPECT_TRUE(findAll("rankList3").empty());
    // Leaving the tab and coming back is what asks again.
    tap("Power");
    runFor(0.2);
    tap("Honour");
    sync();
    runFor(3);
    screenshot("social/rank_honour");
    EXPECT_TRUE(find("rankList3"));
    EXPECT_EQ(textOf("rankLevelHeader"), "Military rank");
    // Power, the refused honour page and its repeat; going back to Power asked for nothing.
    EXPECT_EQ(server.count<protocol::SendRank>(), 3);
}

TEST_F(RankWindowTest, ClosingStartsEveryBoardAtItsFirstPageAgain) {
    openOn(3);
    WindowManager::getCurrentWindow()->close();
    runFor(0.5);
    for (const BoardKind kind : {BoardKind::Fight, BoardKind::CheckPoint, BoardKind::Achieve}) {
        // The reset belongs to closing: openOn asks for its page before the window opens, so a
        // reset on opening could wipe rows that have just come.
        EXPECT_EQ(RankManager::get().boxOf(kind).startPos, 1);
        EXPECT_TRUE(RankManager::get().boxOf(kind).infosQueue.empty());
    }
}

}  // namespace
}  // namespace morvask::test
