#pragma once

#include <algorithm>

#include "base/time_utils.h"
#include "protocol/wire.h"

namespace morvask::protocol {

/// An attack on its way to the player.
struct Warning {
    PlayerId sourceId;
    /// The march's id, unique only among the attacker's.
    std::int64_t qid = 0;
    int x = 0;
    int y = 0;
    std::string attackerName;
    Seconds endTimeSec = 0;

    void fields(Wire& wire) {
        wire.s32(sourceId);
        wire.s32(qid);
        wire.s16(x);
        wire.s16(y);
        wire.str(attackerName);
        wire.s32(endTimeSec);
    }
};

struct WarningList {
    /// The count is a signed byte: warnings beyond this many are not sent.
    static constexpr std::size_t kMostWarnings = 127;

    std::vector<Warning> warnings;

    void fields(Wire& wire) {
        int count = static_cast<int>(std::min(warnings.size(), kMostWarnings));
        wire.s8(count);
        wire.repeat(static_cast<std::size_t>(std::max(count, 0)), warnings, [&](Warning& each) { wire.record(each); });
    }
};

}  // namespace morvask::protocol
