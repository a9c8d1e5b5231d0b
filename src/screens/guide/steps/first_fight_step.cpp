#include "screens/guide/steps/first_fight_step.h"

#include "screens/common/guide/battle_guide.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/routes/battle_routes.h"
#include "screens/guide/guide_texts.h"

namespace morvask {

void GuideStep_firstFight::guide() {
    on(guide::EVT_FIRST_FIHGT_START_PREV, [this](const Callback<>& startFight) {
        // Not veiled as it closes: the battle takes the screen.
        showTip(texts::guide::kBeforeTheFirstFight, startFight, false);
    });
    on(guide::EVT_CHAPTER_FIGHT_COMPLETE, [this](const Callback<>& leave) {
        enterFirstFightCommand_ = {};
        const Callback<> finish{this, [leave] {
                                    BGMgr::get().complete();
                                    if (leave) leave();
                                    BGMgr::get().next();
                                }};
        if (BGMgr::get().getIsSkiping()) return finish();
        showTip(texts::guide::kAfterTheFirstFight, finish);
    });
    open(routes::FirstFight{{this, [this](const Callback<>& skipFight) { enterFirstFightCommand_ = skipFight; }}});
}

void GuideStep_firstFight::skip() {
    // Before the battle has begun: it ends at once, and its end goes on as above.
    if (const Callback<> skipFight = std::exchange(enterFirstFightCommand_, {})) return skipFight();
    AbstractGuideStep::skip();
}

}  // namespace morvask
