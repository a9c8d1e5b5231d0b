/*
 * Holds the player's marches and turns the passing of time into events. A timer runs while the
 * list has entries and works out each remaining time afresh from the march's end time, so a late
 * tick adds no drift. Server records add marches, replace them or move them to another status,
 * while a returning march is removed when its time is up. Methods that continue after an event
 * work on a copy of the march, because a listener may change the list.
 */
#include "game/world/army_task_queue_manager.h"

#include <algorithm>

#include "base/time_utils.h"

#include "game/world/resource_point_name.h"
#include "protocol/world/march_messages.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/world/march_rules.h"
#include "services/game_utils.h"

namespace morvask {
namespace {

ArmyTaskQueueItem received(const protocol::March& march) {
    ArmyTaskQueueItem item{march};
    item.endTimeSec = GameUtils::modifyTimeZone(march.endTimeSec);
    // A target without a positive id is a resource point, whose name is built here from the
    // received one. Other targets keep the name as it came.
    if (march.targetId.number() <= 0) item.targetName = ResourcePointName{march.targetName}.withLevel();
    return item;
}

bool isStationed(const ArmyTaskQueueItem& march) {
    return march.status == MarchStatus::Stationed;
}

double secondsLeft(const ArmyTaskQueueItem& march) {
    // For a stationed march the end time marks the end of its flight, so the time it may stay has
    // to be added.
    if (isStationed(march)) return march.secondsUntilFull();
    return TimeUtils::secondsUntil(march.endTimeSec);
}

}  // namespace

double ArmyTaskQueueItem::secondsUntilFull() const {
    // With a flight that ended 40 seconds ago and a station time of 600, 560 seconds are left.
    return TimeUtils::secondsUntil(endTimeSec) + stationTime(*this);
}

void ArmyTaskQueueManager::init(const protocol::MarchList& list) {
    // All three maps are keyed by march id and are emptied together, so that no speed-up or return
    // noted before this login is applied to the new list.
    queueInfos_.clear();
    hurried_.clear();
    leftHome_.clear();
    for (const auto& [id, march] : list.marches) queueInfos_[id] = received(march);
    startUpdateCheck();
    dispatchEvent(EVT_TYPE_RESET);
}

void ArmyTaskQueueManager::startUpdateCheck() {
    // An empty list needs no timer, and one that is already running is left alone, so adding a
    // march does not disturb its rhythm.
    if (judgeIsTask() && !updateId_.isRunning()) updateId_.interval({this, &ArmyTaskQueueManager::tick}, 1);
}

const ArmyTaskQueueItem* ArmyTaskQueueManager::find(std::int64_t id) const {
    const auto found = queueInfos_.find(id);
    return found == queueInfos_.end() ? nullptr : &found->second;
}

void ArmyTaskQueueManager::hurry(std::int64_t id) {
    // The first request counts: asked for at 100 and again at 130, the entry stays 100, since the
    // march may be home from the first one on.
    hurried_.try_emplace(id, static_cast<Seconds>(TimeUtils::getSyncSeconds()));
}

std::optional<Seconds> ArmyTaskQueueManager::earliestHome(std::int64_t id) const {
    const ArmyTaskQueueItem* march = find(id);
    if (!march) {
        // The countdown may have removed the march already; `removeItem` then left its time here.
        const auto left = leftHome_.find(id);
        return left == leftHome_.end() ? std::nullopt : std::optional{left->second};
    }
    if (march->status != MarchStatus::Returning) return std::nullopt;
    const auto hurried = hurried_.find(id);
    // With an end at 500, a speed-up asked for at 430 gives 430, while one asked for at 510 leaves
    // 500.
    return hurried == hurried_.end() ? march->endTimeSec : std::min(march->endTimeSec, hurried->second);
}

std::optional<ArmyTaskQueueItem> ArmyTaskQueueManager::getData() const {
    const ArmyTaskQueueItem* flight = nullptr;
    const ArmyTaskQueueItem* station = nullptr;
    for (const auto& [id, march] : queueInfos_) {
        const double left = march.remainingSec;
        if (!isStationed(march)) {
            // The flight with the least time left wins: of 30 and 90 seconds, 30. One below zero
            // is passed over, but 0 counts, as that is what a march has before its first tick.
            if (left >= 0 && (!flight || left < flight->remainingSec)) flight = &march;
        } else if (!station || (station->remainingSec > 0 && (left <= 0 || left > station->remainingSec))) {
            station = &march;
        }
    }
    if (flight) return *flight;
    if (station) return *station;
    return std::nullopt;
}

protocol::IdleAircrafts ArmyTaskQueueManager::getAllAircraftTotal() const {
    protocol::IdleAircrafts away;
    for (const auto& [id, march] : queueInfos_) {
        for (const auto& [sid, count] : march.armyExpeditionAircrafts) {
            if (isAircraftSid(sid)) away.of(sid) += count;
        }
    }
    return away;
}

bool ArmyTaskQueueManager::hasPlayerBattle(const MarchTargetInfo& target) const {
    return std::ranges::any_of(queueInfos_, [&](const auto& entry) {
        return isStationed(entry.second) && entry.second.sourceId == target.id;
    });
}

bool ArmyTaskQueueManager::hasNpcBattle(const MarchTargetInfo& target) const {
    return std::ranges::any_of(queueInfos_, [&](const auto& entry) {
        return isStationed(entry.second) && entry.second.cell() == target.cell();
    });
}

void ArmyTaskQueueManager::addItem(const protocol::March& march) {
    ArmyTaskQueueItem item = received(march);
    // Gives the march a remaining time for the event that `addItem2` raises, before a tick has
    // worked one out.
    item.remainingSec = static_cast<double>(march.movingCost);
    addItem2(item);
}

void ArmyTaskQueueManager::addItem2(const ArmyTaskQueueItem& march) {
    queueInfos_[march.id] = march;
    startUpdateCheck();
    dispatchEvent(EVT_START_BATTLE_REFRESH, march);
}

void ArmyTaskQueueManager::putItem(const ArmyTaskQueueItem& march) {
    queueInfos_[march.id] = march;
    startUpdateCheck();
}

void ArmyTaskQueueManager::removeItem(std::int64_t id) {
    if (!find(id)) return;
    const ArmyTaskQueueItem march = *find(id);
    // Must come before the erasures, because `earliestHome` reads both the list and the speed-ups.
    // For a march that is not returning it is empty and nothing is noted.
    if (const std::optional<Seconds> home = earliestHome(id)) leftHome_[id] = *home;
    // Listeners for this id still find the march in the list; those of the plain event below find
    // it gone.
    dispatchEvent(EVT_BACK_OVER_TIME.of(id), march);
    queueInfos_.erase(id);
    hurried_.erase(id);
    if (!judgeIsTask()) stopUpdateCheck();
    dispatchEvent(EVT_BACK_OVER_TIME, march);
    dispatchEvent(EVT_HOMEPAGE_RIGHT_BAR);
}

void ArmyTaskQueueManager::withDrawAircraft(const protocol::March& returning, std::int64_t id) {
    ArmyTaskQueueItem march = received(returning);
    // The list's own id is put on the returning record, so that it replaces the recalled march
    // instead of standing beside it.
    march.id = id;
    march.remainingSec = secondsLeft(march);
    queueInfos_[id] = march;
    dispatchEvent(EVT_BACK_REMAIN_TIME.of(id), march);
    dispatchEvent(EVT_HOMEPAGE_RIGHT_BAR);
    startUpdateCheck();
    dispatchEvent(EVT_START_BACK_REFRESH, march);
}

void ArmyTaskQueueManager::applyBattle(const protocol::BattleForcePush& outcome) {
    if (!find(outcome.id)) return;
    ArmyTaskQueueItem march = *find(outcome.id);
    if (outcome.over) {
        dispatchEvent(EVT_BATTLE_OVER, march);
        removeItem(march.id);
        return;
    }

    march.status = outcome.status;
    march.endTimeSec = GameUtils::modifyTimeZone(outcome.endTimeSec);
    march.resourceEfficiency = outcome.resourceEfficiency;
    march.armyExpeditionAircrafts = outcome.armyExpeditionAircrafts;
    // Comes after the assignments above, since the result depends on the new status and end time
    // and, for a stationed march, on its station time.
    march.remainingSec = secondsLeft(march);
    // Stored before any event, so that a listener that asks the manager sees the new state.
    queueInfos_[march.id] = march;
    if (isStationed(march)) {
        dispatchEvent(EVT_BATTLE_OVER.of(march.id), march);
        dispatchEvent(EVT_BATTLE_OVER, march);
        dispatchEvent(EVT_HOMEPAGE_RIGHT_BAR);
        dispatchEvent(EVT_STATION_REMAIN_TIME.of(march.id), march);
    } else {
        dispatchEvent(EVT_BATTLE_OVER, march);
        dispatchEvent(EVT_START_BACK_REFRESH, march);
        dispatchEvent(EVT_BACK_REMAIN_TIME.of(march.id), march);
    }
}

void ArmyTaskQueueManager::tick() {
    // Listeners may change the list, so it is searched anew after each march.
    for (auto next = queueInfos_.begin(); next != queueInfos_.end();) {
        const std::int64_t id = next->first;
        countDown(next->second);
        // Continues with the next higher id, whether or not this march still exists: after 5 in
        // {3, 5, 9} comes 9. A march added under a lower id waits for the next tick.
        next = queueInfos_.upper_bound(id);
    }
}

void ArmyTaskQueueManager::countDown(ArmyTaskQueueItem& held) {
    held.remainingSec = secondsLeft(held);
    // `held` refers into the map and would dangle if a listener removed the march, so the events
    // get this copy.
    const ArmyTaskQueueItem march = held;
    const bool isOver = march.remainingSec <= 0;

    // The default suits a march on its way home; the other statuses choose their own event below.
    MarchEvent event = EVT_BACK_REMAIN_TIME;
    if (march.status == MarchStatus::Outbound) {
        event = isOver ? EVT_BATTLE_OVER : EVT_BATTLE_REMAIN_TIME;
    } else if (isStationed(march)) {
        event = isOver ? EVT_STATION_OVER : EVT_STATION_REMAIN_TIME;
    } else if (isOver) {
        // `removeItem` raises the events of the return itself, so none may follow here.
        return removeItem(march.id);
    }
    dispatchEvent(event.of(march.id), march);
    dispatchEvent(event, march);
    dispatchEvent(EVT_HOMEPAGE_RIGHT_BAR);
}

}  // namespace morvask
