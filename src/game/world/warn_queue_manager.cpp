/*
 * Keeps one countdown for all warnings, keyed by attacker and march. The login's list and single
 * warnings both go through store, which shifts the end time and starts the timer if it is idle.
 * Each tick recomputes the seconds left and sends what has run out through removeMarch, which
 * stops the timer once nothing is held.
 */
#include "game/world/warn_queue_manager.h"

#include "game/feedback.h"
#include "game/world/world_texts.h"
#include "services/game_utils.h"
#include "services/language.h"

namespace morvask {
namespace {

double secondsLeft(const WarnInfo& warning) {
    return TimeUtils::secondsUntil(warning.endTimeSec);
}

}  // namespace

void WarnBox::decode(const protocol::WarningList& list) {
    warnBox_.clear();
    updateId_.stop();
    for (const protocol::Warning& warning : list.warnings) store(warning);
    dispatchEvent(EVT_TYPE_RESET);
}

void WarnBox::addMarch(const protocol::Warning& warning) {
    const WarnInfo added = store(warning);
    dispatchEvent(EVT_ADD_SINGLE_QUEUE_REFRESH, added);
    Feedback::get().warningToast(Language::get(texts::world::kAlert) +
                                 Language::get(texts::world::kEnemyAircraftHeadingWay));
}

void WarnBox::removeMarch(Key key) {
    // A removal for a warning that the countdown has already taken out ends here, without events.
    if (warnBox_.erase(key) == 0) return;
    if (warnBox_.empty()) updateId_.stop();
    dispatchEvent(EVT_REMOVE_SINGLE_QUEUE_REFRESH.of(key.first.number(), key.second));
    dispatchEvent(EVT_REMOVE_SINGLE_QUEUE_REFRESH);
}

const WarnInfo& WarnBox::store(const protocol::Warning& warning) {
    WarnInfo& held = warnBox_[{warning.sourceId, warning.qid}] = {warning};
    // Shifted first, since secondsLeft reads endTimeSec from the record.
    held.endTimeSec = GameUtils::modifyTimeZone(warning.endTimeSec);
    held.remainingSec = secondsLeft(held);
    if (!updateId_.isRunning()) updateId_.interval({this, &WarnBox::tick}, 1);
    return held;
}

void WarnBox::tick() {
    for (auto& [key, warning] : warnBox_) warning.remainingSec = secondsLeft(warning);
    // Walks a copy, because removeMarch erases from warnBox_ while the loop runs.
    for (const auto& [key, warning] : std::map{warnBox_}) {
        if (warning.remainingSec <= 0) {
            removeMarch(key);
        } else {
            dispatchEvent(EVT_TIME_REFRESH.of(key.first.number(), key.second));
        }
    }
}

}  // namespace morvask
