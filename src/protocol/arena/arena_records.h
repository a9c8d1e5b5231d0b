#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/mail/mail_headers.h"

namespace morvask::protocol {

/// One row of the opponent list or of the ranking.
struct ArenaRankEntry {
    int rank = 0;
    PlayerId playerId;
    int playerLv = 0;
    std::string playerName;

    void fields(Wire& wire) {
        wire.s32(rank);
        wire.u32(playerId);
        wire.u8(playerLv);
        wire.str(playerName);
    }
};

struct ArenaBaseInfo {
    std::vector<ArenaRankEntry> rankList;  ///< The opponents, and the player's own row among them.
    int yesterdayRank = 0;                 ///< 0 or less for none.

    void fields(Wire& wire) {
        wire.list(Count::u8, rankList);
        wire.s32(yesterdayRank);
    }
};

struct ArenaRankPage {
    std::vector<ArenaRankEntry> rankList;
    bool hasMore = false;

    void fields(Wire& wire) {
        wire.list(Count::u8, rankList);
        wire.boolean(hasMore);
    }
};

/// One of the player's arena fights, as attacker or defender. The title is the other player's name.
struct ArenaFightMailInfo : FightMailInfo {
    std::int64_t attackOldRank = 0;
    std::int64_t defenceOldRank = 0;

    void fields(Wire& wire) {
        FightMailInfo::fields(wire);
        wire.u32(attackOldRank);
        wire.u32(defenceOldRank);
    }
};

/// An offer of the points shop.
struct IntegralExchangeInfo {
    int id = 0;
    int propSid = 0;
    int propCount = 0;
    std::int64_t needPoint = 0;
    int rankLimit = 0;  ///< The worst rank that may buy it; 0 for any.

    void fields(Wire& wire) {
        wire.s32(id);
        wire.u16(propSid);
        wire.u16(propCount);
        wire.u32(needPoint);
        wire.u16(rankLimit);
    }
};

}  // namespace morvask::protocol
