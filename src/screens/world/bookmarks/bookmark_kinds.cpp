/*
 * Draws the bookmark kinds of a layout as chosen or not from a set of bits, and reports a tapped
 * kind by its bit.
 */
#include "screens/world/bookmarks/bookmark_kinds.h"

#include "engine/widgets/image_view.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {

void BookmarkKind::show(const Node& layout, bool isChosen) const {
    layout.child<ImageView>(widget)->loadTexture(isChosen ? chosenImage : normalImage);
    logChoice("BookmarkKind", widget, isChosen);
}

void BookmarkKind::onTap(const Node& layout, Callback<int> listener) const {
    const auto image = layout.child<ImageView>(widget);
    BaseButton::extend(image);
    // The mark is copied into the handler, which so needs nothing of this object later.
    image->onClick(image.get(), [listener = std::move(listener), tapped = mark] { listener(tapped); });
}

int marksOf(const protocol::WorldCollectionInfo& bookmark) {
    // Three kinds give (1 << 3) - 1 = 7: a `resType` of 5 is kept, and 8 counts as no marks.
    constexpr int kAllMarks = (1 << kBookmarkKinds.size()) - 1;
    return bookmark.resType <= kAllMarks ? bookmark.resType : 0;
}

void showMarks(const Node& layout, int marks) {
    for (const BookmarkKind& kind : kBookmarkKinds) kind.show(layout, (marks & kind.mark) != 0);
}

void onMarkTap(const Node& layout, const Callback<int>& listener) {
    for (const BookmarkKind& kind : kBookmarkKinds) kind.onTap(layout, listener);
}

}  // namespace morvask
