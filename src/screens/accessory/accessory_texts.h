/*
 * Names the keys that the accessory screens hand to Language::get, grouped by the screen or step
 * that shows them. A key is only a lookup name, and the compiler checks the constant's name but
 * not the string behind it. Several texts take one value, which the caller passes after the key,
 * so the text and its calls have to change together. The constants are char arrays with static
 * storage, so a table or a late callback may keep a plain pointer to one.
 */
#pragma once

/// The keys of the texts that screens/accessory shows from its code.
namespace morvask::texts::accessory {

// The window and its tabs
inline constexpr char kAccessories[] = "uc567";
inline constexpr char kEquipTab[] = "uc564";
inline constexpr char kSupplyLineTab[] = "uc565";
inline constexpr char kWarehouseTab[] = "uc566";

// The class pages
inline constexpr char kBanshee[] = "uc576";
inline constexpr char kPatrol[] = "uc577";
inline constexpr char kThunder[] = "uc578";
inline constexpr char kFort[] = "uc579";
inline constexpr char kPlating[] = "uc570";
inline constexpr char kGun[] = "uc571";
inline constexpr char kJammer[] = "uc959";
inline constexpr char kRadar[] = "uc960";
inline constexpr char kEngine[] = "uc961";
inline constexpr char kWarhead[] = "uc962";
inline constexpr char kAccessoryBonuses[] = "uc671";
inline constexpr char kCounterResist[] = "uc672";
inline constexpr char kCounter[] = "uc673";
inline constexpr char kHp[] = "uc674";
inline constexpr char kAttack[] = "uc675";
inline constexpr char kCritResist[] = "uc676";
inline constexpr char kCritDamage[] = "uc677";
inline constexpr char kBonusPercent[] = "uc600";
inline constexpr char kSlotUnlockLevel[] = "uc580";
inline constexpr char kReformBadge[] = "uc581";
inline constexpr char kLevelBadge[] = "uc582";
inline constexpr char kSlotUnlocksAt[] = "uc583";

// How to get one
inline constexpr char kGetAccessories[] = "uc757";
inline constexpr char kFromSupplyLine[] = "uc758";
inline constexpr char kFromBlueprints[] = "uc759";
inline constexpr char kFromDraw[] = "uc760";
inline constexpr char kGo[] = "uc761";

// The supply line
inline constexpr char kStagesLeft[] = "uc709";
inline constexpr char kResetsLeft[] = "uc710";
inline constexpr char kReset[] = "uc711";
inline constexpr char kNoResetsLeft[] = "uc714";
inline constexpr char kSpendToReset[] = "uc715";
inline constexpr char kStageUnlocksAt[] = "uc716";
inline constexpr char kSupplyLineRules[] = "uc764";
inline constexpr char kStageLocked[] = "uc820";
inline constexpr char kRowTitle[] = "uc276";

// An accessory's details
inline constexpr char kReformLevel[] = "uc589";
// Takes the level as its value. The pop-ups join it to kReformLevel with two spaces on one centred
// line, so both texts have to fit in that row together.
inline constexpr char kLevel[] = "uc590";
// The value arrives already formatted, here and in kAttackBonus: the details pop-up passes the
// result of accessory::percentOf, while the make pop-up passes the plain number from the
// accessory's row.
inline constexpr char kHpBonus[] = "uc591";
inline constexpr char kAttackBonus[] = "uc592";
// This key and the three after it compete for one line of the details pop-up, which tries them in
// this order and shows the first whose bonus is above zero.
inline constexpr char kCounterResistBonus[] = "uc771";
inline constexpr char kCounterBonus[] = "uc772";
inline constexpr char kCritResistBonus[] = "uc773";
inline constexpr char kCritDamageBonus[] = "uc774";
// Shares one button with kUnload; the mode in which the details pop-up was opened decides which of
// the two is its label.
inline constexpr char kInstall[] = "uc593";
inline constexpr char kUnload[] = "uc594";
inline constexpr char kDecompose[] = "uc595";
inline constexpr char kLevelUp[] = "uc596";
inline constexpr char kReform[] = "uc597";
// The toast of the install reply, both from the details pop-up and from the class choice.
inline constexpr char kInstalled[] = "uc598";
inline constexpr char kUnloaded[] = "uc599";
// The answer to a decompose tap when the details were opened from a slot.
inline constexpr char kUnloadBeforeDecompose[] = "uc601";
// Takes what slotLevelLock returns for the accessory's slot type. It is shown instead of sending
// the install command.
inline constexpr char kSlotTypeLocked[] = "uc701";
inline constexpr char kBasic[] = "uc585";
inline constexpr char kFine[] = "uc586";
inline constexpr char kElite[] = "uc587";

// Making and installing
inline constexpr char kMakeAndInstall[] = "uc1062";
// Takes the translated name of the blueprint, not of the accessory that is made from it.
inline constexpr char kSpendBlueprintToMake[] = "uc1050";
inline constexpr char kMadeAndInstalled[] = "uc1051";
// This key and kCancel start with "ug", unlike the "uc" of the others here, but they are looked up
// in the same way.
inline constexpr char kOk[] = "ug101";
inline constexpr char kCancel[] = "ug102";
inline constexpr char kChooseClass[] = "uc609";
inline constexpr char kWhichClass[] = "uc610";
inline constexpr char kConfirm[] = "uc611";
// Shown when the class choice is confirmed with no class ticked; the pop-up stays open.
inline constexpr char kChooseClassFirst[] = "uc616";

// Level up and reform
inline constexpr char kLevelUpTab[] = "uc568";
inline constexpr char kReformTab[] = "uc569";
inline constexpr char kReformLevelFinal[] = "uc625";
inline constexpr char kLevelFinal[] = "uc626";
inline constexpr char kHpFinal[] = "uc627";
inline constexpr char kAttackFinal[] = "uc628";
inline constexpr char kSuccessRate[] = "uc629";
inline constexpr char kLevelUpButton[] = "uc630";
inline constexpr char kLevelNext[] = "uc631";
inline constexpr char kHpGain[] = "uc632";
inline constexpr char kAttackGain[] = "uc633";
inline constexpr char kReformButton[] = "uc634";
inline constexpr char kReformLevelNext[] = "uc635";
inline constexpr char kNotEnoughGold[] = "uc636";
inline constexpr char kLevelUpSucceeded[] = "uc637";
inline constexpr char kLevelUpFailed[] = "uc638";
inline constexpr char kNotEnoughBlueprints[] = "uc639";
inline constexpr char kReformed[] = "uc640";
inline constexpr char kLevelCapped[] = "uc642";
inline constexpr char kNeedMet[] = "uc643";
inline constexpr char kBlueprintRow[] = "uc644";
inline constexpr char kNeedShort[] = "uc762";
inline constexpr char kPayGold[] = "uc763";
inline constexpr char kPayItem[] = "uc1063";
inline constexpr char kNotEnoughParts[] = "uc1061";
inline constexpr char kCounterResistGain[] = "uc775";
inline constexpr char kCounterGain[] = "uc776";
inline constexpr char kCritResistGain[] = "uc777";
inline constexpr char kCritDamageGain[] = "uc778";

// The warehouse
inline constexpr char kAccessoriesSubTab[] = "uc602";
inline constexpr char kBlueprintsSubTab[] = "uc603";
inline constexpr char kExchangeSubTab[] = "uc604";
inline constexpr char kGridReform[] = "uc605";
inline constexpr char kGridLevel[] = "uc606";
inline constexpr char kBatchDecompose[] = "uc607";
inline constexpr char kBatchDecomposeHint[] = "uc608";
inline constexpr char kBatchDecomposeTitle[] = "uc617";
inline constexpr char kChooseQualities[] = "uc618";
inline constexpr char kSelectAll[] = "uc619";
inline constexpr char kNothingToDecompose[] = "uc620";
inline constexpr char kDecomposePreview[] = "uc621";
inline constexpr char kDecomposeGives[] = "uc622";
inline constexpr char kCancelDecompose[] = "uc623";
inline constexpr char kTimesAmount[] = "uc624";
inline constexpr char kGoldAmount[] = "uc864";
inline constexpr char kGold[] = "uc865";
inline constexpr char kBlueprintTitle[] = "uc769";
inline constexpr char kOwned[] = "uc277";
inline constexpr char kDecomposeBlueprint[] = "uc645";
inline constexpr char kMake[] = "uc646";
inline constexpr char kMakeQuestion[] = "uc647";
inline constexpr char kMade[] = "uc648";
inline constexpr char kFragmentsEach[] = "uc650";
inline constexpr char kDecomposeBlueprints[] = "uc651";
inline constexpr char kAmountOfMax[] = "uc652";
inline constexpr char kMin[] = "uc653";
inline constexpr char kMax[] = "uc654";
inline constexpr char kDecomposeButton[] = "uc655";
inline constexpr char kExchange[] = "uc656";
inline constexpr char kNotEnoughFragments[] = "uc657";
inline constexpr char kNotEnoughHighFragments[] = "uc658";
inline constexpr char kPriceAmount[] = "uc702";
inline constexpr char kExchangeRules[] = "uc770";

// The stages' rules
inline constexpr char kStageInfoEasy[] = "uc784";
inline constexpr char kStageInfoMedium[] = "uc785";
inline constexpr char kStageInfoHard[] = "uc786";
inline constexpr char kStageInfoFortified[] = "uc787";

// The blueprint draw
inline constexpr char kBlueprintDraw[] = "uc717";
// Titles 1 to 3 go with card kinds 1 to 3 and take the card's translated name. kKindTexts pairs
// each with the wait text of the same number, so a further kind needs both.
inline constexpr char kDrawTitle1[] = "uc718";
// The wait texts take the remaining time as a string already formatted by timeCount2. Their line
// is hidden while the kind has a free draw.
inline constexpr char kDrawWait1[] = "uc719";
inline constexpr char kDrawTitle2[] = "uc720";
inline constexpr char kDrawWait2[] = "uc721";
// Used for more than the third kind: the ten-draw row puts its title, promise and note through
// this text too, so a change of wording shows in four places.
inline constexpr char kDrawTitle3[] = "uc722";
inline constexpr char kDrawWait3[] = "uc723";
inline constexpr char kFreeDraw[] = "uc724";
inline constexpr char kDiamondDraw[] = "uc725";
// Takes the price in diamonds, for a single draw as well as for ten.
inline constexpr char kSpendToDraw[] = "uc730";
inline constexpr char kOfferSingle[] = "uc731";
inline constexpr char kOfferTen[] = "uc732";
// This text and the next two are looked up first and then handed to kDrawTitle3 as its value, so
// they are pieces of a line rather than whole lines.
inline constexpr char kTenDrawTitle[] = "uc1040";
inline constexpr char kTenDrawPromise[] = "uc1041";
inline constexpr char kTenDrawNote[] = "uc1042";

}  // namespace morvask::texts::accessory
