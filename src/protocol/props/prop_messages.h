/*
 * Three item requests share one body, a sid, and differ in operation number and reply type.
 */
#pragma once

#include "protocol/city/city_replies.h"
#include "protocol/message.h"
#include "protocol/props/props_info.h"

namespace morvask::protocol {

struct PropChoice {
    PropSid sid = 0;

    // The sid has 16 bits, as in PropInfo, so a key above 65535 would not fit.
    void fields(Wire& wire) { wire.u16(sid); }
};

/// What the item does reaches the client by push.
struct UseProp : PropChoice {
    static constexpr Operation kOperation{ChannelIds::PROP, 1};
    using Reply = Empty;
};

struct UseAndBuyProp : PropChoice {
    static constexpr Operation kOperation{ChannelIds::PROP, 2};
    using Reply = DiamondsLeft;
};

struct BuyProp : PropChoice {
    static constexpr Operation kOperation{ChannelIds::PROP, 3};
    using Reply = DiamondsLeft;
};

}  // namespace morvask::protocol
