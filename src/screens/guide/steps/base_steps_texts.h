/*
 * Names the language keys for steps played on the base and outside; the plant step, for one, hands
 * a kTip key to showTip() for the opening words and kPoint keys to guided::point() for its
 * pointers.
 */
#pragma once

/// The keys of the texts that the guide's steps on the base, the outside area and the commander's window show.
namespace morvask::texts::guide {

inline constexpr char kTipHangarIntro[] = "ug1209";
inline constexpr char kTipSpeedUpIntro[] = "ug1210";
inline constexpr char kTipCommandIntro[] = "ug1211";
inline constexpr char kTipOutsideIntro[] = "ug1215";

inline constexpr char kPointHangar[] = "ugG_tip_5";
inline constexpr char kPointRow[] = "ugG_tip_6";
inline constexpr char kPointProduce[] = "ugG_tip_7";
inline constexpr char kPointSpeedUp[] = "ugG_tip_8";
inline constexpr char kPointConfirm[] = "ugG_tip_9";
inline constexpr char kPointClose[] = "ugG_tip_10";
inline constexpr char kPointPhoto[] = "ugG_tip_11";
inline constexpr char kPointCommand[] = "ugG_tip_12";
inline constexpr char kPointCommandConfirm[] = "ugG_tip_13";
inline constexpr char kPointCentre[] = "ugG_tip_14";
inline constexpr char kPointUpgrade[] = "ugG_tip_15";
inline constexpr char kPointOutside[] = "ugG_tip_16";
inline constexpr char kPointPlot[] = "ugG_tip_17";
inline constexpr char kPointBuild[] = "ugG_tip_18";
inline constexpr char kPointBase[] = "ugG_tip_19";
// The numbers jump from 19 to 22 because kOpenTasks and kClaimReward in guide_texts.h hold
// ugG_tip_20 and ugG_tip_21; look in both headers before taking a new number.
inline constexpr char kPointFinishFree[] = "ugG_tip_22";

}  // namespace morvask::texts::guide
