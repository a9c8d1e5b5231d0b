#pragma once

/// The keys of the texts that ui shows from its code.
namespace morvask::texts::ui {

inline constexpr char kNotice[] = "ug100";
inline constexpr char kOk[] = "ug101";
inline constexpr char kCancel[] = "ug102";
inline constexpr char kOn[] = "ug120";
inline constexpr char kOff[] = "ug121";
/// An amount on an icon's plate, "x#1".
inline constexpr char kTimesCount[] = "uc694";

}  // namespace morvask::texts::ui
