/*
 * Requests to start, speed up, cancel or pay for construction and upgrades, nearly all on the
 * UPGRADE channel and told apart by operation code. Starting an order answers with its queue id
 * and end time, and the requests to speed up or cancel name the order by a queue id, not by its
 * building. An upgrade names an existing building by id, while a construction names a kind and a
 * location.
 */
#pragma once

#include "protocol/buildings/buildings_info.h"
#include "protocol/city/city_replies.h"
#include "protocol/message.h"

namespace morvask::protocol {

struct Upgrade {
    static constexpr Operation kOperation{ChannelIds::UPGRADE, 1};
    using Reply = OrderStarted;
    BuildingId buildingId;
    /// Diamonds pay for the resources that are missing.
    bool useDiamonds = false;

    void fields(Wire& wire) {
        // Four bytes here, though BuildingInfo sends the same kind of id in two.
        wire.u32(buildingId);
        wire.boolean(useDiamonds);
    }
};

/// Diamonds pay for the whole step, its resources included.
struct UpgradeImmediately {
    static constexpr Operation kOperation{ChannelIds::UPGRADE, 2};
    using Reply = DiamondsLeft;
    BuildingId buildingId;

    void fields(Wire& wire) { wire.u32(buildingId); }
};

struct SpeedUpgrade {
    static constexpr Operation kOperation{ChannelIds::UPGRADE, 3};
    using Reply = DiamondsLeft;
    std::int64_t queueId = 0;

    void fields(Wire& wire) { wire.u32(queueId); }
};

struct CancelUpgrade {
    static constexpr Operation kOperation{ChannelIds::UPGRADE, 4};
    using Reply = Empty;
    std::int64_t queueId = 0;

    void fields(Wire& wire) { wire.u32(queueId); }
};

struct Construct {
    static constexpr Operation kOperation{ChannelIds::UPGRADE, 5};
    // The building's id comes before the order, because the request held only a kind and a
    // location and the client learns the id here.
    struct Reply {
        BuildingId buildingId;
        OrderStarted order;

        void fields(Wire& wire) {
            wire.u32(buildingId);
            wire.record(order);
        }
    };
    BuildingKind sid = BuildingKind::None;
    int location = 0;
    bool useDiamonds = false;

    void fields(Wire& wire) {
        wire.u16(sid);
        wire.u8(location);
        wire.boolean(useDiamonds);
    }
};

struct BuyBuildingQueue : Empty {
    static constexpr Operation kOperation{ChannelIds::UPGRADE, 7};
    using Reply = DiamondsLeft;
};

/// The client has finished some construction or upgrade.
struct BuildQueueFinished : Empty {
    static constexpr Operation kOperation{ChannelIds::CITY, 2};
    using Reply = Empty;
};

}  // namespace morvask::protocol
