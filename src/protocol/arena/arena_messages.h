/*
 * Declares the ARENA channel's operations: the player's squad, challenges and their records, the
 * ranking, the points shop and the rank award, with two pushes at the end. Requests without
 * parameters derive from Empty, the others write their own fields. Most replies are records shared
 * with mail, battle, award and aircraft code, so a change to one of those records changes the
 * messages here too.
 */
#pragma once

#include "protocol/arena/arena_records.h"
#include "protocol/battle/fight_replies.h"
#include "protocol/city/city_replies.h"
#include "protocol/mail/mail_fight_report_content.h"
#include "protocol/message.h"

namespace morvask::protocol {

/// Refused for a player who has not entered the arena by saving a squad.
struct GetArenaInfo : Empty {
    static constexpr Operation kOperation{ChannelIds::ARENA, 1};
    using Reply = ArenaBaseInfo;
};

struct GetArenaTeam : Empty {
    static constexpr Operation kOperation{ChannelIds::ARENA, 2};
    using Reply = AircraftSlotList;
};

// Has to come before GetArenaInfo for a new player, since saving a squad is what enters the arena.
struct SaveArenaTeam {
    static constexpr Operation kOperation{ChannelIds::ARENA, 3};
    using Reply = Empty;
    AircraftSlotList team;
    void fields(Wire& wire) { wire.record(team); }
};

struct ArenaChallenge {
    static constexpr Operation kOperation{ChannelIds::ARENA, 4};
    using Reply = ArenaFightReply;
    PlayerId desPlayerId;
    void fields(Wire& wire) { wire.s32(desPlayerId); }
};

struct GetChallengeRecordList : Empty {
    static constexpr Operation kOperation{ChannelIds::ARENA, 5};

    struct Reply {
        std::vector<ArenaFightMailInfo> records;
        void fields(Wire& wire) { wire.list(Count::u8, records); }
    };
};

// Takes the same recordId as ArenaChallengeFightPlayBack but answers with the report's content
// instead of the data to replay the fight.
struct GetChallengeFightReport {
    static constexpr Operation kOperation{ChannelIds::ARENA, 6};
    using Reply = MailFightReportContent;
    std::int64_t recordId = 0;
    void fields(Wire& wire) { wire.s32(recordId); }
};

struct BuyChallengePoint : Empty {
    static constexpr Operation kOperation{ChannelIds::ARENA, 7};

    struct Reply {
        std::int64_t gems = 0;
        // Counts challenges used, not challenges left.
        int fightNum = 0;  ///< The challenges that now count as used today.

        void fields(Wire& wire) {
            wire.s32(gems);
            wire.s32(fightNum);
        }
    };
};

struct ClearArenaFailCooldown : Empty {
    static constexpr Operation kOperation{ChannelIds::ARENA, 8};
    using Reply = DiamondsLeft;
};

// The reply is the full battle record, seed and both camps included, from which the fight can be
// played again.
struct ArenaChallengeFightPlayBack {
    static constexpr Operation kOperation{ChannelIds::ARENA, 9};
    using Reply = FightInitData;
    std::int64_t recordId = 0;
    void fields(Wire& wire) { wire.s32(recordId); }
};

struct GetArenaRankList {
    static constexpr Operation kOperation{ChannelIds::ARENA, 10};
    using Reply = ArenaRankPage;
    /// The first and the last rank wanted.
    int start = 1;
    // Inclusive: 1 to 20 asks for 20 rows, and the defaults ask for the top row alone. The page's
    // u8 count can announce 255 rows at most.
    int end = 1;

    void fields(Wire& wire) {
        wire.s32(start);
        wire.s32(end);
    }
};

struct GetIntegralShopInfo : Empty {
    static constexpr Operation kOperation{ChannelIds::ARENA, 11};

    struct Reply {
        std::int64_t rank = 0;
        // A smaller rank is better: an offer with rankLimit 100 is open to rank 100 but not to
        // 101.
        std::vector<IntegralExchangeInfo> goods;

        void fields(Wire& wire) {
            wire.u32(rank);
            wire.list(Count::u8, goods);
        }
    };
};

/// The player's arena points.
struct ArenaPoints {
    std::int64_t integral = 0;
    void fields(Wire& wire) { wire.u32(integral); }
};

struct ExchangeArenaGoods {
    static constexpr Operation kOperation{ChannelIds::ARENA, 12};
    using Reply = ArenaPoints;
    int id = 0;
    void fields(Wire& wire) { wire.s32(id); }
};

// An award with nothing in it still travels, as a zero mask of four bytes.
struct GetArenaRankAward : Empty {
    static constexpr Operation kOperation{ChannelIds::ARENA, 13};
    using Reply = AwardData;
};

// Same layout as the reply of ExchangeArenaGoods, through the shared ArenaPoints.
struct ArenaPointPush : ArenaPoints {
    static constexpr PushKind kKind = PushKind::REFRESH_ARENA_POINT;
};

struct ArenaTopNamePush {
    static constexpr PushKind kKind = PushKind::REFRESH_TOP_NAME;
    std::string firstName;
    void fields(Wire& wire) { wire.str(firstName); }
};

}  // namespace morvask::protocol
