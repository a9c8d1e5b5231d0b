#include "game/states/set_states.h"

#include "game/arena/arena_info_mgr.h"
#include "services/game_utils.h"

namespace morvask {

void SetStates::decode(const protocol::PermanentStateList& list) {
    list_ = list;
    giftState.restart();
    reinforceState.restart();
    accessoryDrawCardState.startUpdateCheck();
    dispatchEvent(EVT_TYPE_RESET);
}

Seconds SetStates::getArenaFailTime() const {
    return GameUtils::modifyTimeZone(list_.get(StateKey::ArenaFailTime));
}

void SetStates::setArenaFailTime(Seconds serverTime) {
    list_.set(StateKey::ArenaFailTime, serverTime);
    ArenaInfoMgr::get().tryStartUpdateCheck();
    dispatchEvent(EVT_TYPE_UPDATE_STATES);
}

void SetStates::setArenaAwardGetYDay(int day) {
    list_.set(StateKey::ArenaAwardDay, day);
    dispatchEvent(EVT_TYPE_UPDATE_ARENA_AWARD_GET_Y_DAY);
}

}  // namespace morvask
