#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace morvask {

/// Plays a sparkle wherever a finger goes down, moves or lets go, and takes no touch from the screen beneath.
class TouchEffLayer : public Node, public TouchTarget {
public:
    TouchEffLayer();

    void playTouchEff(Vec2 screenPoint);

private:
    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { playTouchEff(touch.location); }
    void touchEnded(const Touch& touch) override { playTouchEff(touch.location); }
};

}  // namespace morvask
