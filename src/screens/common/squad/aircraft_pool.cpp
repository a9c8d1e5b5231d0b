/*
 * Keeps one AircraftInfo for each kind, with sid n at index n - 1, and shifts aircraft between its
 * busy and free counts as groups are booked and released.
 */
#include "screens/common/squad/aircraft_pool.h"

namespace morvask {

AircraftPool::AircraftPool() {
    for (int sid = 1; sid <= protocol::kAircraftKinds; ++sid) infos_.emplace_back(sid, 0);
}

void AircraftPool::setTotals(const protocol::IdleAircrafts& totals) {
    for (AircraftInfo& info : infos_) {
        // Worked out before info is overwritten: with 10 held and 4 free, 6 are booked, and they
        // stay so under a new total of 8.
        const auto booked = static_cast<int>(info.getNum() - info.getFreeingNum());
        info = {info.getSid(), totals.of(info.getSid())};
        info.setBusingNum(booked);
    }
}

protocol::IdleAircrafts AircraftPool::getTotals() const {
    protocol::IdleAircrafts totals;
    for (const AircraftInfo& info : infos_) totals.of(info.getSid()) = info.getNum();
    return totals;
}

void AircraftPool::book(const protocol::AircraftSlot& group) {
    // An empty group is passed over before its sid is used as an index.
    if (!group.empty()) infos_.at(group.sid - 1).toBusingNum(group.count);
}

void AircraftPool::release(const protocol::AircraftSlot& group) {
    if (!group.empty()) infos_.at(group.sid - 1).toFreeingNum(group.count);
}

}  // namespace morvask
