#pragma once

#include "protocol/keyed_list.h"

namespace morvask {

/// The key of the item table.
using PropSid = int;

namespace protocol {

struct PropInfo {
    /// The most of one item that the wire can say.
    static constexpr int kMostHeld = 0xffff;

    PropSid sid = 0;
    int num = 0;

    void fields(Wire& wire) {
        wire.u16(sid);
        wire.u16(num);
    }
};

/// The inventory.
struct PropsInfo {
    std::map<PropSid, PropInfo> infos;

    int countOf(PropSid sid) const {
        const auto found = infos.find(sid);
        return found == infos.end() ? 0 : found->second.num;
    }

    void fields(Wire& wire) { keyedList(wire, Count::u8, infos, &PropInfo::sid); }
};

}  // namespace protocol
}  // namespace morvask
