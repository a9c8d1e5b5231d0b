/*
 * Loads the player's permanent marks at login and keeps switch words alive until the server has
 * answered them. A settings command records its word through `keepUnsent` when it is built and
 * releases it through `answered` on a reply or refusal; both rewrite the device's copy. `decode`
 * lays the words still waiting over the server's list, and `resendUnsentSwitches` then builds a
 * new command for each.
 */
#include "game/states/set_states.h"

#include <algorithm>
#include <array>

#include "game/arena/arena_info_mgr.h"
#include "game/states/settings_requests.h"
#include "services/data_storage.h"
#include "services/game_utils.h"

namespace morvask {
namespace {

/// The keys whose words the settings send whole.
constexpr std::array kSwitchKeys{StateKey::PaySwitches, StateKey::NoticeSwitches, StateKey::CommonSwitches};

}  // namespace

void SetStates::decode(const protocol::PermanentStateList& list, PlayerId owner) {
    // Assigned in place, since the member views hold references to `list_`.
    list_ = list;
    owner_ = owner;
    // The words in memory may be another player's; those stored for `owner` take their place.
    unsentWords_.clear();
    for (const auto& [key, word] : DataStorage::getUnsentSwitches(owner)) {
        const auto known = std::ranges::find(kSwitchKeys, static_cast<StateKey>(key));
        if (known != kSwitchKeys.end()) unsentWords_[*known] = word;
    }
    for (const auto& [key, word] : unsentWords_) list_.set(key, static_cast<std::int32_t>(word));
    giftState.restart();
    reinforceState.restart();
    accessoryDrawCardState.startUpdateCheck();
    dispatchEvent(EVT_TYPE_RESET);
}

void SetStates::keepUnsent(StateKey key, std::uint32_t word) {
    unsentWords_[key] = word;
    storeUnsent();
}

void SetStates::answered(StateKey key, std::uint32_t word) {
    const auto unsent = unsentWords_.find(key);
    // Only the latest word is released: if 5 was sent and then 7, the answer to 5 finds 7 here and
    // leaves it waiting.
    if (unsent == unsentWords_.end() || unsent->second != word) return;
    unsentWords_.erase(unsent);
    storeUnsent();
}

void SetStates::storeUnsent() const {
    std::map<std::int32_t, std::uint32_t> words;
    for (const auto& [key, word] : unsentWords_) words[static_cast<std::int32_t>(key)] = word;
    DataStorage::putUnsentSwitches(owner_, words);
}

std::vector<StateKey> SetStates::unsentKeys() const {
    std::vector<StateKey> keys;
    for (const auto& [key, word] : unsentWords_) keys.push_back(key);
    return keys;
}

Seconds SetStates::getArenaFailTime() const {
    // The list holds the server's seconds, which `setArenaFailTime` takes unconverted, so this
    // result must not be passed back to it.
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
    // Walks a copy of the keys, as commands write to `unsentWords_` and their answers erase from
    // it.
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
