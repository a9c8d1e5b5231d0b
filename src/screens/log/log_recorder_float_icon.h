#pragma once

#include "engine/input/touch.h"
#include "engine/nodes/color_layer.h"

namespace morvask {

/// A small square above everything else. It can be dragged, and a tap opens or closes the log viewer.
class LogRecorderFloatIcon : public ColorLayer, public TouchTarget {
public:
    LogRecorderFloatIcon();

private:
    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void toggleLooker();

    Handle<Node> logLooker_;
    /// Where the square was grabbed.
    Vec2 offset_;
    bool isDragged_ = false;
};

namespace LogIcon {

/// Once the recorder is enabled, puts the icon at the top centre of the running scene. Every scene calls it on
/// entering.
void show();

}  // namespace LogIcon
}  // namespace morvask
