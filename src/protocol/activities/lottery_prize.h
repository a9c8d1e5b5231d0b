#pragma once

#include "protocol/award/award_data.h"

namespace morvask::protocol {

/// A prize of the big wheel or of the lucky lottery.
struct LotteryPrize {
    enum class Type { None, Diamonds, Prop, Aircraft };

    /// On the wheel, the cell's number from 1.
    int id = 0;
    Type type = Type::None;
    /// The glow of its tile; 0 for none.
    int effType = 0;
    int count = 0;
    int sid = 0;

    /// So many of what the prize is; empty for an unknown type.
    AwardData awardOf(int amount) const;

    void fields(Wire& wire);
    static LotteryPrize fromJson(const Json& json);
};

}  // namespace morvask::protocol
