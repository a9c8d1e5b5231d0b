#pragma once

/// The keys of the texts that game/world shows from its code.
namespace morvask::texts::world {

inline constexpr char kAllVipMarchesOut[] = "uc320";
inline constexpr char kMarchesOnceVip[] = "uc321";
inline constexpr char kRaiseVipLevelSend[] = "uc322";
inline constexpr char kSpotAlreadyOccupied[] = "uc445";
inline constexpr char kBringAllSquadsHome[] = "uc446";
inline constexpr char kBaseMoved[] = "uc447";
inline constexpr char kEnemyAircraftHeadingWay[] = "uc866";
inline constexpr char kAlert[] = "uc943";
inline constexpr char kAttackOwnAlliance[] = "uc273";
/// What the guide's march names as its target.
inline constexpr char kGuideResLoc[] = "ug_guideResLoc";

}  // namespace morvask::texts::world
