#pragma once

#include <string>

#include "engine/input/touch.h"
#include "engine/nodes/sprite.h"
#include "protocol/world/map_cell.h"

namespace morvask {

/// Takes the taps on the grid that it lies on, one at a time, and leaves the scrolling alone. A tap on a city or a
/// resource point opens its pop-up; one on an empty cell offers to move the player's city there.
class MapGridLogicHandler : public Node, public TouchTarget {
    void init() override;
    void onExit() override;
    TouchClaim touchBegan(const Touch&) override { return TouchClaim::Share; }
    void touchEnded(const Touch& touch) override;

    void handleTouchEvent(MapCell cell);
    void openCell(MapCell cell);
    void moveCity(MapCell cell);
    /// The tap has been handled when the question closes.
    void ask(const std::string& question, Callback<> confirm);
    void finishTap() { isProcessing_ = false; }

    Handle<Sprite> uiNodeTouchEff_;
    bool isProcessing_ = false;
};

}  // namespace morvask
