#pragma once

#include "game/city/timed_queue.h"
#include "rules/buildings/locations.h"

namespace morvask {

using protocol::BuildingInfo;
using BuildQueueItem = Timed<protocol::BuildOrder>;

/// The city's buildings, and their running constructions and upgrades by building id.
class BuildingsInfoMgr final : public TimedQueue<BuildingsInfoMgr, BuildingId, protocol::BuildOrder> {
public:
    /// Plain, and `.of(building id)`.
    static constexpr Event<const BuildQueueItem&> EVT_TYPE_START_LEVEL_UP{"evt_type_start_Level_up"};
    /// Only `.of(location)`. Locations and building ids overlap, so they do not share an event.
    static constexpr Event<> EVT_TYPE_START_LEVEL_UP_AT{"evt_type_start_Level_up_at"};
    /// With the location; plain, and `.of(location)`.
    static constexpr Event<int> EVT_TYPE_CANCEL_LEVEL_UP{"evt_type_cancel_level_up"};
    /// An order has left the queue, finished or cancelled. With the location, 0 when its building is not known; plain,
    /// and `.of(location)`.
    static constexpr Event<int> EVT_TYPE_LEVEL_UP_COMPLETE{"evt_type_level_up_complete"};
    /// Each second, for each order not yet due: plain, and `.of(building id)`.
    static constexpr Event<const BuildQueueItem&> EVT_TYPE_UPDATE_REMAINING_TIME{"evt_type_update_remaining_time"};
    /// The same, only `.of(location)`.
    static constexpr Event<const BuildQueueItem&> EVT_TYPE_UPDATE_REMAINING_TIME_2{"evt_type_update_remaining_time_2"};

    void init(const protocol::BuildingsInfo& info);

    const BuildingInfos& getBuildingInfos() const { return infos_; }
    /// Null for an empty location.
    const BuildingInfo* getBuilding(int location) const;
    std::optional<int> getLocation(BuildingId buildingId) const;
    /// In the player's language; empty for an id that no building has.
    std::string getBuildName(BuildingId buildingId) const;

    const Items& getBuildQueue() const { return items(); }
    /// The order, not yet due, of the building at a location; or null.
    const BuildQueueItem* checkBuildingUpgrade(int location) const;
    std::optional<BuildQueueItem> getBuildQueueMostMinTime() const;

    /// Queues an order with the server's end time. An empty location gets a building of `sid` at level 0.
    void addQueueItem(const protocol::BuildOrder& order, int location, BuildingKind sid);
    /// Ends a building's order as finished: raises the level, tells the player and the server, and takes it off the
    /// queue. This is the whole of a speed-up and of a construction's free finish. Does nothing without an order.
    void levelUpCompleteItem(BuildingId buildingId);
    /// Announces a cancel and takes the order off the queue.
    void cancelLevelUpItem(int location);

    /// For `PlayerInstance::buildingLvlUp`, which announces it. Gives the new level.
    int raiseLevel(int location) { return ++infos_.at(location).level; }
    /// For `PlayerInstance::buildingLvlBackTo`. Whether the building there stood above that level.
    bool lowerLevel(int location, int level);

private:
    void update(const BuildQueueItem& item) override;
    void removeQueueItem(BuildingId buildingId);

    BuildingInfos infos_;
};

}  // namespace morvask
