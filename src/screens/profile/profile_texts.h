#pragma once

/// The text keys that the commander's own windows show from code.
namespace morvask::texts::profile {

inline constexpr char kHelpTitle[] = "uc452";
inline constexpr char kVipTitle[] = "uc735";
/// A VIP level (#1) and the diamonds that it needs (#2).
inline constexpr char kVipLine[] = "uc737";

// The commander's window
inline constexpr char kCommander[] = "uy114";
inline constexpr char kProfileTab[] = "uy30";
inline constexpr char kSkillsTab[] = "uy31";
inline constexpr char kSocialTab[] = "uy32";

// The profile
/// A name (#1) and a level (#2).
inline constexpr char kNameLevel[] = "uy89";
inline constexpr char kCommand[] = "uy40";
inline constexpr char kReputation[] = "uy42";
inline constexpr char kAircraftPerPosition[] = "uy108";
/// The command level's explanation (#1: the next level's lines).
inline constexpr char kCommandExplained[] = "uy178";
/// The next level, its extra aircraft, the player level it needs, the books held.
inline constexpr char kCommandNextLevel[] = "uy179";
inline constexpr char kCommandAtTop[] = "uy185";
inline constexpr char kReputationExplained[] = "uy175";
inline constexpr char kAtMaxLevel[] = "ug912";
inline constexpr char kEnergyBought[] = "fy1009";
/// The price of the next energy purchase.
inline constexpr char kBuyEnergy[] = "uc293";
inline constexpr char kVipLevelNow[] = "uc317";
inline constexpr char kVipEnergyPurchases[] = "uc318";
inline constexpr char kVipForMore[] = "uc319";

// The command level-up
inline constexpr char kRaiseCommand[] = "uy145";
inline constexpr char kRaiseCommandExplained[] = "uy146";
inline constexpr char kLuck[] = "uy147";
inline constexpr char kOwned[] = "uy148";
inline constexpr char kCost[] = "uy149";
inline constexpr char kRaise[] = "uy150";
inline constexpr char kCommandNow[] = "uy152";
inline constexpr char kCommandHighest[] = "uy153";
/// A level.
inline constexpr char kLevel[] = "uy18";
inline constexpr char kAircraftPerPositionCaption[] = "uy154";
/// The price of an attempt with diamonds.
inline constexpr char kAttemptWithDiamonds[] = "fy1001";
/// Diamonds are short for an attempt (#1: its price).
inline constexpr char kAttemptTopUp[] = "v32";
inline constexpr char kGo[] = "ug103";
inline constexpr char kNotNow[] = "ug104";

// Reputation
inline constexpr char kReputationTitle[] = "uc867";
/// An amount of reputation.
inline constexpr char kReputationGain[] = "uc868";
inline constexpr char kFree[] = "uc724";
inline constexpr char kBuy[] = "uc869";
inline constexpr char kReputationGained[] = "uy190";
/// The price (#1) and the amount (#2).
inline constexpr char kBuyReputation[] = "uy191";

// The head picture
inline constexpr char kHeadsByVip[] = "uy167";
inline constexpr char kHeadPrice[] = "uy168";
inline constexpr char kHeadCost[] = "uy169";
inline constexpr char kChangeHead[] = "uy109";
/// The VIP level that a head needs.
inline constexpr char kHeadNeedsVip[] = "uy171";
inline constexpr char kChangeHeadForDiamonds[] = "uy172";
inline constexpr char kHeadChanged[] = "uy173";
inline constexpr char kHeadIsYours[] = "uy174";

// Skills
/// The skill chips held.
inline constexpr char kSkillChips[] = "uy34";
inline constexpr char kReset[] = "uy35";
inline constexpr char kBuyChips[] = "uy36";
/// Name, level, explanation, the commander level and the chips that the next level needs.
inline constexpr char kSkillExplained[] = "uy111";
inline constexpr char kSkillRaised[] = "fy1002";
inline constexpr char kNothingToReset[] = "fy1004";
inline constexpr char kSkillsReset[] = "fy1005";
/// The reset's price.
inline constexpr char kResetForDiamonds[] = "fy1007";
/// The diamonds that pay for the missing chips.
inline constexpr char kSkillWithDiamonds[] = "uy189";

// Honour
/// The rank's name.
inline constexpr char kRankLine[] = "uc984";
inline constexpr char kHonour[] = "uc985";
inline constexpr char kSeniorLevel[] = "uc986";
inline constexpr char kRevenge[] = "uc987";
inline constexpr char kSeniorExtraAircraft[] = "uc988";
inline constexpr char kRanks[] = "uc989";
inline constexpr char kHonourShop[] = "uc994";
/// Medals and revenge points held.
inline constexpr char kShopHeld[] = "uc1002";
inline constexpr char kShopAccessories[] = "uc1007";
inline constexpr char kShopItems[] = "uc1008";
inline constexpr char kShopTroops[] = "uc1009";
inline constexpr char kShopHeroes[] = "uc1010";
/// An item's name (#1) and count (#2).
inline constexpr char kGoodsTitle[] = "ug936_1";
inline constexpr char kMedalPrice[] = "uc1004";
inline constexpr char kRevengePrice[] = "uc1039";
inline constexpr char kExchange[] = "ug1341";
/// The senior command level that goods need.
inline constexpr char kGoodsLocked[] = "uc1003";
inline constexpr char kShortOfMedals[] = "uc1006";
inline constexpr char kShortOfRevenge[] = "uc1038";
inline constexpr char kExchanged[] = "uc1005";
inline constexpr char kMilitaryRanks[] = "uc993";
inline constexpr char kRanksRules[] = "uc1029";
inline constexpr char kRankColumn[] = "uc995";
inline constexpr char kRewardColumn[] = "uc996";
inline constexpr char kHonourColumn[] = "uc997";
inline constexpr char kPlayersColumn[] = "uc998";
/// A number, and a pair of numbers.
inline constexpr char kOneAmount[] = "uc999";
inline constexpr char kTwoAmounts[] = "uc1000";
inline constexpr char kAnyNumber[] = "uc1001";

// Settings
inline constexpr char kSettings[] = "uc334";
inline constexpr char kSwitchAccount[] = "uc851";
inline constexpr char kServer[] = "uc336";
inline constexpr char kGameSettings[] = "uc337";
inline constexpr char kLanguage[] = "uc338";
inline constexpr char kPayPrompts[] = "uc339";
inline constexpr char kNotifications[] = "uc340";
inline constexpr char kLinkAccount[] = "uc335";
inline constexpr char kPassword[] = "uc341";
inline constexpr char kMyAccount[] = "ug_persionalCenter";
inline constexpr char kContact[] = "uc342";
inline constexpr char kContactText[] = "uc818";
inline constexpr char kGiftCode[] = "uc841";
inline constexpr char kGameSettingsTitle[] = "uc355";
inline constexpr char kPayPromptsTitle[] = "uc343";
inline constexpr char kNotificationsTitle[] = "uc354";
// The switch pages' rows
inline constexpr char kStayAfterAttack[] = "uc362";
inline constexpr char kEmptyPlotReminder[] = "uc363";
inline constexpr char kIdleResearchReminder[] = "uc416";
inline constexpr char kIdleProductionReminder[] = "uc417";
inline constexpr char kIdleBuildingReminder[] = "uc418";
inline constexpr char kBuildingNames[] = "uc1019";
inline constexpr char kMusic[] = "uc364";
inline constexpr char kSoundEffects[] = "uc365";
inline constexpr char kAskRaisingCommand[] = "uc344";
inline constexpr char kAskBuyingEnergy[] = "uc345";
inline constexpr char kAskBuyingItems[] = "uc346";
inline constexpr char kAskFinishingNow[] = "uc352";
inline constexpr char kAskSpeedingBuilding[] = "uc347";
inline constexpr char kAskSpeedingProduction[] = "uc348";
inline constexpr char kAskSpeedingResearch[] = "uc349";
inline constexpr char kAskSpeedingMarches[] = "uc350";
inline constexpr char kAskRepairing[] = "uc351";
inline constexpr char kAskRaisingSkills[] = "uc765";
inline constexpr char kNotifyAttacked[] = "uc356";
inline constexpr char kNotifyBuildingDone[] = "uc357";
inline constexpr char kNotifyEnergyFull[] = "uc358";
inline constexpr char kNotifyGift[] = "uc359";
inline constexpr char kNotifyShieldEnded[] = "uc360";
inline constexpr char kNotifySquadLoaded[] = "uc361";
inline constexpr char kSwitchOn[] = "ug120";
inline constexpr char kSwitchOff[] = "ug121";

// Binding, password and gift code
inline constexpr char kAccountCaption[] = "ug_loginInput_nameCap";
inline constexpr char kAccountPlaceholder[] = "ug_uidPlaceHold";
/// The bounds of an account name.
inline constexpr char kAccountTip[] = "ug_uidTip";
inline constexpr char kPasswordCaption[] = "ug_loginInput_pwdCap";
inline constexpr char kPasswordPlaceholder[] = "ug_pwdPlaceHold";
inline constexpr char kPasswordTip[] = "ug_pwdTip";
inline constexpr char kRepeatCaption[] = "ug_loginInput_rePwdCap";
inline constexpr char kRepeatPlaceholder[] = "ug_rePwdPlaceHold";
inline constexpr char kBind[] = "ug_binding";
inline constexpr char kBound[] = "ug_bindingSucc";
/// The addresses already bound on the device, each on a line.
inline constexpr char kDeviceFull[] = "ug_bindingUidFull";
inline constexpr char kAccountTaken[] = "ug_bibdingUidExist";
inline constexpr char kChangePassword[] = "uc850";
inline constexpr char kAccountLine[] = "uc852";
inline constexpr char kServerLine[] = "uc853";
inline constexpr char kCurrentPassword[] = "uc854";
inline constexpr char kNewPassword[] = "uc855";
inline constexpr char kNewPasswordAgain[] = "uc856";
inline constexpr char kConfirmChange[] = "uc857";
inline constexpr char kNoCurrentPassword[] = "uc858";
inline constexpr char kWrongCurrentPassword[] = "uc859";
inline constexpr char kNoNewPassword[] = "uc860";
/// The bounds of a new password.
inline constexpr char kNewPasswordLength[] = "uc861";
inline constexpr char kPasswordsDiffer[] = "uc862";
inline constexpr char kPasswordChanged[] = "uc863";
inline constexpr char kRedeem[] = "uc842";
inline constexpr char kNoGiftCode[] = "uc843";
/// The longest code.
inline constexpr char kGiftCodeTooLong[] = "uc844";

}  // namespace morvask::texts::profile
