#pragma once

#include <vector>

#include "devserver/context.h"
#include "protocol/arena/arena_records.h"
#include "protocol/battle/fight_init_data.h"
#include "protocol/mail/mail_fight_report_content.h"

namespace morvask::devserver {

/// One fight as one of its two players keeps it.
struct ArenaFight {
    protocol::ArenaFightMailInfo header;
    protocol::MailFightReportContent report;
    protocol::FightInitData battle;

    void fields(protocol::Wire& wire);
};

/// A player's part in the arena.
struct ArenaState {
    static constexpr std::string_view kKind = "arena";

    /// A copy: its aircraft stay free for other use, and the arena destroys none.
    protocol::AircraftSlotList team;
    /// The latest ones, oldest first.
    std::vector<ArenaFight> fights;

    /// Null when there is none.
    ArenaFight* findFight(Id id);
    void keep(ArenaFight fight);

    void fields(protocol::Wire& wire);
};

/// Everyone who has entered the arena, best first.
struct ArenaLadder {
    static constexpr std::string_view kKind = "arenaLadder";

    std::vector<Id> order;
    /// The order as `day`, counted from 1970, began.
    std::vector<Id> yesterday;
    std::int64_t day = 0;

    /// The world's ladder, with yesterday closed.
    static ArenaLadder& of(Context context);

    /// From 1; 0 for a player who is not, or was not, on it.
    int rankOf(Id playerId) const;
    int yesterdayRankOf(Id playerId) const;
    Id at(int rank) const { return order.at(rank - 1); }
    int size() const { return static_cast<int>(order.size()); }

    /// The ranks that the holder of `rank` may challenge, best first.
    std::vector<int> opponentRanks(int rank) const;

    void fields(protocol::Wire& wire);
};

struct Battle;

/// What a challenge earns its attacker.
inline constexpr int kArenaPointsForAWin = 20;
inline constexpr int kArenaPointsForADefeat = 5;

/// Both players keep the fight, each from their own side; the attacker's report holds the award.
void keepFight(Context attacker, Context defender, const Battle& battle, const protocol::AwardData& award);

/// Fills the ladder of a new world with computer players.
void createArenaRivals(Context world);

}  // namespace morvask::devserver
