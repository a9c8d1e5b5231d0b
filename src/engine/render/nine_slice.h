#pragma once

#include <variant>

#include "engine/render/sprite_frame.h"

namespace morvask {

/// The usual ways to cut a picture for stretching.
enum class Stretch {
    /// The middle third in both directions.
    Nine,
    /// "h3": the middle third of the width; the height scales as a whole.
    H3,
    /// "v3": the middle third of the height; the width scales as a whole.
    V3,
    /// Only the one pixel at the centre.
    CentrePixel,
};

/// The part of a picture that stretches: by a rule, or as a rectangle measured from the untrimmed top left corner.
using CapInsets = std::variant<Stretch, Rect>;

/// Draws a picture over the box from the origin to `size`, keeping its borders as they are while they fit.
void drawNineSlice(Renderer& renderer, const DrawState& state, const SpriteFrame& frame, const CapInsets& insets,
                   Size size);

}  // namespace morvask
