#pragma once

#include "base/time_utils.h"
#include "protocol/wire.h"

namespace morvask::protocol {

/// The head of the player record: who the commander is and how far they have come.
struct PlayerProfile {
    /// The account's name.
    std::string userName;
    PlayerId id;
    /// The name shown in the game.
    std::string name;
    int level = 0;
    std::int64_t exp = 0;
    /// Diamonds.
    std::int64_t gems = 0;
    /// Energy, and the time of its last recovery step.
    int pvePoint = 0;
    Seconds pveRecoverSec = 0;
    /// The command level.
    int dominanceLevel = 0;
    int reputationLevel = 0;
    std::int64_t reputationExp = 0;
    int vipLevel = 0;
    std::int64_t vipPoint = 0;
    bool isChangeName = false;
    Seconds createTime = 0;
    /// The saved step of the beginners' guide.
    int guideIndex = 0;
    /// The head picture.
    int photoId = 0;

    void fields(Wire& wire) {
        wire.str(userName);
        wire.u32(id);
        wire.str(name);
        wire.u16(level);
        wire.u32(exp);
        wire.u32(gems);
        wire.u8(pvePoint);
        wire.u32(pveRecoverSec);
        wire.u16(dominanceLevel);
        wire.u8(reputationLevel);
        wire.u32(reputationExp);
        wire.u8(vipLevel);
        wire.u32(vipPoint);
        wire.boolean(isChangeName);
        wire.s32(createTime);
        wire.s32(guideIndex);
        wire.u8(photoId);
    }
};

}  // namespace morvask::protocol
