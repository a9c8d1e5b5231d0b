/*
 * Runs a shake as two timers, one that jumps in every frame and one that ends it.
 */
#include "screens/battle/shaking_node.h"

#include "base/random.h"

namespace morvask {

void ShakingNode::shock(double keepSec, int strength) {
    // The old end must go first, or it would cut the longer shake short.
    clearScheduler(end_);
    end_ = timeout({this, &ShakingNode::calmDown}, keepSec);
    // The running jump keeps the strength it captured.
    if (isShocking()) return;
    const auto jump = [this, strength] {
        setPosition(initPosition_ + Vec2{random(-strength, strength), random(-strength, strength)});
    };
    trembling_ = interval({this, jump}, 0);
}

void ShakingNode::calmDown() {
    clearScheduler(trembling_);
    setPosition(initPosition_);
}

}  // namespace morvask
