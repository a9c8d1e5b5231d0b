#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/nodes/sprite.h"

/// The adviser figures: "lolita", "jayla", "susy_clothing_1" and "susy_clothing_2". The last two take face 1 (worried)
/// or 2 (glad). A figure keeps its proportions on a stretched screen; an unknown name gives null.
namespace morvask::SecretaryGenerator {

inline constexpr Rect DEFAULT_BUST_RECT{0, 0, 388, 400};

/// The whole figure.
std::shared_ptr<Sprite> getFelt(std::string_view name, std::optional<int> faceId = {});
/// A part of it, measured from the picture's top left corner.
std::shared_ptr<Sprite> getBust(std::string_view name, const Rect& rect = DEFAULT_BUST_RECT,
                                std::optional<int> faceId = {});

}  // namespace morvask::SecretaryGenerator
