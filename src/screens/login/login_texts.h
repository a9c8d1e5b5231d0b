#pragma once

/// The keys of the texts that screens/login shows from its code.
namespace morvask::texts::login {

inline constexpr char kPreparingRunway[] = "ug16";
inline constexpr char kPlay[] = "ug17";
inline constexpr char kAccountLastPlayedRemove[] = "ug_lastLoginAccontDelTip";
inline constexpr char kLogIn[] = "ug_login";
inline constexpr char kGuest[] = "ug_tourist";
inline constexpr char kStart[] = "ug_tvx_startGame";
inline constexpr char kUpdatingResource[] = "ug_updating";
inline constexpr char kVersion[] = "ug_version";

}  // namespace morvask::texts::login
