/*
 * Turns end times given by the server into seconds left, and reports them each second while
 * something is still waited for. The time left is worked out anew from the clock on each call, so
 * late ticks add no error. Both classes start their timer only if it isn't running, and stop it
 * from within `tick`.
 */
#include "game/states/countdown_states.h"

#include "rules/accessory/accessory_tables.h"
#include "services/game_utils.h"
#include "services/language.h"

#include <algorithm>
#include <stdexcept>

namespace morvask {
namespace {

constexpr std::array kDrawTiers{1, 2, 3};

double secondsUntil(Seconds serverTime) {
    return TimeUtils::secondsUntil(GameUtils::modifyTimeZone(serverTime));
}

}  // namespace

double AwardCountdown::getTime() const {
    return std::max(0.0, secondsUntil(value()));
}

void AwardCountdown::setTime(Seconds serverTime) {
    // Stored first, since `getTime` reads it back. A timer that already runs simply picks up the
    // new end.
    setValue(serverTime);
    dispatchEvent(REMAIN_TIME, getTime());
    if (getTime() > 0) startTimer();
}

void AwardCountdown::restart() {
    reward_.reset();
    // Starts without looking at the time left: if the wait is already over, the first tick reports
    // 0 and stops the timer.
    startTimer();
}

void AwardCountdown::startTimer() {
    if (!timer_.isRunning()) timer_.interval({this, &AwardCountdown::tick}, 1);
}

void AwardCountdown::tick() {
    const double left = getTime();
    // The exact comparison holds because `getTime` clamps: an end 5 seconds ago gives -5, which
    // becomes 0.0.
    if (left == 0) timer_.stop();
    dispatchEvent(REMAIN_TIME, left);
}

Seconds AccessoryDrawCardState::getFreeTimeBySid(int tier) const {
    return GameUtils::modifyTimeZone(list_.get(protocol::freeDrawKey(tier)));
}

protocol::StateKey AccessoryDrawCardState::keyOf(int tier) {
    if (std::ranges::find(kDrawTiers, tier) == kDrawTiers.end()) throw std::out_of_range{"no such draw tier"};
    return protocol::freeDrawKey(tier);
}

void AccessoryDrawCardState::setFreeTimeBySid(int tier, Seconds serverTime) {
    list_.set(keyOf(tier), serverTime);
    startUpdateCheck();
    announce(EVT_FREETIME_ENDTIME_REFRESH, tier);
}

double AccessoryDrawCardState::getRemainTime(int tier) const {
    return secondsUntil(list_.get(protocol::freeDrawKey(tier)));
}

bool AccessoryDrawCardState::judgeIsTenDraw(int tier) const {
    return tier == kTenDrawCard && !judgeIsFree(tier);
}

bool AccessoryDrawCardState::judgeHomePage() const {
    return std::ranges::any_of(kDrawTiers, [this](int tier) { return judgeIsFree(tier); });
}

int AccessoryDrawCardState::getCostDiamond(int tier) {
    return drawCardPrice(tier);
}

int AccessoryDrawCardState::getTenDrawDiamond() {
    return kTenDrawPrice;
}

std::string AccessoryDrawCardState::getQualityDes(int tier) {
    constexpr std::array keys{"uc726", "uc727", "uc728"};
    // Tier 1 takes the first key. Tier 0 becomes a huge index after the cast, so `at` throws.
    return Language::get(keys.at(static_cast<std::size_t>(tier - 1)));
}

void AccessoryDrawCardState::startUpdateCheck() {
    if (!timer_.isRunning() && judgeIsHasRemain()) timer_.interval({this, &AccessoryDrawCardState::tick}, 1);
}

bool AccessoryDrawCardState::judgeIsHasRemain() const {
    return !std::ranges::all_of(kDrawTiers, [this](int tier) { return judgeIsFree(tier); });
}

void AccessoryDrawCardState::announce(const Event<>& event, int tier) {
    dispatchEvent(event);
    dispatchEvent(event.of(tier));
}

void AccessoryDrawCardState::tick() {
    // Stops before the events but still raises them, so the tick that finds the last wait over
    // announces `EVT_FREETIME_OVER` for all three tiers.
    if (!judgeIsHasRemain()) timer_.stop();
    for (const int tier : kDrawTiers) announce(judgeIsFree(tier) ? EVT_FREETIME_OVER : EVT_TIME_CHANGE_REFRESH, tier);
}

}  // namespace morvask
