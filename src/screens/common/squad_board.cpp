/*
 * Finds the slot under a point by testing the same four-cornered area around each centre in turn;
 * where areas overlap, the lower index wins.
 */
#include "screens/common/squad_board.h"

#include "base/math_util.h"

namespace morvask::SquadBoard {

std::optional<int> slotAt(Vec2 point) {
    constexpr std::array<Vec2, 4> kAreaAroundCentre{{{6, 88}, {138, 12}, {-18, -102}, {-156, -22}}};
    for (int index = 0; index < protocol::kSquadPositions; ++index) {
        // For (350, 380), the offset from the first centre, (154, -78), lies outside; from the
        // second, (-14, 16), it lies inside, so the result is 1.
        if (MathUtil::containsPointInPolygon(point - kCentres[index], kAreaAroundCentre)) return index;
    }
    return std::nullopt;
}

}  // namespace morvask::SquadBoard
