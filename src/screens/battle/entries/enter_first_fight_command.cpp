/*
 * Plays a fixed battle record without asking the server, and lets the guide speak before the
 * simulation starts and again before the end step.
 */
#include "screens/battle/entries/enter_first_fight_command.h"

#include "game/player/player_instance.h"
#include "rules/battle/battle_tables.h"
#include "screens/battle/battle_texts.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/fight_window.h"
#include "screens/common/guide/battle_guide.h"
#include "services/language.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void EnterFirstFightCommand::getFightData() {
    // A local copy, so the player's own name and level can be written over the script's values.
    protocol::FightInitData record = firstFightData();
    record.camp1.name = PlayerInstance::get().getPlayerName();
    record.camp1.level = PlayerInstance::get().getPlayerLevel();
    record.camp2.name = Language::get(texts::battle::kBlackWing);
    play({.fightInitData = {record}});
}

void EnterFirstFightCommand::switchFightWindow(const std::shared_ptr<FightWindow>& window) {
    WindowManager::push(window);
    const Callback<> start{&window->simulation(), &FightLogicCalcer::start};
    // The window is pushed at once, but its simulation waits: first for the time the clouds take
    // to open, then for the guide to run the callback.
    timeout({this, [start] { guide::handOver(guide::EVT_FIRST_FIHGT_START_PREV, start); }}, FightLoading::kMoveSeconds);
}

void EnterFirstFightCommand::showEndTip(const std::optional<EndData>&) {
    guide::handOver(guide::EVT_CHAPTER_FIGHT_COMPLETE,
                    {this, [this] { AbstractEnterFightPlayCommand::showEndTip(std::nullopt); }});
}

}  // namespace morvask
