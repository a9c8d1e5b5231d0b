#pragma once

#include <compare>

#include "protocol/wire.h"

namespace morvask {

/// The world has this many columns and as many rows.
inline constexpr int kWorldSize = 600;

/// A cell of the world map. (1, 1) is the top left one, and y grows downwards.
struct MapCell {
    int x = 0;
    int y = 0;

    bool isInWorld() const { return x >= 1 && x <= kWorldSize && y >= 1 && y <= kWorldSize; }
    auto operator<=>(const MapCell&) const = default;

    void fields(protocol::Wire& wire) {
        wire.s16(x);
        wire.s16(y);
    }
};

}  // namespace morvask
