#pragma once

/// The keys of the world map's texts that other features show.
namespace morvask::texts::world {

inline constexpr char kTargetShielded[] = "uc211";
inline constexpr char kGoldShortForScouting[] = "uc305";
inline constexpr char kTargetMoved[] = "uc442";
inline constexpr char kTeleport[] = "uc448";
inline constexpr char kMarchesOut[] = "uc451";
inline constexpr char kOwnTroopsThere[] = "uc459";
inline constexpr char kEnterCoordinates[] = "uc449";
inline constexpr char kRank[] = "uc1026";

}  // namespace morvask::texts::world
