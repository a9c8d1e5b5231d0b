/*
 * Sets up the three tabs of the arena and keeps the player on the squad tab while ArenaInfoMgr
 * holds no base information. That rule acts on the tab to open first, on each change to challenge
 * or ranking, and when a new request after a reset fails. Leaving the window empties the model, so
 * the next opening starts on the squad tab unless the information has been fetched again.
 */
#include "screens/arena/arena_window.h"

#include "base/event_types.h"
#include "game/arena/arena_requests.h"
#include "game/error_code.h"
#include "screens/arena/arena_texts.h"
#include "screens/arena/challenge/arena_challenge_view.h"
#include "screens/arena/rank/arena_rank_view.h"
#include "screens/arena/team_set/arena_team_set_view.h"
#include "screens/common/routes/arena_routes.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/sound_res.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void ArenaWindow::init() {
    setWindowTitle(Language::get(texts::arena::kArena));
    constexpr int kSquad = routes::Arena::kSquadTab;
    initTabs(
        {{.text = Language::get(texts::arena::kChallengeTab),
          .makePage = pageOf<ArenaChallengeView>(),
          .leavesStage = true,
          .admits = &ArenaWindow::admitsWithBaseInfo,
          .refusedGoesTo = kSquad},
         {.text = Language::get(texts::arena::kSquadTab), .makePage = pageOf<ArenaTeamSetView>(), .leavesStage = true},
         {.text = Language::get(texts::arena::kRankingTab),
          .makePage = pageOf<ArenaRankView>(),
          .leavesStage = true,
          .admits = &ArenaWindow::admitsWithBaseInfo,
          .refusedGoesTo = kSquad}},
        ArenaInfoMgr::get().getBaseInfo() ? defaultShowSubViewIndex_ : kSquad);
    listen(ArenaInfoMgr::get(), ArenaInfoMgr::EVT_TYPE_RESET, &ArenaWindow::reloadBaseInfo);
}

void ArenaWindow::onEnter() {
    AudioManager::get().playEffect(SoundRes::OPEN_ARENA);
    if (ArenaInfoMgr::get().getBaseInfo()) ArenaInfoMgr::get().getFightRecordListFromServer();
    listen(CommonBroadcast::get(), EVT_TYPE_SWITCH_VIEW, &ArenaWindow::switchViewHandler);
}

void ArenaWindow::onExit() {
    // The next window starts from fresh opponents and from the first ranking page.
    ArenaInfoMgr::get().clearBaseInfo();
    ArenaInfoMgr::get().clearRankInfo();
    CommonBroadcast::get().removeEventListener(EVT_TYPE_SWITCH_VIEW, this);
}

// A false sends the player to the tab's refusedGoesTo, which is the squad tab for both tabs that
// use this test.
bool ArenaWindow::admitsWithBaseInfo() {
    if (ArenaInfoMgr::get().getBaseInfo()) return true;
    MUIPop::toast(Language::get(texts::arena::kSetUpSquadFirst));
    return false;
}

// The broadcast reaches whichever windows listen, so an arena window covered by another one
// ignores it.
void ArenaWindow::switchViewHandler(int index) {
    if (WindowManager::getCurrentWindow().get() == this) selectTab(index);
}

void ArenaWindow::reloadBaseInfo() {
    // After a failure there is no base information to draw, so the squad tab, the one without a
    // condition, is selected.
    exec(GetArenaInfoCommand{}, {this, [this](ReturnCode state) {
                                     if (state != ReturnCode::SUCCESS) selectTab(routes::Arena::kSquadTab);
                                 }});
}

}  // namespace morvask
