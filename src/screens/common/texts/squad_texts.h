#pragma once

/// The keys of the texts that the squad editor shared by the army and the arena shows from its code.
namespace morvask::texts::squad {

inline constexpr char kPerPosition[] = "ug322";
inline constexpr char kPower[] = "ug323";
inline constexpr char kSquadTotals[] = "ug324";
inline constexpr char kAttackTotals[] = "ug325";
inline constexpr char kHpTotals[] = "ug326";
inline constexpr char kAttackCaption[] = "ug328";
inline constexpr char kHpCaption[] = "ug329";
inline constexpr char kChooseAircraft[] = "ug340";

}  // namespace morvask::texts::squad
