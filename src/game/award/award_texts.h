#pragma once

/// The keys of the texts that game/award shows from its code.
namespace morvask::texts::award {

inline constexpr char kReceived[] = "uc314";
inline constexpr char kListSeparator[] = "ug1100";
inline constexpr char kItemCount[] = "ug1101";

}  // namespace morvask::texts::award
