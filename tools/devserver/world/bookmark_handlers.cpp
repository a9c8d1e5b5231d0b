/*
 * Serves a player's list of saved map places: listing, adding, removing and changing them. The
 * handlers work on the player's `Bookmarks` state, keyed by cell, so a cell holds at most one
 * bookmark. Both handlers that write store through `keep`, which checks the cell and the text
 * first.
 */
#include "devserver/router.h"
#include "devserver/world/bookmarks.h"
#include "protocol/world/bookmark_messages.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// In bytes. A full list must fit into one reply.
constexpr std::size_t kLongestText = 1'000;

// Inserts or overwrites without looking at what is there; `addBookmark` and `modify` decide
// beforehand which of the two may happen.
void keep(Bookmarks& held, const WorldCollectionInfo& bookmark) {
    require(bookmark.cell.isInWorld(), ReturnCode::INVALID_TARGET);
    require(bookmark.desc.size() <= kLongestText, ReturnCode::BAD_NAME);
    held.bookmarks[bookmark.cell] = bookmark;
}

WorldCollection listBookmarks(Context context, const WorldMapGetCollection&) {
    return context.state<Bookmarks>();
}

void addBookmark(Context context, const WorldMapAddCollection& request) {
    Bookmarks& held = context.state<Bookmarks>();
    require(!held.bookmarks.contains(request.bookmark.cell), ReturnCode::ALREADY_LISTED);
    require(!held.isFull(), ReturnCode::LIST_FULL);
    keep(held, request.bookmark);
}

void forget(Context context, const WorldMapRemoveCollection& request) {
    require(context.state<Bookmarks>().bookmarks.erase(request.cell) > 0, ReturnCode::NOT_FOUND);
}

/// As in the client's mirror, a bookmark that has been removed meanwhile is passed over.
void modify(Context context, const WorldMapModifyCollection& request) {
    Bookmarks& held = context.state<Bookmarks>();
    for (const WorldCollectionInfo& bookmark : request.bookmarks) {
        // The cell is already listed, so this overwrites an entry and cannot lengthen the list;
        // hence no `isFull` check.
        if (held.bookmarks.contains(bookmark.cell)) keep(held, bookmark);
    }
}

}  // namespace

void registerBookmarks(Router& router) {
    router.on(listBookmarks);
    router.on(addBookmark);
    router.on(forget);
    router.on(modify);
}

}  // namespace morvask::devserver
