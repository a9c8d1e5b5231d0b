#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/nodes/sprite.h"

/// Small decorative animations. Each function gives a new sprite, or null when the animation is missing.
/// With a `gap` the sprite plays once, hides for so many seconds and starts again; without one it loops.
namespace morvask::Effects {

/// Starts at a random point and runs up to an eighth faster or slower, so that copies are out of step.
std::shared_ptr<Sprite> getEff(const std::string& name, std::optional<double> gap = {});
std::shared_ptr<Sprite> getEffWithOutRandom(const std::string& name, std::optional<double> gap = {});
/// Plays so many times, then removes itself.
std::shared_ptr<Sprite> getEffWithDelete(const std::string& name, int times);

enum class Kind { Steel, Oil, Silicon, Tati, Transfer, Smooth, ButtonPolishing, RolePhotoTip, Button6Tip };

/// Adds the effect of a kind at its place on `target`. `withoutRandom` keeps several `Button6Tip` in step.
Handle<Sprite> addEffect(const Handle<Node>& target, Kind kind, bool withoutRandom = false);

}  // namespace morvask::Effects
