/*
 * Loads ranking boards page by page into a RankBox and checks their order, numbering and end. The
 * first test asks the development server for real pages, starting each request at the box's
 * startPos until more turns false. The others feed pages straight to decode() to reach the limits.
 */
#include "game/rank/rank_manager.h"
#include "support/game_test.h"

namespace morvask::test {
namespace {

using RankTest = GameTest;

TEST_F(RankTest, EachBoardPagesToItsEndInOrder) {
    RankManager& boards = RankManager::get();
    for (const BoardKind kind : {BoardKind::Fight, BoardKind::CheckPoint, BoardKind::Achieve}) {
        const RankBox& box = boards.boxOf(kind);
        hear(boards, RankManager::refreshEventOf(kind));
        ASSERT_TRUE(box.infosQueue.empty());
        do {
            ASSERT_EQ(run(SendRankCommand{{kind, box.startPos}}).state, ReturnCode::SUCCESS);
        } while (box.more);

        const std::vector<RankInfo>& rows = box.infosQueue;
        ASSERT_GT(rows.size(), 40U);
        // One refresh event is due for each page of 20, and the division rounds up: 41 rows give
        // 60 / 20 = 3.
        EXPECT_EQ(takeHeard().size(), (rows.size() + 19) / 20);
        EXPECT_GT(rows[40].rankValue, 0);
        EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &RankInfo::rankValue));
        // Ranks count from 1, so the last row's rank equals the number of rows and the player's
        // own row is at selfRank - 1.
        EXPECT_EQ(rows.back().selfRank, std::ssize(rows));
        EXPECT_EQ(rows.at(box.selfRank - 1).id, PlayerId{playerId()});
    }
    // Position 0 lies before the first row and is refused.
    EXPECT_EQ(run(SendRankCommand{{BoardKind::Fight, 0}}).state, ReturnCode::UNKNOW_ERROR);
}

TEST(RankBox, AFullBoardIsThirteenPagesOfTwentyWhateverTheServerHoldsBeyond) {
    protocol::BoardPage page{.more = true};
    page.rows.resize(protocol::kBoardPageSize);
    RankBox box;
    int pages = 0;
    do {
        // The same page always claims that more follows, so the box itself must stop, at 260 / 20
        // = 13 pages. The bound of 100 keeps a failure from looping forever.
        box.decode(page, box.startPos);
        ++pages;
    } while (box.more && pages < 100);
    EXPECT_EQ(pages, 13);
    EXPECT_EQ(kMostBoardRows, 260);
    ASSERT_EQ(std::ssize(box.infosQueue), kMostBoardRows);
    EXPECT_EQ(box.infosQueue.back().selfRank, kMostBoardRows);
}

TEST(RankBox, NumbersFromTheSentPositionAndStopsBeforeItsByteOverflows) {
    const protocol::BoardPage page{.rows = {{}, {}}, .more = true};
    RankBox box;
    box.decode(page, 1);
    // Decoding position 1 again replaces the rows instead of appending, so the last rank is 2 and
    // not 4. The next start is 1 + 20 = 21 although the page held only two rows.
    box.decode(page, 1);
    EXPECT_EQ(box.infosQueue.back().selfRank, 2);
    EXPECT_EQ(box.startPos, 21);
    // After 221 the next start is 241, which fits in a byte. After 241 it would be 261, above 255,
    // so the box ends there whatever the page says.
    box.decode(page, 221);
    EXPECT_TRUE(box.more);
    box.decode(page, 241);
    EXPECT_FALSE(box.more);
}

}  // namespace
}  // namespace morvask::test
