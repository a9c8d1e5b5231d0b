#pragma once

namespace morvask {

/// The two sides of a battle: the one that started it and the defender.
enum class Camp { CAMP1 = 1, CAMP2 = 2 };

constexpr Camp opposite(Camp camp) {
    return camp == Camp::CAMP1 ? Camp::CAMP2 : Camp::CAMP1;
}

/// A camp stands on positions (`loc`) 0 to 5: the front row, then the back row, with `loc + 3` behind `loc`.
inline constexpr int kBattleColumns = 3;
inline constexpr int kBattlePositions = 2 * kBattleColumns;

}  // namespace morvask
