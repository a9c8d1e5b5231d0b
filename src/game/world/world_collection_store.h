#pragma once

#include "base/event.h"
#include "net/request.h"
#include "protocol/world/bookmark_messages.h"

namespace morvask {

using WorldMapGetCollectionCommand = AbstractC2SCommand<protocol::WorldMapGetCollection>;
using WorldMapAddCollectionCommand = AbstractC2SCommand<protocol::WorldMapAddCollection>;
using WorldMapRemoveCollectionCommand = AbstractC2SCommand<protocol::WorldMapRemoveCollection>;
using WorldMapModifyCollectionCommand = AbstractC2SCommand<protocol::WorldMapModifyCollection>;

/// The mirror of the player's bookmarks. The home page owns it, so a return to login forgets them. Whoever sends one
/// of the three changing requests tells it of the success.
class WorldCollectionStore : public Manager<WorldCollectionStore> {
public:
    /// The bookmarks were loaded or asked for again, or one was removed.
    static constexpr Event<> worldMapCollection{"worldMapCollection"};

    /// Loads the bookmarks; once that has succeeded it only raises the event.
    void initWorldCollection();

    std::map<MapCell, protocol::WorldCollectionInfo> getWorldCollection() const { return worldCollection_.bookmarks; }
    bool checkWorldCollection(MapCell cell) const { return worldCollection_.bookmarks.contains(cell); }
    bool isWorldCollectionMax() const { return worldCollection_.isFull(); }

    void addWorldCollection(const protocol::WorldCollectionInfo& bookmark);
    void removeWorldCollection(MapCell cell);
    /// Bookmarks of cells that have none are ignored.
    void modifyWorldCollection(const std::vector<protocol::WorldCollectionInfo>& bookmarks);

private:
    protocol::WorldCollection worldCollection_;
    bool isLoaded_ = false;
};

}  // namespace morvask
