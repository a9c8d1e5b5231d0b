/*
 * Plays the arena from saving a squad to spending the points that a rank earns. Fights are decided
 * on the server. The challenge helper then brings the client's models up to date as the game's own
 * panels would, so a bare ChallengeCommand is used where a refusal is expected. Time is moved with
 * skip, and purchases go through an alert that confirm answers.
 */
#include "devserver/arena/arena_state.h"
#include "game/arena/arena_requests.h"
#include "game/award/award_data_decoder.h"
#include "game/battle/fight_data.h"
#include "game/chat/chat_info.h"
#include "game/chat/chat_requests.h"
#include "game/mail/mail_requests.h"
#include "game/player/user_info.h"
#include "game/props/props_info_mgr.h"
#include "game/states/daily_states.h"
#include "services/language.h"
#include "support/city_test.h"

#include <limits>

namespace morvask::test {
namespace {

using protocol::FightResultType;

class Arena : public CityTest {
protected:
    static ArenaInfoMgr& arena() { return ArenaInfoMgr::get(); }

    // The squad has to be saved first: without one the arena's information is refused.
    void enter(const protocol::AircraftSlotList& team) {
        ASSERT_EQ(run(SaveArenaTeamCommand{{team}}).state, ReturnCode::SUCCESS);
        run(GetArenaInfoCommand{});
    }

    // The lowest rank number is the best place. The information must have been fetched, since
    // value() throws on an empty optional, and the list must not be empty.
    static protocol::ArenaRankEntry bestOpponent() {
        return std::ranges::min(arena().getBaseInfo().value().rankList, {}, &protocol::ArenaRankEntry::rank);
    }

    /// Challenges, and does to the models what the fight entry and the result panel do.
    FightData challenge(PlayerId opponent) {
        const auto [state, reply] = run(ChallengeCommand{{opponent}});
        EXPECT_EQ(state, ReturnCode::SUCCESS);
        // The command itself leaves the day's count and the award alone, so both are added here.
        // Fetching the information last brings the new rank, opponents and cooldown.
        DailyStates::get().addArenaFightNum(1);
        AwardDataDecoder::addAWard(reply.awardData);
        run(GetArenaInfoCommand{});
        return FightData::from(reply);
    }

    void confirm(const std::string& question) {
        // Compares the text before agreeing, so that a wrong price fails here and is not paid
        // unnoticed.
        ASSERT_EQ(feedback.alerts.back().text, question);
        feedback.alerts.back().onClosed(true);
        sync();
    }
};

TEST_F(Arena, ASavedSquadEntersTheLadderAtItsFoot) {
    EXPECT_EQ(run(GetArenaInfoCommand{}).state, ReturnCode::CONDITIONS_NOT_MET);
    EXPECT_EQ(run(SaveArenaTeamCommand{{fullSquad(1, 5)}}).state, ReturnCode::LACK_OF_AIRCRAFT);
    enter(fullSquad(1, 3));
    EXPECT_GT(arena().getRank(), 100);

    run(GetArenaRankListCommand{{1, 21}});
    // Both ends of a range are included: 1 to 21 and 22 to 42 join without a gap, so index 41
    // holds rank 42.
    run(GetArenaRankListCommand{{22, 42}});
    const auto& pages = arena().getRankInfo().value();
    EXPECT_EQ(pages.rankList.at(0).playerName, arena().getFirstName());
    EXPECT_EQ(pages.rankList.at(41).rank, 42);
    EXPECT_FALSE(pages.isReadEnd);
    // Someone at the foot of the ladder cannot challenge its first player; the server answers as
    // if the ranks had moved.
    EXPECT_EQ(run(ChallengeCommand{{pages.rankList[0].playerId}}).state, ReturnCode::RANKS_CHANGED);
    EXPECT_FALSE(run(GetArenaRankListCommand{{110, 130}}).reply.hasMore);

    login();
    run(GetArenaTeamCommand{});
    EXPECT_EQ(arena().getTeam(), fullSquad(1, 3));
}

TEST_F(Arena, AWinSwapsTheRanksAndBothPlayersKeepTheFight) {
    Peer other{*this, server, "other"};
    // The other player saves a squad first and so stands directly above the newcomer. That is why
    // the win moves the player from rank to rank - 1.
    other.call(protocol::SaveArenaTeam{fullSquad(1, 3)});
    const auto team = givenAVeteran();
    enter(team);
    const int rank = arena().getRank();

    const FightData fought = challenge(other.record.profile.id);
    EXPECT_TRUE(fought.endData.value().isWinner);
    EXPECT_EQ(arena().getRank(), rank - 1);
    EXPECT_EQ(arena().getFailCooldownSec(), 0);

    run(GetChallengeRecordListCommand{});
    // A reference into the held records, so the read mark set by fetching the report shows up in
    // it.
    const auto& [id, record] = *arena().getFightRecordList().value().begin();
    EXPECT_EQ(record.resultType(), FightResultType::AttackWon);
    EXPECT_EQ(std::pair(record.attackOldRank, record.defenceOldRank),
              (std::pair<std::int64_t, std::int64_t>(rank, rank - 1)));
    run(GetChallengeFightReportCommand{{id}});
    EXPECT_TRUE(record.isRead);
    EXPECT_EQ(arena().getFightReport(id)->defenderLose, (std::vector<protocol::AircraftSlot>{{1, 18}}));
    // The same seed is what lets the playback repeat the fight that was fought.
    EXPECT_EQ(run(AreanChallengeFightPlayBackCommand{{id}}).reply.seed, fought.fightInitData.seed);
    EXPECT_EQ(other.call(protocol::GetChallengeRecordList{}).reply.records.at(0).resultType(),
              FightResultType::DefenceLost);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Arena, AReportIsSharedAndDeletedThroughTheMail) {
    constexpr MailBoxIndex kBox = MailBoxIndex::ArenaReports;
    Peer other{*this, server, "other"};
    other.call(protocol::SaveArenaTeam{fullSquad(1, 3)});
    enter(givenAVeteran());
    const FightData fought = challenge(other.record.profile.id);
    const std::int64_t id = run(GetChallengeRecordListCommand{}).reply.records.at(0).id;

    ASSERT_EQ(run(ShareReportCommand{{protocol::ShareChannel::World, id, kBox}}).state, ReturnCode::SUCCESS);
    const ChatInfo line{other.pushes<protocol::WorldChatPush>().back().messages.at(0)};
    EXPECT_EQ(line.reportHeader().resultType(), FightResultType::AttackWon);
    // These three values from the chat line are all that another player needs to play the fight
    // back.
    const protocol::SharedReport shared{line.sourceId, line.battleReportId, line.fightReportType};
    EXPECT_EQ(other.call(protocol::PlayBackOther{shared}).reply.seed, fought.fightInitData.seed);

    // Deleting the report removes the player's own copy; the defender's record stays.
    run(DeleteMailCommand{kBox, id});
    EXPECT_TRUE(run(GetChallengeRecordListCommand{}).reply.records.empty());
    EXPECT_EQ(other.call(protocol::GetChallengeRecordList{}).reply.records.size(), 1U);
}

TEST_F(Arena, TakingFirstPlaceIsAnnounced) {
    enter(givenAVeteran());
    onServer([](devserver::Context context) {
        auto& order = devserver::ArenaLadder::of(context).order;
        // The newcomer is last on the ladder. Reversing makes them first and the swap puts them
        // second, so the best opponent left is the player in first place.
        std::ranges::reverse(order);
        std::swap(order[0], order[1]);
    });
    run(GetArenaInfoCommand{});
    challenge(bestOpponent().playerId);
    EXPECT_EQ(arena().getFirstName(), UserInfo::get().name);
}

TEST_F(Arena, ADefeatStartsACooldownThatRunsOutOrIsBoughtOff) {
    // A squad this weak loses, which starts the cooldown of 600 seconds. The margin of 2 allows
    // for time passing during the calls.
    enter(fullSquad(1, 1));
    EXPECT_FALSE(challenge(bestOpponent().playerId).endData.value().isWinner);
    EXPECT_NEAR(arena().getFailCooldownSec(), 600, 2);
    EXPECT_EQ(run(ChallengeCommand{{bestOpponent().playerId}}).state, ReturnCode::COOLING_DOWN);
    skip(601);
    EXPECT_LE(arena().getFailCooldownSec(), 0);

    challenge(bestOpponent().playerId);
    // Of the second cooldown 330 seconds are left, for which the price asked is 5 gems.
    skip(270);
    login();
    const std::int64_t gems = UserInfo::get().gems;
    arena().clearFailCooldown();
    confirm(Language::get("ug1319", 5));
    EXPECT_EQ(feedback.toasts.back(), Language::get("ug1320"));
    EXPECT_EQ(UserInfo::get().gems, gems - 5);
    EXPECT_LE(arena().getFailCooldownSec(), 0);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Arena, ChallengesAreBoughtBackUpToTheVipLimit) {
    enter(givenAVeteran());
    // Nothing has been spent yet, so there is nothing to buy back and a different text is shown.
    arena().buyChallengePoint();
    EXPECT_EQ(feedback.alerts.back().text, Language::get("ug1316"));

    for (int fought = 0; fought < 5; ++fought) challenge(bestOpponent().playerId);
    EXPECT_EQ(run(ChallengeCommand{{bestOpponent().playerId}}).state, ReturnCode::DAILY_LIMIT);
    // Each purchase takes one fight off the day's count: 5 - 2 = 3. The third attempt is over the
    // VIP limit and brings an offer instead of a question.
    for (int bought = 0; bought < 2; ++bought) {
        arena().buyChallengePoint();
        confirm(Language::get("ug1307", 20, 1));
    }
    EXPECT_EQ(DailyStates::get().getArenaFightNum(), 3);
    arena().buyChallengePoint();
    EXPECT_EQ(feedback.vipOffers, std::vector{Language::get("ug1309")});
    expectMirrorMatchesLogin(*this);
}

TEST_F(Arena, ABoughtChallengeTakesTheServersCountHoweverFarItLiesFromTodays) {
    DailyStates::get().addArenaFightNum(1);
    // Taken over by adding the difference, these counts would overflow: the smallest int less the
    // 1 already held does not fit, nor does the step from the smallest to the largest.
    for (const int count : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 7}) {
        SCOPED_TRACE(count);
        BuyChallengePointCommand::apply({.gems = 3, .fightNum = count});
        EXPECT_EQ(DailyStates::get().getArenaFightNum(), count);
    }
}

TEST_F(Arena, YesterdaysRankEarnsPointsForTheShop) {
    enter(fullSquad(1, 3));
    // There is no rank from yesterday on the first day. A whole day of 86,400 seconds and a new
    // login bring one.
    EXPECT_EQ(run(GetArenaRankAwardCommand{}).state, ReturnCode::CONDITIONS_NOT_MET);
    skip(86'400);
    login();
    run(GetArenaInfoCommand{});
    EXPECT_EQ(arena().getYesterdayRank(), arena().getRank());
    run(GetArenaRankAwardCommand{});
    EXPECT_EQ(arena().getIntegral(), 150);
    EXPECT_EQ(run(GetArenaRankAwardCommand{}).state, ReturnCode::ALREADY_CLAIMED);

    run(GetIntegralShopInfoCommand{});
    const auto goods = arena().getIntegralExchangeList().value();
    EXPECT_EQ(run(morvask::arena::ExchangeGoodsCommand{goods.back()}).state, ReturnCode::CONDITIONS_NOT_MET);
    run(morvask::arena::ExchangeGoodsCommand{goods[0]});
    EXPECT_EQ(arena().getIntegral(), 150 - goods[0].needPoint);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(goods[0].propSid), goods[0].propCount);
    // One purchase leaves fewer points than the same goods cost again.
    EXPECT_EQ(run(morvask::arena::ExchangeGoodsCommand{goods[0]}).state, ReturnCode::LACK_OF_POINTS);
    expectMirrorMatchesLogin(*this);
}

}  // namespace
}  // namespace morvask::test
