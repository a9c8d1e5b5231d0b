/*
 * Holds lookup keys, not words: a screen hands one to Language::get together with the values that
 * its text takes. The values are matched by position, so a change to a text's arguments has to be
 * made at its calls too. The constants are inline, so including them in several sources still
 * gives one definition.
 */
#pragma once

/// The keys of the texts that screens/store shows from its code.
namespace morvask::texts::store {

inline constexpr char kVip[] = "uc481";
// Takes the points still needed, then the level they lead to: 300 points short at level 4 is
// passed as 300 and 5.
inline constexpr char kMoreToNextVip[] = "uc473";
inline constexpr char kPointPerDiamond[] = "uc474";
inline constexpr char kVipPrivileges[] = "uc475";
inline constexpr char kBuyDiamonds[] = "uc503";
inline constexpr char kVipLevel[] = "uc483";

inline constexpr char kStore[] = "uc469";
inline constexpr char kDiamondsTab[] = "uc470";
inline constexpr char kGiftPacks[] = "uc471";
inline constexpr char kMorePayment[] = "ug_morePay";
inline constexpr char kFirstPurchaseBonus[] = "uc476";
inline constexpr char kSaleCheap[] = "uc478";
inline constexpr char kPackPrice[] = "uc479";
inline constexpr char kTripleBadge[] = "uc559";
inline constexpr char kNoGiftLeft[] = "uc525";
inline constexpr char kGreatValue[] = "uc519";
inline constexpr char kGiftDiamonds[] = "uc534";
inline constexpr char kEndsIn[] = "uc520";
inline constexpr char kPackHolds[] = "uc521";
inline constexpr char kViewAll[] = "uc523";
inline constexpr char kBuy[] = "uc508";
inline constexpr char kGiftPrice[] = "uc524";
inline constexpr char kPackContents[] = "uc526";
inline constexpr char kTimesCount[] = "uc522";

// From here to kAllianceDonations each text is one line of a VIP level's privileges and takes a
// single number. The order on screen is that of kPrivileges in vip_window.cpp, not the order here.
inline constexpr char kBuildQueues[] = "uc484";
inline constexpr char kResearchQueues[] = "uc485";
inline constexpr char kEnergyPurchases[] = "uc486";
inline constexpr char kMarchesAtOnce[] = "uc487";
inline constexpr char kMarchTime[] = "uc488";
inline constexpr char kProductionSpeed[] = "uc489";
inline constexpr char kRefitSpeed[] = "uc490";
inline constexpr char kResearchSpeed[] = "uc491";
inline constexpr char kCampaignExperience[] = "uc492";
inline constexpr char kFreeSpeedUp[] = "uc493";
inline constexpr char kDiamondsForLevel[] = "uc494";
inline constexpr char kIronOutput[] = "uc529";
inline constexpr char kOilOutput[] = "uc530";
inline constexpr char kSiliconOutput[] = "uc531";
inline constexpr char kSupplyLineResets[] = "uc712";
inline constexpr char kArenaPurchases[] = "uc713";
inline constexpr char kFormationsSaved[] = "uc947";
inline constexpr char kAllianceDonations[] = "uc1077";

inline constexpr char kItems[] = "uc59";
inline constexpr char kBagTab[] = "uc60";
inline constexpr char kShopTab[] = "uc61";
inline constexpr char kSaleTab[] = "uc799";
inline constexpr char kAllKinds[] = "uc114";
inline constexpr char kBoostKinds[] = "uc115";
inline constexpr char kChestKinds[] = "uc116";
inline constexpr char kOtherKinds[] = "uc117";
inline constexpr char kItemName[] = "uc276";
// Takes the name and then the count, and replaces kItemName when one purchase gives more than one
// piece.
inline constexpr char kItemNameTimes[] = "uc1074";
inline constexpr char kOwned[] = "uc277";
inline constexpr char kUse[] = "uc33";
inline constexpr char kBuyItem[] = "uc28";
inline constexpr char kBuyItemFor[] = "uc63";
// Takes a description that has already been looked up and filled in, not a key.
inline constexpr char kAircraftAbout[] = "uc1013";
inline constexpr char kBuySale[] = "uc800";
// Takes the purchases made, then the limit.
inline constexpr char kSaleBought[] = "uc801";
inline constexpr char kSaleLimitReached[] = "uc802";
inline constexpr char kSpendOnSale[] = "uc803";
inline constexpr char kSaleBoughtToast[] = "uc804";

inline constexpr char kResetDoubleRecharge[] = "uc1071";
inline constexpr char kResetDone[] = "uc1072";
inline constexpr char kResetThisPack[] = "uc1073";

}  // namespace morvask::texts::store
