#pragma once

#include "ui/res/res_item.h"
#include "ui/res/sound_res.h"

namespace morvask {

/// A star being won on a battle's tile.
inline constexpr const char* kStarRiseAnimation = "starAnimations";

/// What the list of chapters and a chapter's window need loaded.
inline ResList campaignResList() {
    return {"res/images/battle/campaign.plist", "res/images/battle/icons/campaignIcons.plist", SoundRes::SOUND_STAR,
            AnimationRes{kStarRiseAnimation, "star", 0, 7, 0.05}};
}

}  // namespace morvask
