/*
 * Gives compile-time names to the language keys that steps hand to showTip() or look up with
 * Language::get(), so that a step need not spell the key itself. base_steps_texts.h opens the same
 * namespace with constants of its own, so a name added here must not stand there as well: a source
 * that includes both would not compile.
 */
#pragma once

#include "screens/common/texts/guide_texts.h"

/// The keys of the texts that the guide's steps and the commander's window show.
namespace morvask::texts::guide {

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

inline constexpr char kToTheWorld[] = "ug_guide_2_world";
inline constexpr char kBackToTheBase[] = "ug_guide_2_base";
inline constexpr char kBeforeTheFirstFight[] = "ug1200";
inline constexpr char kAfterTheFirstFight[] = "ug1201";
inline constexpr char kToTheCampaign[] = "ug1202";
// The order of the constants is not the order of use: a chapter battle shows ugG_tip_2 at its
// tile, ugG_tip_3 at the strongest-squad button and ugG_tip_4 at the fight button, though the
// middle one stands apart at the top.
inline constexpr char kChooseTheBattle[] = "ugG_tip_2";
inline constexpr char kAttack[] = "ugG_tip_4";
inline constexpr char kAskTheName[] = "ug1217";
inline constexpr char kLastWord[] = "ug1221";

inline constexpr char kCreateCommander[] = "ug1220";
inline constexpr char kNameNotice[] = "ug_changeNameNotice";
inline constexpr char kConfirmName[] = "ug1205";
inline constexpr char kNoName[] = "ug1206";
inline constexpr char kNameLength[] = "ug1207";
inline constexpr char kForbiddenWord[] = "er4";
inline constexpr char kNamed[] = "ug1208";

}  // namespace morvask::texts::guide
