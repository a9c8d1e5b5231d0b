#pragma once

#include "protocol/message.h"
#include "protocol/world/node_info.h"
#include "protocol/world/scout_info.h"

// Looking at the map, and moving the city on it.
namespace morvask::protocol {

/// The occupied ones among the cells that were asked for.
struct MapNodes {
    std::vector<NodeInfo> nodes;

    void fields(Wire& wire) { wire.list(Count::u16, nodes); }
};

/// A rectangle of cells; both corners belong to it.
struct GetMapNodeBlockData {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 1};
    using Reply = MapNodes;
    MapCell start;
    MapCell end;

    void fields(Wire& wire) {
        wire.record(start);
        wire.record(end);
    }
};

struct GetMapNodeListData {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 14};
    static constexpr std::size_t kMostCells = 255;
    using Reply = MapNodes;
    std::vector<MapCell> cells;

    void fields(Wire& wire) { wire.list(Count::u8, cells); }
};

struct WorldMapFly {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 4};
    using Reply = Empty;
    MapCell cell;
    /// Otherwise a relocation order pays.
    bool isDiamond = false;

    void fields(Wire& wire) {
        wire.record(cell);
        wire.boolean(isDiamond);
    }
};

struct WorldMapFlyRandom : Empty {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 5};
    using Reply = MapCell;
};

struct WorldMapScout {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 6};
    MapCell cell;

    void fields(Wire& wire) { wire.record(cell); }

    struct Reply {
        /// The gold that is left.
        std::int64_t money = 0;
        ScoutInfo report;

        void fields(Wire& wire) {
            wire.s32(money);
            wire.record(report);
        }
    };
};

/// Asks whether a player's city still stands where a report saw it.
struct Revenge {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 13};
    using Reply = RevengeTarget;
    MapCell cell;
    PlayerId targetId;

    void fields(Wire& wire) {
        wire.record(cell);
        wire.u32(targetId);
    }
};

/// A city's shield has gone up or down.
struct CityShieldPush {
    static constexpr PushKind kKind = PushKind::REFRESH_WORLD_CITY_SAFE;
    PlayerId playerId;
    MapCell cell;
    bool isProtection = false;

    void fields(Wire& wire) {
        wire.u32(playerId);
        wire.record(cell);
        wire.boolean(isProtection);
    }
};

}  // namespace morvask::protocol
