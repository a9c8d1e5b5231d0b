#pragma once

#include "base/time_utils.h"
#include "protocol/wire.h"

namespace morvask::protocol {

/// The five holdings, and the time up to which their growth has been credited.
struct ResourceState {
    Seconds resourceTime = 0;
    std::int64_t money = 0;
    std::int64_t steel = 0;
    std::int64_t oil = 0;
    std::int64_t aluminium = 0;
    std::int64_t titanium = 0;

    void fields(Wire& wire) {
        wire.u32(resourceTime);
        wire.u32(money);
        wire.u32(steel);
        wire.u32(oil);
        wire.u32(aluminium);
        wire.u32(titanium);
    }
};

}  // namespace morvask::protocol
