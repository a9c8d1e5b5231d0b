#pragma once

#include <vector>

#include "base/event.h"
#include "net/request.h"
#include "protocol/rank/rank_messages.h"

namespace morvask {

using protocol::BoardKind;

struct RankInfo : protocol::BoardRow {
    /// The row's place on its board.
    int selfRank = 0;
};

/// The most rows a board shows: its pages start in one byte, so the last one starts at 241 and 261 cannot follow.
inline constexpr int kMostBoardRows =
    (protocol::SendRank::kLastStartPos - 1) / protocol::kBoardPageSize * protocol::kBoardPageSize +
    protocol::kBoardPageSize;

/// What has been fetched of one leaderboard.
struct RankBox {
    /// Where the next page starts.
    int startPos = 1;
    /// The player's own place.
    std::int64_t selfRank = 0;
    /// The rows that no list has taken yet, in the order they came.
    std::vector<RankInfo> infosQueue;
    /// Whether a further page can be asked for: the server holds more, and its start fits into the request.
    bool more = false;

    /// Takes the page that was asked for from `sentStartPos` on.
    void decode(const protocol::BoardPage& page, int sentStartPos);
};

/// The leaderboards of fight power, campaign stars and honour. Only their window resets them.
class RankManager : public Manager<RankManager> {
public:
    /// One for each page.
    static constexpr Event<> EVT_TYPE_FIGHT_REFRESH{"evt_type_fight_refresh"};
    static constexpr Event<> EVT_TYPE_CHECKPOINT_REFRESH{"evt_type_checkpoint_refresh"};
    static constexpr Event<> EVT_TYPE_ACHIEVE_REFRESH{"evt_type_achieve_refresh"};

    RankBox rankFight;
    RankBox rankCheckPoint;
    RankBox rankAchieve;

    RankBox& boxOf(BoardKind kind);
    static Event<> refreshEventOf(BoardKind kind);
};

struct SendRankCommand : AbstractC2SCommand<protocol::SendRank> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& page) const;
};

}  // namespace morvask
