#pragma once

#include <optional>

#include "base/time_utils.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace morvask {

/// An invisible layer that waits for the hidden gesture: a long press, then four swipes in the directions of the
/// deployment settings. That enables the log recorder and shows its icon. It swallows every touch that reaches it.
class LogRecordUnlocker : public Node, public TouchTarget {
public:
    LogRecordUnlocker() { setContentSize({480, 320}); }

private:
    TouchClaim touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void swiped(Vec2 distance);

    Millis touchStart_ = 0;
    /// Absent until the long press.
    std::optional<size_t> nextSwipe_;
};

}  // namespace morvask
