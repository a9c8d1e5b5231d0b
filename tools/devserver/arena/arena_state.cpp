/*
 * Holds the arena's lasting state: one ladder for the world, and for each player a squad and their
 * latest fights. The ladder is a list of player ids whose positions are the ranks, and
 * ArenaLadder::of copies it as yesterday's when it is first used on a new day, so code should
 * reach it that way. A fight is kept twice, once for each side, by keepFight. A new world's ladder
 * is filled with ordinary players made into rivals from a table.
 */
#include "devserver/arena/arena_state.h"

#include <algorithm>

#include "base/calendar.h"
#include "devserver/battle/combat.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

constexpr std::size_t kFightsKept = 20;
/// How many places ahead the opponents stand.
constexpr std::array kOpponentLeads{12, 7, 4, 2, 1};

// Turns a position into a rank from 1, with 0 for an id that is not in the list. It searches from
// the front, so its cost grows with the ladder.
int placeIn(const std::vector<Id>& order, Id playerId) {
    const auto found = std::ranges::find(order, playerId);
    return found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
}

/// In ladder order.
struct RivalRow {
    std::string name;
    int headPhotoId;
    ComputerEnemy enemy;

    static RivalRow fromJson(const Json& json) {
        return {json.get<std::string>("name"), json.get<int>("headPhotoId"), json.get<ComputerEnemy>("enemy")};
    }
};

const Table<RivalRow> kRivals{"server/ArenaRival"};

/// A rival is a player like any other, with the row's bonus as research and its squad also guarding the base.
void becomeRival(Context context, const RivalRow& row) {
    const Player player{context};
    // The name that the player was created with is released first. This must happen before the
    // profile is overwritten, since the old name is read from there.
    context.store().eraseName(kPlayerNames, player.profile().name);
    context.store().setName(kPlayerNames, row.name, context.playerId());
    player.profile().name = row.name;
    player.profile().photoId = row.headPhotoId;
    player.profile().level = row.enemy.level;
    // Turns a bonus in percent into research levels, dropping any remainder: at 5 percent a level,
    // a bonus of 17 would give level 3.
    const int level = static_cast<int>(row.enemy.bonus) / kResearchPercentPerLevel;
    // Two technologies for each aircraft class, with consecutive ids, all set to the same level.
    for (int i = 0; i < 2 * kAircraftClasses; ++i) {
        player.city().technologiesInfo.infos.levels[researchSid::kFirstAircraft + i] = level;
    }
    player.city().aircraftBox.defence = row.enemy.squad;
    context.state<ArenaState>().team = row.enemy.squad;
}

}  // namespace

void ArenaFight::fields(Wire& wire) {
    wire.record(header);
    wire.record(report);
    wire.record(battle);
}

// The pointer leads into the list of fights, so it must not be used after keep has changed that
// list.
ArenaFight* ArenaState::findFight(Id id) {
    const auto found = std::ranges::find(fights, id, [](const ArenaFight& fight) { return fight.header.id; });
    return found == fights.end() ? nullptr : &*found;
}

void ArenaState::keep(ArenaFight fight) {
    // The oldest fight goes before the new one is added, so a full list stays at 20.
    if (fights.size() == kFightsKept) fights.erase(fights.begin());
    fights.push_back(std::move(fight));
}

void ArenaState::fields(Wire& wire) {
    wire.record(team);
    wire.list(Count::u8, fights);
}

void keepFight(Context attacker, Context defender, const Battle& battle, const AwardData& award) {
    const ArenaLadder& ladder = ArenaLadder::of(attacker);
    ArenaFight fight{.report = battle.report(), .battle = battle.record};
    // Both copies share this id, and each player finds their own under it.
    fight.header.id = attacker.store().nextId("arenaFight");
    fight.header.time = attacker.now();
    // The ranks are read from the ladder as it stands, so callers must record the fight before
    // they swap places.
    fight.header.attackOldRank = ladder.rankOf(attacker.playerId());
    fight.header.defenceOldRank = ladder.rankOf(defender.playerId());

    fight.header.result = battle.attackerWon ? FightMailInfo::kDefenceLost : FightMailInfo::kDefenceWon;
    fight.header.title = fight.report.attackerName;
    // The defender's copy is stored before the award is filled in. The same local fight is then
    // altered for the attacker; in the other order the defender's report would show the attacker's
    // award.
    defender.state<ArenaState>().keep(fight);

    fight.header.result = battle.attackerWon ? FightMailInfo::kAttackWon : FightMailInfo::kAttackLost;
    fight.header.title = fight.report.defenderName;
    fight.report.awardData = award;
    attacker.state<ArenaState>().keep(fight);
}

ArenaLadder& ArenaLadder::of(Context context) {
    ArenaLadder& ladder = context.store().get<ArenaLadder>();
    const std::int64_t today = context.now() / kSecondsPerDay;
    // std::exchange stores today and returns the day before it. If days passed without any use,
    // the order is still as the last of them left it, so one copy is enough. In a new world the
    // first call copies an empty order, so nobody has a rank for yesterday on the first day.
    if (std::exchange(ladder.day, today) != today) ladder.yesterday = ladder.order;
    return ladder;
}

int ArenaLadder::rankOf(Id playerId) const {
    return placeIn(order, playerId);
}

int ArenaLadder::yesterdayRankOf(Id playerId) const {
    return placeIn(yesterday, playerId);
}

// Rank 20 gets 8, 13, 16, 18 and 19. For rank 5 the three longest leads all end at 1, which is
// listed once, then come 3 and 4, and 6 and 7 fill up the five. Rank 1 has nobody ahead and gets 2
// to 6.
std::vector<int> ArenaLadder::opponentRanks(int rank) const {
    std::vector<int> ranks;
    for (const int lead : kOpponentLeads) {
        const int ahead = std::max(1, rank - lead);
        // The leads shrink, so the ranks ahead never go down and a repeat can only equal the last
        // one added.
        if (ahead < rank && (ranks.empty() || ranks.back() != ahead)) ranks.push_back(ahead);
    }
    // Near the top, those behind fill the list.
    for (int behind = rank + 1; behind <= size() && ranks.size() < kOpponentLeads.size(); ++behind) {
        ranks.push_back(behind);
    }
    return ranks;
}

void ArenaLadder::fields(Wire& wire) {
    for (auto* ids : {&order, &yesterday}) wire.list(Count::u32, *ids, [&](Id& id) { wire.u32(id); });
    wire.s64(day);
}

void createArenaRivals(Context world) {
    for (const RivalRow& row : kRivals) {
        const Context rival = world.createPlayer();
        becomeRival(rival, row);
        // Each rival joins at the foot, so the table's first row takes rank 1.
        ArenaLadder::of(world).order.push_back(rival.playerId());
    }
}

}  // namespace morvask::devserver
