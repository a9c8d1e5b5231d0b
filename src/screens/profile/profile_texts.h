#pragma once

/// The text keys that the commander's own windows show from code.
namespace morvask::texts::profile {

inline constexpr char kHelpTitle[] = "uc452";
inline constexpr char kVipTitle[] = "uc735";
/// A VIP level (#1) and the diamonds that it needs (#2).
inline constexpr char kVipLine[] = "uc737";

}  // namespace morvask::texts::profile
