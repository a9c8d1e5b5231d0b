#include "game/states/set_states.h"

#include "game/arena/arena_info_mgr.h"
#include "game/states/settings_requests.h"
#include "services/game_utils.h"

namespace morvask {

void SetStates::decode(const protocol::PermanentStateList& list) {
    list_ = list;
    for (const auto& [key, word] : unsentWords_) list_.set(key, static_cast<std::int32_t>(word));
    giftState.restart();
    reinforceState.restart();
    accessoryDrawCardState.startUpdateCheck();
    dispatchEvent(EVT_TYPE_RESET);
}

std::vector<StateKey> SetStates::unsentKeys() const {
    std::vector<StateKey> keys;
    for (const auto& [key, word] : unsentWords_) keys.push_back(key);
    return keys;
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

void resendUnsentSwitches() {
    for (const StateKey key : SetStates::get().unsentKeys()) {
        switch (key) {
            case StateKey::PaySwitches: exec(SetPayTipCommand{}); break;
            case StateKey::NoticeSwitches: exec(SetNoticeCommand{}); break;
            case StateKey::CommonSwitches: exec(SetCommonCommand{}); break;
            default: break;
        }
    }
}

}  // namespace morvask
