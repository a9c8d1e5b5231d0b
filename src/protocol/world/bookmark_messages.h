/*
 * Defines a player's map bookmarks and the WORLDMAP requests that fetch, add, remove and modify
 * them. Bookmarks are keyed by cell, so a cell has at most one, and the cell alone is enough to
 * remove it.
 */
#pragma once

#include "protocol/message.h"
#include "protocol/wire_map.h"
#include "protocol/world/map_cell.h"

namespace morvask::protocol {

/// A bookmark of a cell.
struct WorldCollectionInfo {
    /// The bits of `resType`.
    static constexpr int kResource = 1;
    // Each flag is a bit of its own so that they combine: a hostile resource is 1 | 2 = 3.
    static constexpr int kHostile = 2;
    static constexpr int kFriendly = 4;

    MapCell cell;
    int resType = 0;
    std::string desc;

    bool operator==(const WorldCollectionInfo&) const = default;

    void fields(Wire& wire) {
        wire.record(cell);
        wire.u8(resType);
        wire.str(desc);
    }
};

/// A player's bookmarks.
struct WorldCollection {
    static constexpr std::size_t maxCollection = 30;

    std::map<MapCell, WorldCollectionInfo> bookmarks;

    // True from 30 bookmarks on. Reading does not apply this limit, so a longer list is kept
    // whole.
    bool isFull() const { return bookmarks.size() >= maxCollection; }

    void fields(Wire& wire) {
        wireMap(wire, Count::u8, bookmarks, [&](MapCell& cell, WorldCollectionInfo& bookmark) {
            // The key is not sent apart, since the bookmark holds its cell. The record must come
            // first: on reading, the cell is known only afterwards.
            wire.record(bookmark);
            cell = bookmark.cell;
        });
    }
};

struct WorldMapGetCollection : Empty {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 9};
    using Reply = WorldCollection;
};

struct WorldMapAddCollection {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 10};
    using Reply = Empty;
    WorldCollectionInfo bookmark;

    void fields(Wire& wire) { wire.record(bookmark); }
};

struct WorldMapRemoveCollection {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 11};
    using Reply = Empty;
    MapCell cell;

    void fields(Wire& wire) { wire.record(cell); }
};

struct WorldMapModifyCollection {
    static constexpr Operation kOperation{ChannelIds::WORLDMAP, 12};
    using Reply = Empty;
    /// Only those that have changed.
    std::vector<WorldCollectionInfo> bookmarks;

    void fields(Wire& wire) { wire.list(Count::u8, bookmarks); }
};

}  // namespace morvask::protocol
