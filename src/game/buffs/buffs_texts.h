#pragma once

/// The keys of the texts that game/buffs shows from its code.
namespace morvask::texts::buffs {

inline constexpr char kCommanderShieldDownBase[] = "uc366";

}  // namespace morvask::texts::buffs
