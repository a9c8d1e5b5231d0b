/*
 * Moves the grid node and its visible rectangle in step, once per scheduled call of advance.
 */
#include "ui/ground/abstract_ground_player.h"

namespace morvask {

void AbstractGroundPlayer::play(std::optional<Rect> visibleRect) {
    updateView(visibleRect.value_or(getVisibleRect()));
    // Ends an earlier run, so that repeated calls do not add up their speeds.
    stop();
    moveAct_ = interval({this, &AbstractGroundPlayer::advance}, 0);
}

void AbstractGroundPlayer::advance() {
    const Rect view = getVisibleRect();
    // The view moves against the node, which keeps it in place on the screen.
    updateView({view.origin() - offset_, view.size()});
    grid_->setPosition(grid_->getPosition() + offset_);
}

}  // namespace morvask
