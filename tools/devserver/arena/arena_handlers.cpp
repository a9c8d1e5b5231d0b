/*
 * Answers the arena's requests: saving a squad, challenging others, looking at past fights, and
 * collecting and spending points. Squads and kept fights belong to each player's ArenaState, while
 * ranks belong to the world's one ArenaLadder. Saving a first squad puts a player on the ladder,
 * and what needs a rank goes through ownRank, so it is refused before that. A challenge is
 * checked, fought, rewarded and recorded for both sides, and only then may it move ranks. The
 * daily award looks at yesterday's ladder, so today's fights do not affect it.
 */
#include "devserver/arena/arena_state.h"
#include "devserver/battle/combat.h"
#include "devserver/router.h"
#include "protocol/arena/arena_messages.h"
#include "rules/arena/arena_rules.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// The most entries in one answer of ladderPage, however many the client asks for.
constexpr int kLongestPage = 50;

// Being an IntegralExchangeInfo itself, a row can be sent in the shop's list without conversion.
struct ArenaGoodsRow : IntegralExchangeInfo {
    static ArenaGoodsRow fromJson(const Json& json) {
        return {{json.get<int>("id"), json.get<int>("propSid"), json.get<int>("propCount"), json.get<int>("needPoint"),
                 json.get<int>("rankLimit")}};
    }
};

/// Best ranks first.
struct RankAwardRow {
    // A row covers the ranks after the previous row's worstRank up to and including this one.
    int worstRank;
    int points;

    static RankAwardRow fromJson(const Json& json) { return {json.get<int>("worstRank"), json.get<int>("points")}; }
};

const Table<ArenaGoodsRow> kArenaGoods{"server/ArenaGoods", &ArenaGoodsRow::id};
const Table<RankAwardRow> kRankAwards{"server/ArenaRankAward"};

/// Refuses a player who has not entered the arena.
int ownRank(Context context) {
    // The ladder gives 0 for somebody who is not on it, so a rank returned from here is at least
    // 1.
    const int rank = ArenaLadder::of(context).rankOf(context.playerId());
    require(rank > 0, ReturnCode::CONDITIONS_NOT_MET);
    return rank;
}

// The rank has to exist on the ladder, from 1 to its size. Level and name are read from the holder
// as they are now.
ArenaRankEntry entryAt(Context context, int rank) {
    const Player holder{context.as(ArenaLadder::of(context).at(rank))};
    return {rank, holder.profile().id, holder.level(), holder.profile().name};
}

// Counted from the last lost challenge; callers take 0 or less as no wait.
double cooldownLeft(Context context) {
    return arenaFailCooldownLeft(Player{context}.states().get(StateKey::ArenaFailTime),
                                 static_cast<double>(context.now()));
}

ArenaBaseInfo describeArena(Context context, const GetArenaInfo&) {
    const ArenaLadder& ladder = ArenaLadder::of(context);
    const int rank = ownRank(context);
    // Yesterday's rank is 0 for a player who entered after the day began.
    ArenaBaseInfo info{{entryAt(context, rank)}, ladder.yesterdayRankOf(context.playerId())};
    for (const int opponent : ladder.opponentRanks(rank)) info.rankList.push_back(entryAt(context, opponent));
    return info;
}

AircraftSlotList getTeam(Context context, const GetArenaTeam&) {
    return context.state<ArenaState>().team;
}

/// The first squad enters the player at the foot of the ladder.
void saveTeam(Context context, const SaveArenaTeam& request) {
    const Player player{context};
    // An empty squad would put a player on the ladder with nothing to defend their rank.
    require(!request.team.isEmpty(), ReturnCode::INVALID_SQUAD);
    checkSquad(player, request.team);
    const IdleAircrafts owned = player.allAircraft();
    // countOf adds up all slots with the same aircraft. Two slots of 30 would each fit 50 owned
    // ones, but together they make 60 and are refused.
    for (const AircraftSlot& slot : request.team) {
        require(slot.empty() || request.team.countOf(slot.sid) <= owned.of(slot.sid), ReturnCode::LACK_OF_AIRCRAFT);
    }

    context.state<ArenaState>().team = request.team;
    ArenaLadder& ladder = ArenaLadder::of(context);
    // Later saves change the squad and keep the rank. Without this test the player would stand on
    // the ladder twice.
    if (ladder.rankOf(context.playerId()) == 0) ladder.order.push_back(context.playerId());
}

BattleCamp campOf(Context context) {
    return playerCamp(Player{context}, context.state<ArenaState>().team);
}

/// Beating someone ahead swaps the two ranks; a defeat starts the cool-down.
ArenaFightReply challengeRival(Context context, const ArenaChallenge& request) {
    const Player player{context};
    ArenaLadder& ladder = ArenaLadder::of(context);
    const int rank = ownRank(context);
    const int targetRank = ladder.rankOf(request.desPlayerId.number());
    // The target may have moved since the client got its list. Somebody not on the ladder has rank
    // 0, which opponentRanks does not give, so they are refused here too.
    require(std::ranges::count(ladder.opponentRanks(rank), targetRank) > 0, ReturnCode::RANKS_CHANGED);
    require(cooldownLeft(context) <= 0, ReturnCode::COOLING_DOWN);
    // Counted after the other checks, so a challenge refused for changed ranks or the cool-down
    // does not use up one of the day's.
    player.countDaily(DailyKey::ARENA_FIGHT_NUM, GameCfg::ARENA_CHALLENGE_POINT_LIMIT);

    const Context defender = context.as(request.desPlayerId);
    // The defender may have been away for long; their state is advanced first because campOf reads
    // it next.
    defender.advance();
    const Battle battle = fight(context.random(), campOf(context), campOf(defender));
    const AwardData award{.arenaIntegral = battle.attackerWon ? kArenaPointsForAWin : kArenaPointsForADefeat};
    player.grant(award);
    // This has to come before the swap below, since keepFight takes both old ranks from the
    // ladder.
    keepFight(context, defender, battle, award);

    // A win against somebody behind changes neither the ladder nor the cool-down; it only earns
    // the points.
    if (!battle.attackerWon) {
        player.states().set(StateKey::ArenaFailTime, context.now());
    } else if (targetRank < rank) {
        // Ranks start at 1 and the order at 0: when rank 9 beats rank 5, the entries at 8 and 4
        // change places, and nobody between them moves.
        std::swap(ladder.order[rank - 1], ladder.order[targetRank - 1]);
        // Reached only when the first place changes hands, as its holder has nobody ahead to beat.
        if (targetRank == 1) context.pushToEveryone(ArenaTopNamePush{player.profile().name});
    }
    return {battle.record, award, player.states().get(StateKey::ArenaFailTime)};
}

GetChallengeRecordList::Reply listFights(Context context, const GetChallengeRecordList&) {
    GetChallengeRecordList::Reply reply;
    // Only headers are listed. The report and the playback are fetched one by one with the id in
    // the header.
    for (const ArenaFight& fight : context.state<ArenaState>().fights) reply.records.push_back(fight.header);
    return reply;
}

MailFightReportContent readReport(Context context, const GetChallengeFightReport& request) {
    ArenaFight& fight = require(context.state<ArenaState>().findFight(request.recordId), ReturnCode::NOT_FOUND);
    // Marks the reader's own copy; the opponent keeps a separate one with its own mark.
    fight.header.isRead = true;
    return fight.report;
}

FightInitData playBack(Context context, const ArenaChallengeFightPlayBack& request) {
    return require(context.state<ArenaState>().findFight(request.recordId), ReturnCode::NOT_FOUND).battle;
}

/// Takes back one of the day's challenges.
BuyChallengePoint::Reply buyChallenge(Context context, const BuyChallengePoint&) {
    const Player player{context};
    // The counter holds challenges used, so at 0 there is nothing to take back and it would go
    // below zero.
    require(player.daily().get(DailyKey::ARENA_FIGHT_NUM) > 0, ReturnCode::CONDITIONS_NOT_MET);
    // Purchases have a daily limit of their own, set by the VIP level.
    player.countDaily(DailyKey::ARENA_BUY_NUM, player.vip().arenaChallengePointBuyNum);
    player.spendDiamonds(GameCfg::ARENA_CHALLENGE_POINT_COST_DIAMOND);
    // Buying lowers the number used instead of raising the limit: 5 used become 4.
    player.daily().add(DailyKey::ARENA_FIGHT_NUM, -1);
    return {player.profile().gems, player.daily().get(DailyKey::ARENA_FIGHT_NUM)};
}

/// Free when the cool-down ran out while the player was being asked.
DiamondsLeft clearCooldown(Context context, const ClearArenaFailCooldown&) {
    const Player player{context};
    // The price depends on the time that is left, so it is worked out before the fail time is
    // cleared.
    if (const double left = cooldownLeft(context); left > 0) player.spendDiamonds(arenaFailCooldownPrice(left));
    player.states().set(StateKey::ArenaFailTime, 0);
    return {player.profile().gems};
}

ArenaRankPage ladderPage(Context context, const GetArenaRankList& request) {
    const int size = ArenaLadder::of(context).size();
    // One past the end is allowed, so asking for the page after the last gives an empty page
    // instead of an error, as does asking for rank 1 on an empty ladder.
    require(request.start >= 1 && request.start <= size + 1, ReturnCode::NOT_FOUND);
    // From 101 to 500 on a ladder of 400, the page ends at 150 and hasMore is true; on a ladder of
    // 130 it ends at 130 and hasMore is false.
    const int last = std::min({request.end, size, request.start + kLongestPage - 1});
    ArenaRankPage page{.hasMore = last < size};
    for (int rank = request.start; rank <= last; ++rank) page.rankList.push_back(entryAt(context, rank));
    return page;
}

GetIntegralShopInfo::Reply describeShop(Context context, const GetIntegralShopInfo&) {
    return {ownRank(context), {kArenaGoods.begin(), kArenaGoods.end()}};
}

ArenaPoints exchangeGoods(Context context, const ExchangeArenaGoods& request) {
    const Player player{context};
    const ArenaGoodsRow& goods = require(kArenaGoods.find(request.id), ReturnCode::NOT_FOUND);
    // A reference into the city, so the subtraction below changes the player's own points and the
    // reply gives the new balance.
    std::int64_t& points = player.city().arenaIntegral;
    // A rankLimit of 0 opens the goods to everyone, even to players not on the ladder, because
    // ownRank is then not called.
    require(goods.rankLimit == 0 || ownRank(context) <= goods.rankLimit, ReturnCode::CONDITIONS_NOT_MET);
    require(points >= goods.needPoint, ReturnCode::LACK_OF_POINTS);
    points -= goods.needPoint;
    player.addProps(goods.propSid, goods.propCount);
    return {points};
}

AwardData claimRankAward(Context context, const GetArenaRankAward&) {
    const Player player{context};
    const int rank = ArenaLadder::of(context).yesterdayRankOf(context.playerId());
    // Finds the first row whose worstRank is not below the rank, so the rows must be sorted
    // upwards. With rows ending at 1, 10 and 50, rank 7 takes the second and rank 51 finds none.
    const auto band = std::ranges::lower_bound(kRankAwards.rows(), rank, {}, &RankAwardRow::worstRank);
    // Rank 0 would match the first row, the best award, so it has to be excluded separately.
    require(rank > 0 && band != kRankAwards.end(), ReturnCode::CONDITIONS_NOT_MET);
    // Marked only once an award is certain, so a player without one does not use up the day's
    // claim.
    player.claimDayMark(StateKey::ArenaAwardDay);
    const AwardData award{.arenaIntegral = band->points};
    player.grant(award);
    return award;
}

void nameFirstPlace(Context context, PlayerRecord& record) {
    // An empty ladder has no rank 1 to look up, so the name then stays as it was in the record.
    if (ArenaLadder::of(context).size() > 0) record.arenaFirstName = entryAt(context, 1).playerName;
}

}  // namespace

void registerArena(Router& router) {
    // Computer rivals fill the ladder when the world is created, so the first human to enter
    // already has somebody to challenge.
    router.onCreateWorld.push_back(createArenaRivals);
    router.onLogin.push_back(nameFirstPlace);
    router.on(describeArena);
    router.on(getTeam);
    router.on(saveTeam);
    router.on(challengeRival);
    router.on(listFights);
    router.on(readReport);
    router.on(playBack);
    router.on(buyChallenge);
    router.on(clearCooldown);
    router.on(ladderPage);
    router.on(describeShop);
    router.on(exchangeGoods);
    router.on(claimRankAward);
}

}  // namespace morvask::devserver
