#pragma once

#include "protocol/keyed_list.h"

namespace morvask::protocol {

/// The ids of the alliances that the own one has declared friendly and hostile.
struct AllianceRelations {
    /// Of each list.
    static constexpr int kMost = 20;

    std::vector<AllianceId> friendly;
    std::vector<AllianceId> hostile;

    void fields(Wire& wire) {
        const auto id = [&](AllianceId& value) { wire.s32(value); };
        wire.list(Count::u8, friendly, id);
        wire.list(Count::u8, hostile, id);
    }
};

/// What a login says of the player's own alliance.
struct AllianceMembership {
    /// 0 for a player without one; nothing else follows then.
    AllianceId id;
    int level = 0;
    std::string name;
    /// An AlliancePost.
    int post = 0;
    LevelList scienceList;
    AllianceRelations relations;

    void fields(Wire& wire) {
        wire.u32(id);
        if (id == AllianceId{}) return;
        wire.u8(level);
        wire.str(name);
        wire.u8(post);
        wire.record(scienceList);
        wire.record(relations);
    }
};

}  // namespace morvask::protocol
