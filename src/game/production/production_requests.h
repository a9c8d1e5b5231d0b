#pragma once

#include <optional>

#include "game/city/reporting_command.h"
#include "protocol/production/aircraft_produce_queue.h"
#include "protocol/production/production_messages.h"

// Each reply brings every model up to date: diamonds, resources, items and aircraft.
namespace morvask {

/// Production at a hangar.
struct RecruitCommand : AbstractC2SCommand<protocol::Recruit> {
    RecruitCommand(int sid, BuildingId buildingId, int count) : C2SCommand{{{sid, buildingId, count}}} {}
    void apply(const Reply& reply) const;
};

/// A refit at the modify factory; `sid` is the aircraft that results.
struct RefitCommand : AbstractC2SCommand<protocol::Refit> {
    RefitCommand(int sid, BuildingId buildingId, int count) : C2SCommand{{{sid, buildingId, count}}} {}
    void apply(const Reply& reply) const;
};

/// The aircraft at once, without an order or a toast.
struct GemsRecruitCommand : AbstractC2SCommand<protocol::GemsRecruit> {
    GemsRecruitCommand(int sid, BuildingId buildingId, int count) : C2SCommand{{{sid, buildingId, count}}} {}
    void apply(const Reply& reply) const;
};

/// Finishes the order as its timer would, unless the timer was first.
struct SpeedRecruitCommand : AbstractC2SCommand<protocol::SpeedRecruit> {
    explicit SpeedRecruitCommand(std::int64_t queueId) : C2SCommand{{queueId}} {}
    void apply(const Reply& reply) const;
};

/// Takes the order off the queue. The refund comes by push. When the order's timer came before the reply and delivered
/// its aircraft, they are taken back, since the server took the order off first.
struct CancleRecruitCommand : AbstractC2SCommand<protocol::CancelRecruit> {
    explicit CancleRecruitCommand(std::int64_t queueId);
    void apply(const Reply&) const;

    /// The order as the request left; none when the queue did not hold it.
    std::optional<protocol::ProductionOrder> order;
};

using SendAircraftQueueCommand = QueueEndNotice<protocol::AircraftQueueFinished>;

}  // namespace morvask
