/*
 * Writes today's counters and tells views about the change. `BigWheelNumState` holds a reference
 * to the list that `DailyStates` owns, so a reset there shows in the wheel's count too.
 */
#include "game/states/daily_states.h"

#include "game/supply/supply_line_manager.h"
#include "rules/player/progression.h"

namespace morvask {

void BigWheelNumState::addNum(int count) {
    // Counted on from 0 when the server's count lies below.
    list_.set(DailyKey::BIG_WHEEL_NUM, getNum());
    // From a stored -1, adding 1 thus gives 1, not 0.
    list_.add(DailyKey::BIG_WHEEL_NUM, count);
    dispatchEvent(EVT_BIG_WHEEL_NUM_REFRESH);
}

void DailyStates::reset(const protocol::DailyStateList& list) {
    // `decode` raises its own event, so listeners get `EVT_TYPE_RESET` first.
    decode(list);
    dispatchEvent(EVT_TYPE_UPDATE_DAILY_STATES);
}

void DailyStates::clear() {
    SupplyLineManager::get().clearDailyMarks();
    reset({});
}

int DailyStates::buyPointCostGems() const {
    return energyPrice(getPointCount());
}

void DailyStates::setArenaFightNum(int count) {
    list_.set(DailyKey::ARENA_FIGHT_NUM, count);
    dispatchEvent(EVT_TYPE_UPDATE_DAILY_STATES);
}

void DailyStates::add(DailyKey key, int count) {
    list_.add(key, count);
    dispatchEvent(EVT_TYPE_UPDATE_DAILY_STATES);
}

}  // namespace morvask
