#pragma once

/// The keys of the texts that game/connection shows from its code.
namespace morvask::texts::connection {

inline constexpr char kConnectionWasLostCode[] = "ug10";
inline constexpr char kReconnecting[] = "ug15";
inline constexpr char kAccountLoggedAnotherDevice[] = "ug23";
inline constexpr char kDisconnectedFromServer[] = "ug_netException_reloginTip";

}  // namespace morvask::texts::connection
