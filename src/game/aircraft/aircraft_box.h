#pragma once

#include <cstdint>
#include <vector>

#include "protocol/aircraft/aircraft_records.h"

namespace morvask {

/// The idle aircraft of one kind. A change of `num` is announced on AircraftManager.
class AircraftInfo {
public:
    AircraftInfo(int sid, std::int64_t num) : sid_{sid}, num_{num} {}

    int getSid() const { return sid_; }
    std::int64_t getNum() const { return num_; }

    /// These also recompute the fight power.
    void setNum(std::int64_t num);
    void addNum(std::int64_t num) { setNum(num_ + num); }
    void minNum(std::int64_t num) { setNum(num_ - num); }
    /// For a caller that changes several kinds and recomputes the fight power once.
    void minNum2(std::int64_t num);

    /// How many can still be placed on the squad board that is being edited. Placing raises no event.
    std::int64_t getFreeingNum() const { return num_ - locBusingNum_; }
    void toBusingNum(int num) { locBusingNum_ += num; }
    void toFreeingNum(int num) { locBusingNum_ -= num; }
    void setBusingNum(int num) { locBusingNum_ = num; }

private:
    int sid_;
    std::int64_t num_;
    int locBusingNum_ = 0;
};

/// The aircraft at home: idle, waiting for repair, or in the defence squad. No aircraft is in two of them.
class AircraftBox {
public:
    AircraftBox() { decode({}); }

    /// Takes the login's record, without an event.
    void decode(const protocol::AircraftBoxRecord& record);

    /// One record for every kind, in sid order.
    std::vector<AircraftInfo>& infos() { return infos_; }
    /// Throws for a sid that is no aircraft.
    AircraftInfo& at(int sid) { return infos_.at(sid - 1); }
    /// 0 for a sid that is no aircraft.
    std::int64_t getNum(int sid) const;
    protocol::IdleAircrafts getIdleAircrafts() const;
    /// The idle aircraft together with the defence squad.
    protocol::IdleAircrafts getAllAircrafts() const;
    /// Replaces every record, so nothing counts as placed on a board afterwards.
    void refreshAllAircraft(const protocol::IdleAircrafts& idle);

    const protocol::RepairAircrafts& getRepair() const { return repairAircrafts_; }
    std::int64_t getRepairNum() const;
    void refreshRepair(const protocol::RepairAircrafts& repair);
    /// Creates no entry for a kind that has none.
    void setRepairForSid(int sid, std::int64_t num);

    const protocol::AircraftSlotList& getDefend() const { return defenceAircrafts_; }
    /// Returns the old squad to the idle aircraft and takes the new one from them.
    void setDefend(const protocol::AircraftSlotList& squad);
    /// Takes the squad as the server states it; the idle counts stay.
    void decodeDefend(const protocol::AircraftSlotList& squad);

private:
    void replaceInfos(const protocol::IdleAircrafts& idle);

    std::vector<AircraftInfo> infos_;
    protocol::RepairAircrafts repairAircrafts_;
    protocol::AircraftSlotList defenceAircrafts_;
};

}  // namespace morvask
