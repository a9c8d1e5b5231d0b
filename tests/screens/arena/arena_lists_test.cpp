/*
 * Checks the arena's three lists: fight records with their reports and replays, the points shop,
 * and the ranking with its pages. Some tests feed arena() directly through its decode methods to
 * get exact rows, while others fight or ask through the dev server and then count requests, which
 * tells a held answer from a fetched one. Rows are added over time, so a test lets the clock run
 * before it counts them.
 */
#include "base/event_types.h"
#include "game/battle/fight_player.h"
#include "game/player/user_info.h"
#include "game/props/props_info_mgr.h"
#include "net/request_layer.h"
#include "screens/arena/arena_texts.h"
#include "screens/arena/fight_record/fight_record_list_window.h"
#include "screens/arena/integral_shop/integral_shop_window.h"
#include "screens/arena/rank/arena_rank_view.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_texts.h"
#include "ui/windows/window_manager.h"

#include "arena_screen_test.h"
#include "support/peer.h"

namespace morvask::test {
namespace {

namespace keys = texts::arena;
using protocol::ArenaFightMailInfo;
using protocol::FightMailInfo;

// Seconds until a list has all its rows. Counting sooner gives too few: the shop shows one to
// three of its 11 rows after a quarter of a second.
constexpr double kAllRowsIn = 2;

class ArenaListsTest : public ArenaScreenTest {
protected:
    // The two old ranks are fixed at 40 for the attacker and 33 for the defender, so a won attack
    // moves the winner by 40 - 33 = 7 places. A test varies just the time, the result and the
    // name.
    static ArenaFightMailInfo record(std::int64_t id, std::int64_t time, int result, std::string title = "Rook") {
        ArenaFightMailInfo record;
        record.id = id;
        record.time = time;
        record.result = result;
        record.title = std::move(title);
        record.attackOldRank = 40;
        record.defenceOldRank = 33;
        return record;
    }
    // Ids from top to bottom as found, unsorted, so the result also tells the order of the list.
    std::vector<std::int64_t> shownRecords() const {
        std::vector<std::int64_t> ids;
        for (const auto& row : all<FightRecordItem>()) ids.push_back(row->getRecordId());
        return ids;
    }
    int placesShown() const { return static_cast<int>(all<ArenaRankItem>().size()); }
};

TEST_F(ArenaListsTest, RecordsSayWhoFoughtWhomAndHowTheRankMovedNewestFirst) {
    // The times are out of step with the ids: sorted from 600 down to 100 they give 6, 5, 2, 3, 4,
    // 1. Neither id order nor the order of arrival would pass.
    arena().decodeFightRecordList(
        {record(1, 100, FightMailInfo::kAttackWon), record(2, 400, FightMailInfo::kAttackLost, "<b>Rook</b>"),
         record(3, 300, FightMailInfo::kDefenceWon), record(4, 200, FightMailInfo::kDefenceLost), record(5, 500, 0),
         record(6, 600, FightMailInfo::kAttackInvalid)});
    WindowManager::open<FightRecordListWindow>();
    settle();
    screenshot("arena/records");
    EXPECT_EQ(shownRecords(), (std::vector<std::int64_t>{6, 5, 2, 3, 4, 1}));

    // The rank moves when the attacker wins: up 7 for the player who attacked (record 1), down 7
    // for the player who was beaten (record 4). The other two known outcomes show a dash. Results
    // 0 and kAttackInvalid leave title and rank change blank, yet the row stays and keeps its
    // date. The tags in record 2 must come out as plain letters.
    const std::vector<std::tuple<std::int64_t, std::string, std::string>> rows{{1, "You beat Rook", "↑7"},
                                                                               {2, "You lost to <b>Rook</b>", "—"},
                                                                               {3, "You held off Rook", "—"},
                                                                               {4, "Rook beat you", "↓7"},
                                                                               {5, "", ""},
                                                                               {6, "", ""}};
    for (const auto& [id, title, rank] : rows) {
        const auto row = find("record" + std::to_string(id));
        EXPECT_EQ(textOf(row->child("title")), title) << id;
        EXPECT_EQ(textOf(row->child("rankChange")), rank) << id;
        EXPECT_FALSE(textOf(row->child("date")).empty()) << id;
    }
    EXPECT_TRUE(says(keys::kSeeReport));
}

TEST_F(ArenaListsTest, AReportIsFetchedOnceAndReadAfterAFightWithAnotherPlayer) {
    Peer other{*this, server, "other"};
    other.call(protocol::SaveArenaTeam{fullSquad(1, 3)});
    givenOnLadder();
    // Fights and fetches the records by command, without the arena window, so the list window
    // opens on data already held.
    run(ChallengeCommand{{other.record.profile.id}});
    run(GetChallengeRecordListCommand{});
    WindowManager::open<FightRecordListWindow>();
    settle();
    ASSERT_EQ(shownRecords().size(), 1U);
    const auto row = find<FightRecordItem>("record" + std::to_string(shownRecords()[0]));
    EXPECT_EQ(textOf(row->child("title")), "You beat " + other.record.profile.name);

    choose(row);
    EXPECT_EQ(topWindow(), "FightReportWindow");
    EXPECT_EQ(server.count<protocol::GetChallengeFightReport>(), 1);
    // Opening the report marks the held record as read.
    EXPECT_TRUE(arena().getFightRecordList()->begin()->second.isRead);
    WindowManager::close(WindowManager::getCurrentWindow());
    settle();
    // The list window stayed open below the report, so the same row can be tapped again. This time
    // the report comes from the client's copy, and the request count stays at one.
    choose(row);
    EXPECT_EQ(topWindow(), "FightReportWindow");
    EXPECT_EQ(server.count<protocol::GetChallengeFightReport>(), 1) << "the report is held";

    // Deleted from its report, the record leaves the list.
    choose("btnDeleteMail");
    choose("uiConfirmButton");
    sync();
    settle();
    EXPECT_EQ(topWindow(), "FightRecordListWindow");
    EXPECT_TRUE(shownRecords().empty());
}

TEST_F(ArenaListsTest, AReportWhoseRecordIsNotHeldOpensNothingAndSaysSo) {
    Peer other{*this, server, "other"};
    other.call(protocol::SaveArenaTeam{fullSquad(1, 3)});
    givenOnLadder();
    run(ChallengeCommand{{other.record.profile.id}});
    run(GetChallengeRecordListCommand{});
    const std::int64_t id = arena().getFightRecordList().value().begin()->first;

    // A record that the list never held has no report to ask for.
    open(routes::ArenaReport{id + 1});
    runFor(0.3);
    EXPECT_TRUE(says(texts::social::kArenaReportGone));
    EXPECT_EQ(server.count<protocol::GetChallengeFightReport>(), 0);
    // The first notice has to fade before the second half, or the same text, still on screen,
    // would satisfy the later check.
    runFor(2);
    ASSERT_FALSE(says(texts::social::kArenaReportGone));

    // The record leaves the list while its report is on its way.
    server.next<protocol::GetChallengeFightReport>({.delaySeconds = 2});
    open(routes::ArenaReport{id});
    runFor(0.5);
    // Half a second in, the answer is still due in about a second and a half, so the record is
    // gone before it arrives.
    arena().clearFightRecord(id);
    // Reports are held apart from the records: the answer is stored even though its record has
    // been cleared. The window must go by the record and stay shut.
    runUntil("the report's answer", [id] { return arena().getFightReport(id) != nullptr; });
    runFor(0.3);
    screenshot("arena/report_gone");
    EXPECT_TRUE(says(texts::social::kArenaReportGone));
    EXPECT_EQ(server.count<protocol::GetChallengeFightReport>(), 1);
    EXPECT_TRUE(all<FightReportWindow>().empty());
}

TEST_F(ArenaListsTest, ARecordsReplayEndsAsTheFightFirstShowed) {
    givenOnLadder();
    std::vector<EndData> ends;
    // Collects the outcome each time a fight scene is left. The event may carry no outcome, and
    // such a quit is skipped, so ends[0] is the fight and ends[1] its replay.
    CommonBroadcast::get().addEventListener(EVENT_FIGHT_SCENE_QUIT, this, [&](const std::optional<EndData>& end) {
        if (end) ends.push_back(*end);
    });
    openArena();
    choose(findAll("challenge").at(0));
    waitForCoverToLift();
    waitForResult();
    ASSERT_FALSE(all<FightResultPanel>().empty());
    const std::string firstShowing = textOf(all<FightResultPanel>().front());
    leaveBy(kOutside);
    settle();

    choose("records");
    ASSERT_EQ(all<FightRecordItem>().size(), 1U);
    choose(all<FightRecordItem>().front());
    ASSERT_EQ(topWindow(), "FightReportWindow");
    // Taken after the fight has paid its award, so any change from here on would come from the
    // replay.
    const std::int64_t points = arena().getIntegral();
    tap("btnPlay");
    waitForCoverToLift();
    waitForResult();
    ASSERT_FALSE(all<FightResultPanel>().empty());
    // The same outcome and fleets, without the award that only the fight itself gave.
    const std::string replay = textOf(all<FightResultPanel>().front());
    EXPECT_THAT(replay, testing::HasSubstr("Defender"));
    // The award stands at the front of the first panel's text. The replay's text must therefore be
    // the tail of it, and shorter.
    EXPECT_THAT(firstShowing, testing::EndsWith(replay));
    EXPECT_NE(firstShowing, replay);
    EXPECT_EQ(arena().getIntegral(), points);
    leaveBy(kOutside);
    settle();
    // The handler writes to the local vector ends, so it is taken off once both quits have been
    // recorded.
    CommonBroadcast::get().removeEventListenersOf(this);

    EXPECT_EQ(topWindow(), "FightReportWindow");
    ASSERT_EQ(ends.size(), 2U);
    EXPECT_EQ(ends[1].isWinner, ends[0].isWinner);
    // Reduces a camp to its pairs of aircraft and count in slot order, which can be compared with
    // ==.
    const auto squadOf = [](const protocol::BattleCamp& camp) {
        std::vector<std::pair<int, int>> slots;
        for (const auto& slot : camp.aircrafts) slots.emplace_back(slot.sid, slot.count);
        return slots;
    };
    EXPECT_EQ(squadOf(ends[1].camps.camp1), squadOf(ends[0].camps.camp1));
    EXPECT_EQ(squadOf(ends[1].camps.camp2), squadOf(ends[0].camps.camp2));
    EXPECT_EQ(ends[1].camps.camp2.name, ends[0].camps.camp2.name);
}

TEST_F(ArenaListsTest, TheShopLocksWhatTheRankDoesNotReachAndExchangesWhatThePointsPay) {
    givenOnLadder([](devserver::Player& player) { player.city().arenaIntegral = 250; });
    openArena();
    tap("exchange");
    runFor(0.25);
    ASSERT_EQ(topWindow(), "IntegralShopWindow");
    EXPECT_THAT(all<IntegralShopItem>().size(), testing::AllOf(testing::Ge(1U), testing::Le(3U)))
        << "the rows in sight come one by one";
    runFor(kAllRowsIn);
    EXPECT_EQ(all<IntegralShopItem>().size(), 11U);
    screenshot("arena/shop");
    EXPECT_EQ(textOf("points"), "Arena Points: 250");
    // Ranked 121st: every limited offer is locked, and says how far up it opens.
    for (const protocol::IntegralExchangeInfo& goods : arena().getIntegralExchangeList().value()) {
        const auto row = find("goods" + std::to_string(goods.id));
        Node* const lock = row->findChild("locked");
        // A rankLimit of 0 means that the offer is open to all. Rank 121 lies beyond each limit in
        // the list, so here having a limit and being locked come to the same: 6 locked offers and
        // 5 open ones.
        EXPECT_EQ(lock != nullptr, goods.rankLimit != 0) << goods.id;
        if (lock) {
            EXPECT_EQ(textOf(Handle<Node>{lock}), fmt::format("Reach the top {} to unlock", goods.rankLimit))
                << goods.id;
        }
    }
    EXPECT_EQ(arena().getIntegralExchangeList()->size(), 11U);
    EXPECT_EQ(findAll("locked").size(), 6U);

    choose(find("goods5")->child("exchange"));
    EXPECT_EQ(feedback.toasts.size(), 0U);
    EXPECT_TRUE(says(keys::kExchanged));
    // The offer took all 250 points, so goods1 can no longer be paid for and turns grey.
    EXPECT_EQ(textOf("points"), "Arena Points: 0");
    EXPECT_TRUE(find("goods1")->child("exchange")->getIsGray());
    runFor(1);
    choose(find("goods1")->child("exchange"));
    EXPECT_TRUE(says(keys::kTooFewPoints));
    // The second tap was answered on the client: the server saw the one exchange that could be
    // paid.
    EXPECT_EQ(server.count<protocol::ExchangeArenaGoods>(), 1);
}

TEST_F(ArenaListsTest, ARankLimitAdmitsTheRanksUpToItAndAPlayerWithoutAPlace) {
    // The limit itself is included: rank 10 passes a limit of 10, rank 11 doesn't. Own rank 0
    // stands for a player without a place, who is let in, and limit 0 locks no one, not even rank
    // 500.
    const struct {
        int ownRank;
        int rankLimit;
        bool isLocked;
    } cases[]{{11, 10, true}, {10, 10, false}, {1, 10, false}, {0, 10, false}, {500, 0, false}};
    for (const auto& [ownRank, rankLimit, isLocked] : cases) {
        protocol::ArenaBaseInfo info;
        info.rankList.push_back({1, PlayerId{99}, 40, "Ace"});
        // The own rank is found by player id in the list. Without this entry getRank() gives 0,
        // although another player is listed.
        if (ownRank > 0) info.rankList.push_back({ownRank, UserInfo::get().id, 20, "me"});
        arena().decodeBaseInfo(info);
        EXPECT_EQ(arena().getRank(), ownRank);
        // isRankLocked() takes only the offer and compares it with the rank that arena() holds, so
        // the base info has to be decoded first.
        const protocol::IntegralExchangeInfo goods{.id = 1, .propSid = 201, .propCount = 1, .rankLimit = rankLimit};
        EXPECT_EQ(IntegralShopItem::isRankLocked(goods), isLocked) << ownRank << " against " << rankLimit;
    }
}

TEST_F(ArenaListsTest, TheRankingLoadsPageByPageUpToAHundredWithMedalsOnTop) {
    givenOnLadder();
    openArena(routes::Arena::kRankingTab);
    runFor(kAllRowsIn + 1);
    screenshot("arena/ranking");
    // A page brings 21 places. Four more would make 105, so the fifth is cut to 16 places: 84 + 16
    // = 100.
    EXPECT_EQ(placesShown(), 21);
    EXPECT_FALSE(find("place1")->child("rank")->isVisible());
    EXPECT_EQ(textOf(find("place4")->child("rank")), "4");
    EXPECT_TRUE(find("loadMore"));

    for (int page = 2; page <= 5; ++page) {
        choose("loadMore");
        tap("loadMore");  // while the page's rows are still coming: nothing
        runFor(kAllRowsIn + 1);
    }
    // One request for the opening page and one for each of the four rounds; the second tap in each
    // round added none.
    EXPECT_EQ(server.count<protocol::GetArenaRankList>(), 5);
    EXPECT_EQ(placesShown(), 100) << "the fifth page asks up to 100";
    EXPECT_TRUE(findAll("loadMore").empty());
    const auto& ranks = arena().getRankInfo()->rankList;
    EXPECT_EQ(ranks.back().rank, 100);
}

TEST_F(ArenaListsTest, ARankingPageThatCameWhileAwayIsAddedOnTheNextShow) {
    givenOnLadder();
    openArena(routes::Arena::kRankingTab);
    runFor(kAllRowsIn + 1);
    choose("loadMore");
    // Leaves the tab straight after asking, so that the page arrives while the ranking is out of
    // sight.
    tap("Squad");
    runFor(kAllRowsIn + 1);
    choose("Ranking");
    runFor(kAllRowsIn + 1);
    // Both pages are there, 21 + 21, and none was lost or added twice.
    EXPECT_EQ(placesShown(), 42);
    EXPECT_EQ(all<ArenaRankItem>().back()->getData().rank, 42) << "in place order";
}

TEST_F(ArenaListsTest, ALoginStartsTheRankingAgainFromTheTopAndAsksForTheOpponents) {
    givenOnLadder();
    openArena(routes::Arena::kRankingTab);
    runFor(kAllRowsIn + 1);
    choose("loadMore");
    runFor(kAllRowsIn + 1);
    ASSERT_EQ(placesShown(), 42);
    const int asked = server.count<protocol::GetArenaInfo>();

    login();
    runFor(kAllRowsIn + 1);
    // The login drops the second page: the list goes back from 42 places to the first 21.
    EXPECT_EQ(placesShown(), 21);
    EXPECT_EQ(all<ArenaRankItem>().front()->getData().rank, 1);
    EXPECT_EQ(server.count<protocol::GetArenaInfo>(), asked + 1);
    EXPECT_TRUE(arena().getBaseInfo().has_value());
}

TEST_F(ArenaListsTest, ARefusedOrUnansweredPageLetsTheNextTapAskAgain) {
    givenOnLadder();
    openArena(routes::Arena::kRankingTab);
    runFor(kAllRowsIn + 1);
    // The wait differs by fault: a refusal is answered at once, while a dropped request holds the
    // lane until it gives up, so that case runs one second past kGiveUpSeconds.
    const struct {
        devserver::Fault fault;
        double wait;
    } cases[]{{{.refusal = ReturnCode::UNKNOW_ERROR}, 1}, {{.drop = true}, RequestLane::kGiveUpSeconds + 1}};
    // Both expected numbers carry over from case to case: shown goes 21, 42, 63, and asked rises
    // by two per case, once for the failed request and once for the tap that succeeds.
    int shown = 21;
    int asked = server.count<protocol::GetArenaRankList>();
    for (const auto& [fault, wait] : cases) {
        SCOPED_TRACE(fault.drop ? "unanswered" : "refused");
        server.next<protocol::GetArenaRankList>(fault);
        choose("loadMore");
        if (fault.refusal) {
            EXPECT_TRUE(shows(ErrorCode::getErrInfo(*fault.refusal)));
        } else {
            choose("loadMore");  // while the page is still asked for: nothing
        }
        runFor(wait);
        // A mask left up after the failure would block the next tap.
        EXPECT_FALSE(RequestLayer::get().isMasked());
        EXPECT_EQ(placesShown(), shown);
        EXPECT_EQ(server.count<protocol::GetArenaRankList>(), ++asked) << "nothing is asked again by itself";
        choose("loadMore");
        runFor(kAllRowsIn + 1);
        shown += 21;
        EXPECT_EQ(placesShown(), shown);
        ++asked;
    }
}

TEST_F(ArenaListsTest, OtherPlayersTextsAndMissingFactsShowSafely) {
    // A place without rank, and a name that looks like markup.
    const auto place = scene().addChild(make<ArenaRankItem>(protocol::ArenaRankEntry{0, PlayerId{7}, 3, "<i>Ace</i>"}));
    EXPECT_EQ(textOf(place->child("rank")), "-");
    EXPECT_EQ(textOf(place->child("name")), "<i>Ace</i>");
    place->removeFromParent();

    // An offer of an item that the tables do not know: its back and button only.
    givenOnLadder([](devserver::Player& player) { player.city().arenaIntegral = 500; });
    openArena();
    choose("exchange");
    // Replaces the held offers while the shop is open. Its rows were built from the earlier list,
    // so the window is closed and opened again to build them from this one.
    arena().decodeIntegralExchangeList({{.id = 90, .propSid = 9999, .propCount = 1, .needPoint = 10}});
    WindowManager::close(WindowManager::getCurrentWindow());
    settle();
    WindowManager::open<IntegralShopWindow>();
    settle();
    runFor(kAllRowsIn);
    const auto offer = find("goods90");
    // An unknown item has no title node at all, hence findChild() and the null check. The button
    // stays usable, since 500 points cover the price of 10.
    EXPECT_EQ(offer->findChild("title"), nullptr);
    EXPECT_FALSE(offer->child("exchange")->getIsGray());
}

TEST_F(ArenaListsTest, PullingTheRankingPastItsEndLoadsTheNextPage) {
    givenOnLadder();
    openArena(routes::Arena::kRankingTab);
    runFor(kAllRowsIn + 1);
    const auto list = find("places");
    // Two long drags bring the 21 rows to their end, so that the shorter third one pulls beyond
    // it. No button is tapped: the pull alone has to ask for the page.
    drag(list, {0, 600});
    drag(list, {0, 600});
    // Pulled up past the foot.
    drag(list, {0, 200});
    runFor(kAllRowsIn + 1);
    // The pull adds exactly one page, 21 + 21.
    EXPECT_EQ(placesShown(), 42);
}

}  // namespace
}  // namespace morvask::test
