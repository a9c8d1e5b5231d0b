#pragma once

#include "protocol/message.h"

namespace morvask::protocol {

enum class BoardKind { Fight = 1, CheckPoint, Achieve };

inline constexpr int kBoardPageSize = 20;

struct BoardRow {
    PlayerId id;
    /// On the honour board, the military rank.
    int level = 0;
    std::string name;
    /// Fight power, campaign stars or honour.
    std::int64_t rankValue = 0;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.u8(level);
        wire.str(name);
        wire.u32(rankValue);
    }
};

struct BoardPage {
    /// The player's own place.
    std::int64_t selfRank = 0;
    std::vector<BoardRow> rows;
    bool more = false;

    void fields(Wire& wire) {
        wire.u32(selfRank);
        wire.list(Count::u8, rows);
        wire.boolean(more);
    }
};

struct SendRank {
    /// The highest start position that fits into its byte.
    static constexpr int kLastStartPos = 255;

    static constexpr Operation kOperation{ChannelIds::RANK, std::nullopt};
    using Reply = BoardPage;
    BoardKind sendType = BoardKind::Fight;
    /// The place of the first row wanted, from 1.
    int startPos = 1;

    void fields(Wire& wire) {
        wire.u8(sendType);
        wire.u8(startPos);
    }
};

}  // namespace morvask::protocol
