/*
 * Holds lookup keys, not wording, so that features outside the buildings can name a text through a
 * constant; the string has to match its key exactly.
 */
#pragma once

/// The keys of the buildings' texts that other features show.
namespace morvask::texts::buildings {

inline constexpr char kSpeedUpFailed[] = "uc21";
inline constexpr char kResourcesShort[] = "uc49";
inline constexpr char kUpgradeAlreadyDone[] = "uc107";
inline constexpr char kQueuesBusy[] = "uc516";
inline constexpr char kUsed[] = "uc35";
// texts::army has kItemTitle22Value and texts::store has kItemTitle26Value, each with a key of its
// own.
inline constexpr char kItemTitle24Value[] = "uc276";
inline constexpr char kNewBuildQueue[] = "uc532";
inline constexpr char kBuyQueueGood[] = "uc558";
inline constexpr char kBoughtSaleQueuesVip[] = "uc1012";
inline constexpr char kQueuesBusyTitle[] = "uc1064";
inline constexpr char kSpendDiamondAccelerateCurrent[] = "uc1065";
inline constexpr char kAccelerate[] = "uc1066";
inline constexpr char kBuy[] = "uc1067";
inline constexpr char kNeed[] = "uc1068";
inline constexpr char kFreeQueue[] = "uc1069";

}  // namespace morvask::texts::buildings
