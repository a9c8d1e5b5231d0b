#pragma once

#include "protocol/award/award_data.h"
#include "protocol/message.h"

namespace morvask::protocol {

/// Claims the day's award for sharing the game.
struct FaceBookShare : Empty {
    static constexpr Operation kOperation{ChannelIds::SOCIAL_CONTACT, 7};
    using Reply = AwardData;
    /// What the player is promised; the reply says what is granted.
    static constexpr int kDiamonds = 50;
};

}  // namespace morvask::protocol
