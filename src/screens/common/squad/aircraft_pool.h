#pragma once

#include <vector>

#include "game/aircraft/aircraft_box.h"

namespace morvask {

/// The aircraft that a squad may be made of, and how many of them stand on the board. Nothing done here touches the
/// player's own counts.
class AircraftPool {
public:
    AircraftPool();

    /// What is booked stays booked.
    void setTotals(const protocol::IdleAircrafts& totals);
    protocol::IdleAircrafts getTotals() const;

    /// Booking is unchecked, so a free count may fall below 0.
    void book(const protocol::AircraftSlot& group);
    void release(const protocol::AircraftSlot& group);
    std::int64_t getFreeingNum(int sid) const { return infos_.at(sid - 1).getFreeingNum(); }

private:
    std::vector<AircraftInfo> infos_;
};

}  // namespace morvask
