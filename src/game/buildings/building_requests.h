#pragma once

#include "game/buildings/buildings_info_mgr.h"
#include "game/city/reporting_command.h"
#include "protocol/buildings/building_messages.h"

// Each reply brings every model up to date, diamonds and costs included. With `useDiamonds`, diamonds pay for the
// resources that are missing.
namespace morvask {

struct ConstructCommand : AbstractC2SCommand<protocol::Construct> {
    ConstructCommand(BuildingKind sid, int location, bool useDiamonds) : C2SCommand{{sid, location, useDiamonds}} {}
    void apply(const Reply& reply) const;
};

struct UpgradeCommand : AbstractC2SCommand<protocol::Upgrade> {
    UpgradeCommand(const BuildingInfo& upgraded, bool useDiamonds)
        : C2SCommand{{upgraded.id, useDiamonds}}, building{upgraded} {}
    void apply(const Reply& reply) const;

    BuildingInfo building;
};

/// Raises the level without an order; telling the player is left to the caller.
struct UpgradeImmediatelyCommand : AbstractC2SCommand<protocol::UpgradeImmediately> {
    explicit UpgradeImmediatelyCommand(const BuildingInfo& building)
        : C2SCommand{{building.id}}, location{building.location} {}
    void apply(const Reply& reply) const;

    int location;
};

/// Finishes the order as its timer would, toast and notice included, unless the timer was first.
struct SpeedUpgradeCommand : AbstractC2SCommand<protocol::SpeedUpgrade> {
    explicit SpeedUpgradeCommand(const BuildQueueItem& item) : C2SCommand{{item.id}}, buildingId{item.buildingId} {}
    void apply(const Reply& reply) const;

    BuildingId buildingId;
};

/// Takes the order off the queue. The refund comes by push. When the order's timer came before the reply and finished
/// it, the building goes back to the level it had as the request left, since the server took the order off first.
struct CancleUpgradeCommand : AbstractC2SCommand<protocol::CancelUpgrade> {
    explicit CancleUpgradeCommand(const BuildQueueItem& item);
    void apply(const Reply&) const;

    BuildingId buildingId;
    int level;
};

struct BuyBuildingQueueCommand : AbstractC2SCommand<protocol::BuyBuildingQueue> {
    void apply(const Reply& reply) const;
};

using SendBuildQueueCommand = QueueEndNotice<protocol::BuildQueueFinished>;

}  // namespace morvask
