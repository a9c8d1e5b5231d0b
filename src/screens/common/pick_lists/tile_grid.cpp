/*
 * Takes the first tile's size for all, fits the columns to the view's width and fills the rows
 * from the top down.
 */
#include "screens/common/pick_lists/tile_grid.h"

namespace morvask {

void layOutTiles(ScrollView& view, Size gap) {
    const std::vector<NodePtr>& tiles = view.getInnerContainer()->getChildren();
    if (tiles.empty()) return;
    const Size tile = tiles.front()->getContentSize();
    const Size cell{tile.width + gap.width, tile.height + gap.height};
    const int count = static_cast<int>(tiles.size());
    const int columns = std::max(1, static_cast<int>((view.getWidth() - gap.width) / cell.width));
    // Rounds up: 7 tiles in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;

    view.setInnerContainerSize({view.getWidth(), rows * cell.height + gap.height});
    // Heights grow upwards, so the first row starts below the top edge.
    const Vec2 first{(view.getWidth() - (columns - 1) * cell.width) / 2,
                     view.getInnerContainerSize().height - gap.height - tile.height / 2};
    for (int i = 0; i < count; ++i)
        tiles[i]->setPosition(first + Vec2{i % columns * cell.width, i / columns * -cell.height});
}

}  // namespace morvask
