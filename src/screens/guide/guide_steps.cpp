#include "screens/guide/guide_steps.h"

#include <memory>

#include "screens/guide/steps/chapter_battle_steps.h"
#include "screens/guide/steps/closing_steps.h"
#include "screens/guide/steps/first_fight_step.h"
#include "screens/guide/steps/guide_step_build_res_loc.h"
#include "screens/guide/steps/guide_step_command_center_lv_up.h"
#include "screens/guide/steps/guide_step_dominance_level_up.h"
#include "screens/guide/steps/guide_step_produce_aircraft.h"
#include "screens/guide/steps/task_award_step.h"
#include "screens/guide/steps/world_map_steps.h"
#include "screens/guide/steps/world_visit_step.h"

namespace morvask {
namespace {

template <std::derived_from<AbstractGuideStep> Step>
BGMgr::Step stepOf() {
    return {[] { return std::make_shared<Step>(); }, Step::isNotAllowSkip};
}

}  // namespace

// Each position has its own line, between the comments that say what the player is led through.
std::vector<BGMgr::Step> guideSteps() {
    std::vector<BGMgr::Step> steps(kGuideStepCount);
    const auto at = [&steps](int position, BGMgr::Step step) { steps.at(position - 1) = std::move(step); };
    // 1: out to the world map and back to the base.
    at(1, stepOf<GuideStep_showWoldMap>());

    // 2: the first battle, as it was scripted.
    at(2, stepOf<GuideStep_firstFight>());

    // 3: the first battle of the first chapter.
    at(3, stepOf<GuideStep_chapterBattle1>());

    // 4: aircraft from the first hangar, sped up.
    at(4, stepOf<GuideStep_produceAircraft>());

    // 5: the commander's level.
    at(5, stepOf<GuideStep_dominanceLevelUp>());

    // 6: the second battle of the first chapter.
    at(6, stepOf<GuideStep_chapterBattle2>());

    // 7: the command centre's upgrade.
    at(7, stepOf<GuideStep_commandCenterLvUp>());

    // 8: a plant on the first outside plot.
    at(8, stepOf<GuideStep_BuildResLoc1>());

    // 9: a plant on the second outside plot.
    at(9, stepOf<GuideStep_BuildResLoc2>());

    // 10: a plant on the third outside plot, and back to the base.
    at(10, stepOf<GuideStep_BuildResLoc3>());

    // 11: the rewards of the main tasks.
    at(11, stepOf<GuideStep_getTaskAward>());

    // 12: a march to a resource point.
    at(12, stepOf<GuideStep_attackResLoc>());

    // 13: the march's recall.
    at(13, stepOf<GuideStep_addSpeedTask>());

    // 14: the commander's name and looks.
    at(14, stepOf<GuideStep_modifyRoleName>());

    // 15: the last word, and the way to the campaign.
    at(15, stepOf<GuideStep_complete>());

    return steps;
}

}  // namespace morvask
