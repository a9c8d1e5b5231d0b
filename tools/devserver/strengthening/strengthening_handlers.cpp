/*
 * Raises the attack or HP level of an aircraft tier for data cores, and lets the player fight
 * transport lines a limited number of times a day. The day's wins are reached through winsToday,
 * which also starts the count afresh on a new day, so reading TransportWins directly could give an
 * old day's numbers.
 */
#include "devserver/battle/stage_tables.h"
#include "devserver/router.h"
#include "devserver/strengthening/transport_wins.h"
#include "protocol/strengthening/strengthening_messages.h"
#include "protocol/wire_map.h"
#include "rules/prices.h"
#include "rules/strengthening/aircraft_streng_info.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

struct TransportWins {
    static constexpr std::string_view kKind = "transport";

    // The day that the counts in `byLine` belong to; on another day they are stale.
    std::int64_t day = 0;
    std::map<int, int> byLine;

    void fields(Wire& wire) {
        wire.s64(day);
        wireMap(wire, Count::u8, byLine, [&](int& line, int& wins) {
            wire.u8(line);
            wire.u8(wins);
        });
    }
};

int& winsToday(Context context, int lineId) {
    TransportWins& wins = context.state<TransportWins>();
    // The reset waits for the first use on a new day: assigning {today} also empties `byLine`, and
    // a line without an entry then starts at 0. Callers change the count through the returned
    // reference.
    if (const auto today = context.state<PlayerState>().day; wins.day != today) wins = {today};
    return wins.byLine[lineId];
}

/// A tier's level cannot pass that of the tier below until that one is at its maximum.
DiamondsLeft strengthen(Context context, const StrengthUpgradeAttr& request) {
    const Player player{context};
    const int tier = request.fighterLevel;
    const bool isAttack = request.fighterAttr == FighterAttr::Attack;
    require(tier >= 1 && tier <= kAircraftTiers, ReturnCode::NOT_FOUND);
    require(isAttack || request.fighterAttr == FighterAttr::Hp, ReturnCode::NOT_FOUND);

    const auto level = isAttack ? &AircraftStrengRecord::atkLevel : &AircraftStrengRecord::hpLevel;
    auto info = AircraftStrengInfo::of(player.city().strengthening, tier);
    const auto below = AircraftStrengInfo::of(player.city().strengthening, tier - 1);
    require(info.*level < info.getMAXLevel(), ReturnCode::AT_TOP_LEVEL);
    // With the tier below at level 5, this one may go from 4 to 5 but not from 5 to 6, unless 5 is
    // the maximum of the tier below.
    require(below.*level >= below.getMAXLevel() || below.*level > info.*level, ReturnCode::LOCKED);

    const int needed = isAttack ? info.getAttackNeedPropNum() : info.getHpNeedPropNum();
    // Needing 10 with 4 in the bag buys 6 and spends 4. With 12 in the bag the difference is
    // negative, and max keeps the number bought at 0.
    const int bought = request.isUseGems ? std::max(0, needed - player.propCount(propSid::kDataCore)) : 0;
    player.spendDiamonds(prices::getRealCost(missingCoresPrice(bought)));
    player.spendProps(propSid::kDataCore, needed - bought);
    ++(info.*level);
    info.storeIn(player.city().strengthening);
    return {player.profile().gems};
}

GetTransInfo::Reply describeLines(Context context, const GetTransInfo&) {
    GetTransInfo::Reply reply;
    for (const TransportRunRow& line : kTransportRuns) {
        reply.lines.push_back({winsToday(context, line.id), line.id, line.limitLevel, line.maxNum});
    }
    return reply;
}

/// Only a win costs energy and counts towards the day's limit.
TransportFightReply challengeStrengthening(Context context, const ChallengeTrans& request) {
    const Player player{context};
    const TransportRunRow& line = require(kTransportRuns.find(request.id), ReturnCode::NOT_FOUND);
    require(player.level() >= line.limitLevel, ReturnCode::PLAYER_LEVEL_TOO_LOW);
    require(winsToday(context, line.id) < line.maxNum, ReturnCode::DAILY_LIMIT);
    require(player.profile().pvePoint > 0, ReturnCode::LACK_OF_ENERGY);

    const Battle battle = sortie(context, request.aircraftList, line.enemy);
    // A loss returns before anything is spent or counted, though the check above asks for energy
    // even to try.
    if (!battle.attackerWon) return {battle.record};

    player.spendEnergy(1);
    player.grant(line.award);
    ++winsToday(context, line.id);
    return {battle.record, true, line.award};
}

}  // namespace

// Goes through winsToday so that the count is filed under the current day; it replaces the count
// and does not add to it.
void setTransportWinsToday(Context context, int lineId, int wins) {
    winsToday(context, lineId) = wins;
}

void registerStrengthening(Router& router) {
    router.on(strengthen);
    router.on(describeLines);
    router.on(challengeStrengthening);
}

}  // namespace morvask::devserver
