#pragma once

#include "base/event.h"
#include "base/time_utils.h"

namespace morvask::protocol {
struct CityRecord;
}

namespace morvask {

/// The city as a whole: hands the timed queues their part of a login, and starts and stops their timers together.
class CityInfoMgr : public Manager<CityInfoMgr> {
public:
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};

    void init(const protocol::CityRecord& city);
    void startUpdateCheck();
    void stopUpdateCheck();
    /// Applies the outcome of the orders and buffs that are due and ended before that time.
    void completeEndedBefore(Seconds time);
};

}  // namespace morvask
