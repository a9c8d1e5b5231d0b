#pragma once

#include "ui/ground/abstract_ground_grid.h"

namespace morvask {

/// Scrolls a ground under a fixed view.
class AbstractGroundPlayer : public Node {
public:
    explicit AbstractGroundPlayer(std::shared_ptr<AbstractGroundGrid> grid) : grid_{addChild(std::move(grid))} {}

    /// The rectangle is in the grid's coordinates.
    void updateView(const Rect& visibleRect) { grid_->updateGrid(visibleRect); }
    /// From now on the ground moves by the offset in every frame. Without a rectangle the present one is kept.
    void play(std::optional<Rect> visibleRect = {});
    void stop() { clearScheduler(moveAct_); }

    Rect getVisibleRect() const { return grid_->getVisibleRect(); }
    /// Pixels per frame.
    void setOffset(Vec2 offset) { offset_ = offset; }
    Vec2 getOffset() const { return offset_; }
    AbstractGroundGrid& getGround() const { return *grid_; }

private:
    void advance();

    Handle<AbstractGroundGrid> grid_;
    Vec2 offset_;
    ActionId moveAct_{};
};

}  // namespace morvask
