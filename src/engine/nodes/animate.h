#pragma once

#include "engine/actions/action.h"
#include "engine/render/animation.h"

namespace morvask::act {

/// Plays the frames once on the Sprite that runs it, which keeps the last one. `seconds` stretches the animation.
/// A missing animation ends at once.
Action animate(AnimationPtr animation, std::optional<double> seconds = {});

}  // namespace morvask::act
