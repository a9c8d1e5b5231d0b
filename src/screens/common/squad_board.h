#pragma once

#include <array>
#include <optional>

#include "base/geometry.h"
#include "protocol/aircraft/aircraft_slot_list.h"

/// The geometry of a board on which a squad is set up, in the board's coordinates. Indexes are those of the squad.
namespace morvask::SquadBoard {

/// The slots, and the areas that take their touches, reach beyond it.
inline constexpr Size kSize{626, 382};
inline constexpr Size kSlotSize{224, 114};

inline constexpr std::array<Vec2, protocol::kSquadPositions> kCentres{
    {{196, 458}, {364, 364}, {528, 268}, {110, 294}, {276, 200}, {444, 106}}};

/// The slot that a touch at this point is meant for.
std::optional<int> slotAt(Vec2 point);

}  // namespace morvask::SquadBoard
