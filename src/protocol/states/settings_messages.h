#pragma once

#include "protocol/message.h"
#include "protocol/states/state_list.h"

namespace morvask::protocol {

/// Stores one whole word of switches under its permanent key.
template <int Type, StateKey Key>
struct StoreSwitches {
    static constexpr Operation kOperation{ChannelIds::SYSTEMSET, Type};
    static constexpr StateKey kKey = Key;
    using Reply = Empty;
    std::uint32_t word = 0;

    void fields(Wire& wire) { wire.u32(word); }
};

using SetPayTip = StoreSwitches<1, StateKey::PaySwitches>;
using SetNotice = StoreSwitches<2, StateKey::NoticeSwitches>;
using SetCommon = StoreSwitches<3, StateKey::CommonSwitches>;

}  // namespace morvask::protocol
