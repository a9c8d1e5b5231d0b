#pragma once

/// The keys of the texts that the activity screens show from their code.
namespace morvask::texts::activities {

inline constexpr char kHubTitle[] = "uc806";
inline constexpr char kActivitiesTab[] = "uc428";
inline constexpr char kNoticesTab[] = "uc429";
/// #1: the time left, as hours:minutes:seconds.
inline constexpr char kTimeLeft[] = "uc768";
/// #1: the activity's name.
inline constexpr char kActivityName[] = "uc276";

inline constexpr char kNoticeTitle[] = "uc963";
inline constexpr char kNoticeTime[] = "uc871";
inline constexpr char kReaderTitle[] = "uc872";
inline constexpr char kReaderHeading[] = "uc945";

inline constexpr char kSignTitle[] = "uc421";
inline constexpr char kDailySignTab[] = "uc419";
inline constexpr char kContinueSignTab[] = "uc420";
/// #1: the day of the cycle.
inline constexpr char kSignDay[] = "uc423";
/// #1: the sign-ins that open the tier.
inline constexpr char kTierDays[] = "uc427";
inline constexpr char kTomorrow[] = "uc424";
inline constexpr char kSignCollect[] = "uc425";
/// #1: the sign-ins counted towards the tiers.
inline constexpr char kSignCount[] = "uc426";
inline constexpr char kVipPrivileges[] = "uc475";

inline constexpr char kLotteryTitle[] = "uc535";
inline constexpr char kLotteryPick[] = "uc536";
inline constexpr char kLotteryCaps[] = "uc537";
/// #1: the bottle caps held.
inline constexpr char kLotteryCapCount[] = "uc697";
inline constexpr char kLotteryBuySpeech[] = "uc538";
/// #1: the diamonds that a cap costs.
inline constexpr char kLotteryBuyCap[] = "uc539";
/// #1: the prize's name, #2: its amount, #3: its description.
inline constexpr char kLotteryWon[] = "uc540";
inline constexpr char kLotteryConfirm[] = "uc541";
inline constexpr char kLotteryWonSpeech[] = "uc542";
inline constexpr char kLotteryFreeSpeech[] = "uc543";
/// #1: the bottle caps held.
inline constexpr char kLotteryCapsHeld[] = "uc544";
inline constexpr char kLotteryFreeButton[] = "uc545";
inline constexpr char kDrawConnectionLost[] = "uc1901";

inline constexpr char kBigWheelTitle[] = "uc504";
inline constexpr char kBigWheelSpeech[] = "uc549";
inline constexpr char kBigWheelRule[] = "uc696";
inline constexpr char kBigWheelFree[] = "uc553";
/// #1: the spins made today.
inline constexpr char kBigWheelDraws[] = "uc695";
inline constexpr char kBigWheelLevel[] = "uc554";
inline constexpr char kBigWheelNoMore[] = "uc555";

inline constexpr char kDrawDiamondTitle[] = "uc506";
inline constexpr char kDrawDiamondHint[] = "uc507";
inline constexpr char kDrawDiamondDraw[] = "uc508";
/// #1: the price of the next draw.
inline constexpr char kDrawDiamondPrice[] = "uc509";
inline constexpr char kDrawDiamondNoMore[] = "uc510";

inline constexpr char kClaim[] = "uc438";
inline constexpr char kCumulativeRechargeTitle[] = "uc805";
inline constexpr char kCumulativeRechargeLine1[] = "uc807";
inline constexpr char kCumulativeRechargeLine2[] = "uc808";
/// #1: the diamonds to recharge.
inline constexpr char kRechargeHeading[] = "uc809";
/// #1: the diamonds recharged, #2: those to recharge.
inline constexpr char kRechargeProgress[] = "uc810";
inline constexpr char kDailyRechargeTitle[] = "uc967";
inline constexpr char kDailyRechargeLine1[] = "uc971";
inline constexpr char kDailyRechargeLine2[] = "uc968";
inline constexpr char kGameOfWarTitle[] = "uc979";
inline constexpr char kGameOfWarLine[] = "uc980";
/// #1: the attacks made, #2: those needed.
inline constexpr char kGameOfWarHeading[] = "uc981";

inline constexpr char kRapidTitle[] = "uc812";
inline constexpr char kRapidNote[] = "uc836";
inline constexpr char kRapidBuild[] = "uc837";
inline constexpr char kRapidProduce[] = "uc838";
inline constexpr char kRapidResearch[] = "uc839";
inline constexpr char kRapidGo[] = "uc840";

inline constexpr char kArmsTitle[] = "uc1081";
inline constexpr char kArmsLine[] = "uc1082";
/// #1: the received aircraft's name, #2: their number.
inline constexpr char kArmsReceive[] = "ug936_1";
/// #1: the aircraft to produce, #2: their name.
inline constexpr char kArmsNeed[] = "uc1083";
/// #1: produced, #2: needed.
inline constexpr char kArmsCount[] = "uc1084";
inline constexpr char kArmsProduce[] = "uc1085";

inline constexpr char kCollectTitle[] = "uc969";
inline constexpr char kCollectSpeech[] = "uc970";
/// #1: the goals of that resource claimed, 0 to 4.
inline constexpr char kCollectGold[] = "uc972";
inline constexpr char kCollectIron[] = "uc973";
inline constexpr char kCollectOil[] = "uc974";
inline constexpr char kCollectSilicon[] = "uc975";
inline constexpr char kCollectTitanium[] = "uc976";
/// #1: the amount to gather, shortened.
inline constexpr char kCollectGoal[] = "uc977";
/// #1: the amount gathered, #2: the goal, both shortened.
inline constexpr char kCollectAmount[] = "uc978";
inline constexpr char kNotDoneYet[] = "uy62";
inline constexpr char kRewards[] = "uy67";

inline constexpr char kPackagesTitle[] = "uc440";
inline constexpr char kPackagesSpeech[] = "uc546";
inline constexpr char kColumnLevel[] = "uc550";
inline constexpr char kColumnRewards[] = "uc551";
inline constexpr char kColumnOperation[] = "uc552";
/// #1: the player level.
inline constexpr char kPackageLevel[] = "uc437";
inline constexpr char kOpeningTitle[] = "uc443";
inline constexpr char kOpeningSpeech[] = "uc548";
inline constexpr char kPlanTitle[] = "uc431";
inline constexpr char kPlanHeading[] = "uc500";
inline constexpr char kPlanLine[] = "uc432";
inline constexpr char kPlanVipNote[] = "uc434";
inline constexpr char kPlanBuy[] = "uc433";
inline constexpr char kPlanPrice[] = "uc501";
/// #1: the plan's price in diamonds.
inline constexpr char kPlanPriceValue[] = "uc502";
inline constexpr char kPlanVipTooLow[] = "uc436";
/// #1: the plan's price in diamonds.
inline constexpr char kPlanAsk[] = "uc819";
inline constexpr char kPlanBought[] = "uc435";
inline constexpr char kFirstRechargeTitle[] = "uc1048";
inline constexpr char kFirstRechargeGreet[] = "uc1049";
inline constexpr char kFirstRechargeRule[] = "uc1046";
/// #1: the tier's price.
inline constexpr char kFirstRechargeTier[] = "uc1047";

}  // namespace morvask::texts::activities
