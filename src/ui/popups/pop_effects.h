#pragma once

#include "engine/actions/action.h"

namespace morvask {

/// When an opening panel is at its largest.
inline constexpr double kPopOvershootSeconds = 0.1;
inline constexpr double kPopOvershootScale = 1.05;

/// Unfolds a flattened, transparent panel.
inline Action popOpen() {
    return act::spawn(
        {act::scaleTo(kPopOvershootSeconds, kPopOvershootScale).then(act::scaleTo(0.2, 1)), act::fadeIn(0.4)});
}

/// Swells a panel, then shrinks it as it fades, within 0.3 s.
inline Action popClose() {
    return act::spawn({act::scaleTo(0.2, kPopOvershootScale).then(act::scaleTo(0.1, 0.75)), act::fadeOut(0.3)});
}

}  // namespace morvask
