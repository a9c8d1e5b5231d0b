#pragma once

/// The keys of the texts that game/alliance shows from its code.
namespace morvask::texts::alliance {

inline constexpr char kNoLongerMember[] = "ug689";
inline constexpr char kAlliancesLeader[] = "ug692";
inline constexpr char kBeenMadeDeputy[] = "ug693";
inline constexpr char kRegularMember[] = "ug694";

}  // namespace morvask::texts::alliance
