#pragma once

/// The keys of the texts that game/store shows from its code.
namespace morvask::texts::store {

inline constexpr char kDiamonds[] = "uc477";
inline constexpr char kStoreIsntAnsweringTry[] = "uc817";
inline constexpr char kPurchaseFailedErrorCode[] = "ug_payFail";
inline constexpr char kDiamond[] = "ug_payName";
inline constexpr char kNoPaymentsHere[] = "ug_noPaymentsHere";

}  // namespace morvask::texts::store
