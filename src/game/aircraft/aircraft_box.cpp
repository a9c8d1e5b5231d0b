/*
 * Keeps the counts of aircraft at home in step between idle records, repair counts and defence
 * squad, and announces their changes on AircraftManager. Idle records lie in sid order, so the
 * record for sid 3 is at index 2, and the lookups rely on that. Login data passes through decode
 * without an event, while later changes end in an event and, apart from minNum2 and decodeDefend,
 * a recomputed fight power.
 */
#include "game/aircraft/aircraft_box.h"

#include "game/aircraft/aircraft_manager.h"
#include "game/player/player_instance.h"
#include "rules/aircraft/aircraft_table.h"

namespace morvask {
namespace {

// The event goes out before the fight power is recomputed.
void announce(const Event<>& event) {
    AircraftManager::get().dispatchEvent(event);
    PlayerInstance::get().setPlayerFightLogic();
}

}  // namespace

void AircraftInfo::setNum(std::int64_t num) {
    num_ = num;
    announce(AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH);
}

void AircraftInfo::minNum2(std::int64_t num) {
    num_ -= num;
    AircraftManager::get().dispatchEvent(AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH);
}

void AircraftBox::decode(const protocol::AircraftBoxRecord& record) {
    replaceInfos(record.idle);
    repairAircrafts_ = record.repair;
    defenceAircrafts_ = record.defence;
}

// Builds a record for each kind even when the list is shorter, with 0 for the kinds that it lacks,
// so that sid - 1 stays a valid index. References obtained earlier from infos() or at() dangle
// after this.
void AircraftBox::replaceInfos(const protocol::IdleAircrafts& idle) {
    infos_.clear();
    for (int sid = 1; sid <= protocol::kAircraftKinds; ++sid) {
        infos_.emplace_back(sid, sid <= std::ssize(idle.nums) ? idle.of(sid) : 0);
    }
}

// The sid is checked first because the index access itself has no bounds check.
std::int64_t AircraftBox::getNum(int sid) const {
    return isAircraftSid(sid) ? infos_[sid - 1].getNum() : 0;
}

protocol::IdleAircrafts AircraftBox::getIdleAircrafts() const {
    protocol::IdleAircrafts idle;
    for (const AircraftInfo& info : infos_) idle.of(info.getSid()) = info.getNum();
    return idle;
}

protocol::IdleAircrafts AircraftBox::getAllAircrafts() const {
    protocol::IdleAircrafts all;
    for (const AircraftInfo& info : infos_) {
        all.of(info.getSid()) = info.getNum() + defenceAircrafts_.countOf(info.getSid());
    }
    return all;
}

void AircraftBox::refreshAllAircraft(const protocol::IdleAircrafts& idle) {
    replaceInfos(idle);
    announce(AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH);
}

std::int64_t AircraftBox::getRepairNum() const {
    std::int64_t total = 0;
    for (const auto& [sid, num] : repairAircrafts_.numBySid) total += num;
    return total;
}

void AircraftBox::refreshRepair(const protocol::RepairAircrafts& repair) {
    repairAircrafts_ = repair;
    announce(AircraftManager::EVT_TYPE_REPAIR_ARMY);
}

// The lookup comes first because operator[] alone would insert the kind. The event is raised even
// if nothing was stored.
void AircraftBox::setRepairForSid(int sid, std::int64_t num) {
    if (repairAircrafts_.numBySid.contains(sid)) repairAircrafts_.numBySid[sid] = num;
    announce(AircraftManager::EVT_TYPE_REPAIR_ARMY);
}

// With 50 idle of a kind, 20 of it in the old squad and 30 in the new one, the idle count goes to
// 70 and then to 40.
void AircraftBox::setDefend(const protocol::AircraftSlotList& squad) {
    // Each aircraft is moved before its kind is announced, so that none is counted twice in the fight power.
    const protocol::AircraftSlotList next = squad;
    // The copy above is needed because the argument may be the reference from getDefend(), whose
    // slots this loop empties.
    for (protocol::AircraftSlot& slot : defenceAircrafts_) {
        const protocol::AircraftSlot leaving = std::exchange(slot, {});
        if (isAircraftSid(leaving.sid)) at(leaving.sid).addNum(leaving.count);
    }
    for (int loc = 0; loc < protocol::kSquadPositions; ++loc) {
        defenceAircrafts_[loc] = next[loc];
        if (isAircraftSid(next[loc].sid)) at(next[loc].sid).minNum(next[loc].count);
    }
    announce(AircraftManager::EVT_TYPE_DEFENCE_ARMY);
}

void AircraftBox::decodeDefend(const protocol::AircraftSlotList& squad) {
    defenceAircrafts_ = squad;
    AircraftManager::get().dispatchEvent(AircraftManager::EVT_TYPE_DEFENCE_ARMY);
}

}  // namespace morvask
