/*
 * Names the keys that this folder's code hands to the language service. The strings are keys and
 * not the texts themselves, and a text with gaps needs its arguments from the caller in a fixed
 * order.
 */
#pragma once

/// The keys of the texts that screens/army shows from its code.
namespace morvask::texts::army {

inline constexpr char kEnergyPurchased[] = "fy1009";
inline constexpr char kMarchTime[] = "uc198";
// Takes the load already shortened by unitTrans.
inline constexpr char kLoad[] = "uc199";
inline constexpr char kTarget[] = "uc200";
inline constexpr char kDefault18Value[] = "uc207";
// Takes the amount loaded so far, then the full load.
inline constexpr char kDefault18Fraction[] = "uc208";
inline constexpr char kSpendMakeSquadArrive[] = "uc209";
inline constexpr char kAttackingAnotherCommanderEnds[] = "uc214";
// Takes a time already formatted by handleTime4.
inline constexpr char kTimeLeft[] = "uc217";
inline constexpr char kSquad[] = "uc220";
inline constexpr char kMarchDetails[] = "uc221";
inline constexpr char kDamaged[] = "uc224";
inline constexpr char kSquadIsntFullyLoaded[] = "uc229";
inline constexpr char kMarches[] = "uc234";
inline constexpr char kSpendBuyEnergy[] = "uc293";
inline constexpr char kSquadFlyHomeAfter[] = "uc669";
inline constexpr char kSquadStayGatherAfter[] = "uc670";
inline constexpr char kSpendRepairTheseAircraft[] = "uc847";
inline constexpr char kSpendRepairAllAircraft[] = "uc848";
inline constexpr char kDontEnoughAircraftFormation[] = "uc948";
inline constexpr char kFormations[] = "uc950";
// Takes the formation's number counted from 1, so id 0 is passed as 1.
inline constexpr char kFormation[] = "uc951";
// Takes the number counted from 1, then the VIP level that opens it.
inline constexpr char kFormationNeedsVip[] = "uc952";
inline constexpr char kFormationLoaded[] = "uc957";
inline constexpr char kDefaultFormationLoaded[] = "uc958";
inline constexpr char kMarchesTab[] = "ug302";
inline constexpr char kRepair[] = "ug303";
inline constexpr char kPutAircraftSquadFirst[] = "ug327";
inline constexpr char kRepairAll[] = "ug360";
inline constexpr char kRepairDiamondsGold[] = "ug361";
inline constexpr char kDamagedAircraftWaitHere[] = "ug362";

}  // namespace morvask::texts::army
