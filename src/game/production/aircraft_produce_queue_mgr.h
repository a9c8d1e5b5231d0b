#pragma once

#include <optional>
#include <set>

#include "game/city/timed_queue.h"
#include "protocol/production/aircraft_produce_queue.h"

namespace morvask {

using AircraftProduceQueueItem = Timed<protocol::ProductionOrder>;

/// The running orders of the hangars and the modify factory, by queue id.
class AircraftProduceQueueMgr final
    : public TimedQueue<AircraftProduceQueueMgr, std::int64_t, protocol::ProductionOrder> {
public:
    /// Each second for each order, also in the second that finishes it: plain, and `.of(queue id)`. Also plain, with
    /// null, after an order has been finished.
    static constexpr Event<const AircraftProduceQueueItem*> EVT_TYPE_AIRCRAFTFACTORY_REFRESH{
        "evt_type_aircraftFactory_refresh"};
    /// An order has left the queue, finished or cancelled.
    static constexpr Event<> EVT_TYPE_AIRCRAFTFACTORY_PRODUCE_REFRESH{"evt_type_aircraftFactory_produce_refresh"};

    /// Leaves the timer to `startUpdateCheck`.
    void init(const protocol::AircraftProduceQueue& queue);

    const Items& getQueueItems() const { return items(); }
    /// The orders of one building.
    Items getAircraftQueue(BuildingId buildingId) const;
    /// Whether a finished building stands at the location and has an order.
    bool checkPlaneFactoryProduce(int location) const;

    /// With the server's end time. Raises no event.
    void addItem(const protocol::ProductionOrder& order);
    /// Adds the order's aircraft and tells the player and the server, if it is still there.
    void produceComplete(std::int64_t queueId);
    void removeItem(std::int64_t queueId);
    /// The server has told the idle count of every kind, or of one, as it was at that time or later, on this clock's
    /// scale: the orders of those kinds that had ended by then are in it. They may still be running here, as this clock
    /// may run behind the server's and looks at the orders once a second; their end adds nothing more.
    void toldEndedBy(Seconds time, std::optional<int> sid = std::nullopt);

    /// Adds aircraft that have just been made to the idle ones.
    static void deliver(int sid, int count);
    /// Takes delivered aircraft back off the idle ones, as when the server cancelled an order that the client's own
    /// timer had already finished.
    static void takeBack(int sid, int count);

private:
    void update(const AircraftProduceQueueItem& item) override;

    /// The orders whose aircraft the idle counts already hold.
    std::set<std::int64_t> told_;
};

}  // namespace morvask
