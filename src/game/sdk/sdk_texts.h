#pragma once

/// The keys of the texts that game/sdk shows from its code.
namespace morvask::texts::sdk {

inline constexpr char kExitGame[] = "ug_quitTip";
inline constexpr char kSwitchAccount[] = "ug_switchAccount";

}  // namespace morvask::texts::sdk
