/*
 * Gives readable names to the keys of translated texts, so that code can pass a constant such as
 * kChampion to Language::get instead of a bare key.
 */
#pragma once

/// The keys of the texts that screens/base shows from its code.
namespace morvask::texts::base {

inline constexpr char kResearchCenterUnlocksCommand[] = "fy1010";
inline constexpr char kHangarUnlocksCommandCenter[] = "fy1011";
inline constexpr char kRefitFactoryUnlocksCommand[] = "fy1012";
inline constexpr char kMintUnlocksCommandCenter[] = "fy1013";
inline constexpr char kWarehouseUnlocksCommandCenter[] = "fy1014";
// A different text from the one above: the names differ only in the key at the end, so check the
// key before using either.
inline constexpr char kWarehouseUnlocksCommandCenterFy1015[] = "fy1015";
inline constexpr char kAllianceUnlocksCommandCenter[] = "fy1016";
inline constexpr char kUnlocksCommanderLv[] = "uc929";
inline constexpr char kAnswerUnreadable[] = "ug14";
inline constexpr char kServerTakingTooLong[] = "ug_netException";
inline constexpr char kUpgradeCommandCenterOpen[] = "uy104";
inline constexpr char kThereRoomPlantsEmpty[] = "uy127";
inline constexpr char kTurnOffRemindersAbout[] = "uy128";
inline constexpr char kChampion[] = "uy166";
inline constexpr char kCommanderFreeLuckyDraw[] = "uy197";
inline constexpr char kPlotOutskirtsEmptyLets[] = "uy198";

}  // namespace morvask::texts::base
