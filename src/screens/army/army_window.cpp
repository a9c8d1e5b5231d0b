/*
 * Builds the army window's three tabs around one purpose, which picks the captions, the music and
 * whether the squad is saved on leaving. The squad tab is made through a callback that also keeps
 * a handle to it, and saveDefence reads the board through that handle. The badges on the other two
 * tabs follow events of the march, aircraft and user managers.
 */
#include "screens/army/army_window.h"

#include "game/aircraft/aircraft_manager.h"
#include "game/player/user_info_mgr.h"
#include "game/world/army_task_queue_manager.h"
#include "screens/army/army_texts.h"
#include "screens/army/marches/army_task_view.h"
#include "screens/army/repair/aircraft_fix_view.h"
#include "screens/army/squad/army_team_set_view.h"
#include "screens/common/actions/army_command.h"
#include "services/language.h"
#include "ui/res/sound_res.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

struct Captions {
    const char* title;
    const char* squadTab;
};

// The transport line and the supply line share the default captions.
Captions captionsOf(ArmyTag tag) {
    switch (tag) {
        case ArmyTag::Defence: return {"uc202", "ug301"};
        case ArmyTag::Battle: return {"uc201", "ug301"};
        case ArmyTag::March: return {"ug300", "uc203"};
        default: return {"uc387", "uc388"};
    }
}

}  // namespace

void ArmyWindow::init() {
    const Captions captions = captionsOf(info_.tag);
    setWindowTitle(Language::get(captions.title));
    // The order must agree with the tab numbers in routes::Army, by which the badges find their
    // buttons.
    initTabs({{Language::get(captions.squadTab), [this](Size size) { return makeSquadTab(size); }},
              {Language::get(texts::army::kMarchesTab), pageOf<ArmyTaskView>()},
              {Language::get(texts::army::kRepair), pageOf<AircraftFixView>()}},
             subViewIndex_);
    initBadges();
}

void ArmyWindow::onEnter() {
    if (info_.tag == ArmyTag::Battle) music_.play(SoundRes::MUSIC_CHAPTER);
}

void ArmyWindow::onExit() {
    if (info_.tag == ArmyTag::Defence) saveDefence();
    music_.restore();
}

NodePtr ArmyWindow::makeSquadTab(Size size) {
    // The squad tab gets a way to close the whole window, as it cannot do so by itself.
    const auto view = make<ArmyTeamSetView>(size, info_, Callback<>{this, [this] { WindowManager::close(this); }});
    uiBuildView_ = view;
    return view;
}

void ArmyWindow::initBadges() {
    using Marches = ArmyTaskQueueManager;
    listen(Marches::get(), Marches::EVT_BATTLE_REMAIN_TIME, &ArmyWindow::updateArmyTaskTag);
    listen(Marches::get(), Marches::EVT_BACK_OVER_TIME, &ArmyWindow::updateArmyTaskTag);
    listen(AircraftManager::get(), AircraftManager::EVT_TYPE_REPAIR_ARMY, &ArmyWindow::updateArmyRepairTag);
    // A reset may change both badges, so each handler listens to it as well.
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &ArmyWindow::updateArmyTaskTag);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &ArmyWindow::updateArmyRepairTag);
    // Events report only changes; these two calls set the badges for the state at opening.
    updateArmyTaskTag();
    updateArmyRepairTag();
}

void ArmyWindow::updateArmyTaskTag() {
    switchButtonContainer()->updateButtonTag(routes::Army::kMarchesTab, ArmyTaskQueueManager::get().judgeIsTask());
}

void ArmyWindow::updateArmyRepairTag() {
    switchButtonContainer()->updateButtonTag(routes::Army::kRepairTab, AircraftManager::get().judgeAirIsRepair());
}

void ArmyWindow::saveDefence() const {
    // If the squad tab was never shown, there is no board to read and the stored defence stays.
    if (!uiBuildView_) return;
    const protocol::AircraftSlotList squad = uiBuildView_->getTeam();
    // An unchanged squad sends no command.
    if (squad != AircraftManager::get().aircraftBox.getDefend()) Command::setDefence(squad);
}

}  // namespace morvask
