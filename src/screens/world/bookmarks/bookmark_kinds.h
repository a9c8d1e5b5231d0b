#pragma once

#include <array>

#include "engine/scene/node.h"
#include "protocol/world/bookmark_messages.h"

namespace morvask {

/// A kind of bookmark, and the picture that stands for it as a toggle or a tab.
struct BookmarkKind {
    /// Its bit of `resType`; 0 for the tab of all bookmarks.
    int mark;
    /// Its name in the three layouts.
    const char* widget;
    const char* normalImage;
    const char* chosenImage;

    void show(const Node& layout, bool isChosen) const;
    /// `listener` gets the kind's mark.
    void onTap(const Node& layout, Callback<int> listener) const;
};

inline constexpr BookmarkKind kAllBookmarks{0, "imgAll", "worldCollectionAll.png", "worldCollectionAll_down.png"};
inline constexpr std::array<BookmarkKind, 3> kBookmarkKinds{{
    {protocol::WorldCollectionInfo::kResource, "imgResource", "worldCollectionResource.png",
     "worldCollectionResource_down.png"},
    {protocol::WorldCollectionInfo::kHostile, "imgAgainst", "worldCollectionAgainst.png",
     "worldCollectionAgainst_down.png"},
    {protocol::WorldCollectionInfo::kFriendly, "imgFriend", "worldCollectionFriend.png",
     "worldCollectionFriend_down.png"},
}};

/// The marks that a bookmark carries: none when its `resType` is no sum of marks.
int marksOf(const protocol::WorldCollectionInfo& bookmark);
/// Draws the three kinds of a layout.
void showMarks(const Node& layout, int marks);
void onMarkTap(const Node& layout, const Callback<int>& listener);

}  // namespace morvask
