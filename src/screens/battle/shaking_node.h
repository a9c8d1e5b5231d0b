#pragma once

#include "engine/scene/node.h"

namespace morvask {

/// A node that can be made to tremble around its place.
class ShakingNode : public Node {
public:
    explicit ShakingNode(Vec2 initPosition = {}) : initPosition_{initPosition} { setPosition(initPosition); }

    /// Jumps up to `strength` pixels in every frame, and ends on its place. A call during a shake only moves its end.
    void shock(double keepSec, int strength);
    bool isShocking() const { return isActionRunning(trembling_); }
    Vec2 getInitPosition() const { return initPosition_; }

private:
    void calmDown();

    Vec2 initPosition_;
    ActionId trembling_{};
    ActionId end_{};
};

}  // namespace morvask
