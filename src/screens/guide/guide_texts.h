#pragma once

/// The keys of the texts that the guide's steps show.
namespace morvask::texts::guide {

inline constexpr char kCloseTheWindow[] = "ugG_tip_10";
inline constexpr char kPickStrongestSquad[] = "ugG_tip_3";

inline constexpr char kTasksPayWell[] = "ug1216";
inline constexpr char kOpenTasks[] = "ugG_tip_20";
inline constexpr char kClaimReward[] = "ugG_tip_21";

inline constexpr char kCaptureResourcePoint[] = "ug_guide_resCollectionTip";
inline constexpr char kOpenWorldMap[] = "ug_guide_tip_2_world";
inline constexpr char kTapResourcePoint[] = "ug_guide_resLocTip";
inline constexpr char kSquadOnItsWay[] = "ug_guide_armyTaskWaitTip";
inline constexpr char kReturnToBase[] = "ug_guide_tip_2_base";
inline constexpr char kSquadFullyLoaded[] = "ug_guide_cellectionComplete";
inline constexpr char kCheckMarches[] = "ug_guide_tipOpenArmyTaskWindow";
inline constexpr char kRecallSquad[] = "ug_guide_clickArmyBack";

}  // namespace morvask::texts::guide
