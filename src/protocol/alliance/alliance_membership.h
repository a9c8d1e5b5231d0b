#pragma once

#include "protocol/keyed_list.h"

namespace morvask::protocol {

/// The ids of the alliances that the own one has declared friendly and hostile.
struct AllianceRelations {
    /// Of each list.
    static constexpr int kMost = 20;

    std::vector<int> friendly;
    std::vector<int> hostile;

    void fields(Wire& wire) {
        const auto id = [&](int& value) { wire.s32(value); };
        wire.list(Count::u8, friendly, id);
        wire.list(Count::u8, hostile, id);
    }
};

/// What a login says of the player's own alliance.
struct AllianceMembership {
    /// 0 for a player without one; nothing else follows then.
    std::int64_t id = 0;
    int level = 0;
    std::string name;
    /// An AlliancePost.
    int post = 0;
    LevelList scienceList;
    AllianceRelations relations;

    void fields(Wire& wire) {
        wire.u32(id);
        if (id == 0) return;
        wire.u8(level);
        wire.str(name);
        wire.u8(post);
        wire.record(scienceList);
        wire.record(relations);
    }
};

}  // namespace morvask::protocol
