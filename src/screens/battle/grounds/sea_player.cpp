#include "screens/battle/grounds/sea_player.h"

#include "engine/nodes/sprite.h"

namespace morvask {
namespace {

constexpr Size kCellSize{546, 964};
constexpr double kTileScale = 2;

/// A tile that leaves at one edge comes back at the other.
class SeaGrid : public AbstractGroundGrid {
public:
    explicit SeaGrid(const Rect& visibleRect) : AbstractGroundGrid{visibleRect, kCellSize} {}

private:
    void showCell(AbstractGroundCell& cell) override {
        const Handle<Sprite> tile = takeTile();
        tile->setVisible(true);
        tile->setPosition({cell.x * kCellSize.width, cell.y * kCellSize.height});
        tiles_[{cell.x, cell.y}] = tile;
    }

    void hideCell(AbstractGroundCell& cell) override {
        const Handle<Sprite> tile = tiles_.extract({cell.x, cell.y}).mapped();
        tile->setVisible(false);
        cellBackPool_.push_back(tile);
    }

    Handle<Sprite> takeTile() {
        if (cellBackPool_.empty()) {
            const auto tile = add<Sprite>("fightGroundCell.png");
            tile->setAnchorPoint(anchor::kBottomLeft);
            tile->setScale(kTileScale);
            return tile;
        }
        const Handle<Sprite> tile = cellBackPool_.back();
        cellBackPool_.pop_back();
        return tile;
    }

    std::map<GridPoint, Handle<Sprite>> tiles_;
    std::vector<Handle<Sprite>> cellBackPool_;
};

}  // namespace

SeaPlayer::SeaPlayer(Size size, Vec2 offset) : AbstractGroundPlayer{make<SeaGrid>(Rect{{}, size})} {
    setContentSize(size);
    setOffset(offset);
    play();
}

}  // namespace morvask
