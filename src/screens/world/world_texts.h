/*
 * Gives names to the language keys, so that code passes a constant to Language::get and not a bare
 * string. The values must match the keys in the language data, and the numbers have gaps, so a new
 * key can't be worked out from its neighbours.
 */
#pragma once

/// The keys of the texts that screens/world shows from its code.
namespace morvask::texts::world {

inline constexpr char kDeleteGoodCantUndone[] = "uc87";
inline constexpr char kNamedPlace[] = "uc295";
inline constexpr char kScoutReport[] = "uc296";
inline constexpr char kScouted[] = "uc297";
inline constexpr char kNoCommanderHoldsPlace[] = "uc298";
inline constexpr char kHeld[] = "uc299";
inline constexpr char kYield[] = "uc301";
inline constexpr char kPlunder[] = "uc302";
inline constexpr char kSpendGoldScoutTarget[] = "uc304";
inline constexpr char kIncomingAttacks[] = "uc829";
// The three lines of a warning row. The first is given a name, the second an x and a y, and the
// third a formatted time, so their texts need to fit those arguments.
inline constexpr char kAttacker[] = "uc830";
inline constexpr char kLocation[] = "uc831";
inline constexpr char kArrives[] = "uc832";
inline constexpr char kBookmarkAdded[] = "uc964";
inline constexpr char kSureScoutArea[] = "ug_mapLocTip";
inline constexpr char kCoordinates[] = "uy21";
inline constexpr char kAddBookmark[] = "uy26";
inline constexpr char kCoordinatesAfterName[] = "uy29";
inline constexpr char kNone[] = "uy79";
inline constexpr char kPlaceLevel[] = "uy80";
inline constexpr char kBookmarks[] = "uy82";
inline constexpr char kCoordinatesXY[] = "uy97";
inline constexpr char kRelocatingTakesRelocationOrder[] = "uy98";
inline constexpr char kEnterBase[] = "uy99";
inline constexpr char kSpendRelocateBase[] = "uy100";
inline constexpr char kUseRelocationOrderRelocate[] = "uy101";
inline constexpr char kPlaceAlreadyBookmarked[] = "uy194";
inline constexpr char kBookmarksFullRemoveOne[] = "uy195";

}  // namespace morvask::texts::world
