/*
 * Converts a lottery prize between its wire form, its JSON form and the award it stands for.
 */
#include "protocol/activities/lottery_prize.h"

namespace morvask::protocol {

AwardData LotteryPrize::awardOf(int amount) const {
    switch (type) {
        case Type::Diamonds: return {.gems = amount};
        case Type::Prop: return {.props = {{sid, amount}}};
        case Type::Aircraft: return {.aircrafts = {{sid, amount}}};
        // An unknown type yields an empty award.
        default: return {};
    }
}

void LotteryPrize::fields(Wire& wire) {
    wire.s8(id);
    wire.s8(type);
    // Any other type ends the record here, leaving the remaining members untouched.
    if (type < Type::Diamonds || type > Type::Aircraft) return;
    wire.s8(effType);
    wire.s32(count);
    // Diamonds need no item sid.
    if (type != Type::Diamonds) wire.s16(sid);
}

LotteryPrize LotteryPrize::fromJson(const Json& json) {
    return {json.get<int>("id"), json.get<Type>("type"), json.get("effType", 0), json.get("count", 0),
            json.get("sid", 0)};
}

}  // namespace morvask::protocol
