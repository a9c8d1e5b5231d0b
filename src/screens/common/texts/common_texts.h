/*
 * Gives names to text keys that code passes to Language::get, with the values to show where a text
 * takes them.
 */
#pragma once

/// The keys of the texts that screens/common/texts shows from its code.
namespace morvask::texts::common {

inline constexpr char kLv[] = "uc100";
// WindowTitleBar shows its diamond count with this key up to 1000000, and with kDefault14Value
// above that.
inline constexpr char kGesNum20Value[] = "uc102";
inline constexpr char kGesNum20ValueUc111[] = "uc111";
inline constexpr char kDefault14Value[] = "uc175";
inline constexpr char kSquadWay[] = "uc230";
inline constexpr char kRepaired[] = "uc231";
inline constexpr char kRepairsComplete[] = "uc232";
inline constexpr char kViewVip[] = "uc332";
inline constexpr char kVipTwice[] = "uc495";
inline constexpr char kFree[] = "uc498";
inline constexpr char kVipThrice[] = "uc511";
inline constexpr char kGreen26Diamonds[] = "uc766";
inline constexpr char kYellow26Diamonds[] = "uc767";
inline constexpr char kReceived[] = "uy68";
inline constexpr char kNoDescription[] = "uy130";

}  // namespace morvask::texts::common
