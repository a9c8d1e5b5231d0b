/*
 * Holds the player's bookmarks by cell, loaded from the server once and then kept in step by the
 * add, remove and modify calls. The event follows a load or a real removal, while adding and
 * modifying change the map silently.
 */
#include "game/world/world_collection_store.h"

namespace morvask {

void WorldCollectionStore::initWorldCollection() {
    if (isLoaded_) return dispatchEvent(worldMapCollection);
    exec(WorldMapGetCollectionCommand{}, {this, [this](ReturnCode state, const protocol::WorldCollection& loaded) {
                                              // After a failure isLoaded_ stays false, so the next
                                              // call asks the server again.
                                              if (state != ReturnCode::SUCCESS) return;
                                              worldCollection_ = loaded;
                                              isLoaded_ = true;
                                              dispatchEvent(worldMapCollection);
                                          }});
}

void WorldCollectionStore::addWorldCollection(const protocol::WorldCollectionInfo& bookmark) {
    // Replaces a bookmark already on the cell, which modifyWorldCollection relies on.
    worldCollection_.bookmarks[bookmark.cell] = bookmark;
}

void WorldCollectionStore::removeWorldCollection(MapCell cell) {
    if (worldCollection_.bookmarks.erase(cell) > 0) dispatchEvent(worldMapCollection);
}

void WorldCollectionStore::modifyWorldCollection(const std::vector<protocol::WorldCollectionInfo>& bookmarks) {
    for (const protocol::WorldCollectionInfo& bookmark : bookmarks) {
        if (checkWorldCollection(bookmark.cell)) addWorldCollection(bookmark);
    }
}

}  // namespace morvask
