#pragma once

#include <map>

#include "base/event.h"
#include "game/aircraft/aircraft_box.h"

namespace morvask {

/// Holds the player's aircraft at home and announces their changes.
class AircraftManager : public Manager<AircraftManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    /// An idle count has changed.
    static constexpr Event<> EVT_TYPE_AIRCRAFT_REFRESH{"evt_type_aircraft_refresh"};
    static constexpr Event<> EVT_TYPE_DEFENCE_ARMY{"evt_type_defence_army"};
    static constexpr Event<> EVT_TYPE_REPAIR_ARMY{"evt_type_repair_army"};

    AircraftBox aircraftBox;

    /// Whether any aircraft waits for repair.
    bool judgeAirIsRepair() const { return aircraftBox.getRepairNum() > 0; }

    /// How many aircraft the latest finished production of a kind added. A login does not clear it.
    void setAddAircraftNumBySid(int sid, int num) { addAircraftNum_[sid] = num; }
    int getAddAircraftNumBySid(int sid) const { return addAircraftNum_.contains(sid) ? addAircraftNum_.at(sid) : 0; }

private:
    std::map<int, int> addAircraftNum_;
};

}  // namespace morvask
