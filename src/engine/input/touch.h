#pragma once

#include <span>

#include "base/geometry.h"

namespace morvask {

class Node;

/// One finger, or the mouse. Points are design pixels on the screen.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// What a node answers to a finger that goes down.
enum class TouchClaim {
    /// Not mine.
    Pass,
    /// Tell me the rest, and offer it to the nodes behind me too.
    Share,
    /// Mine alone.
    Swallow,
};

/// A node that also derives from this is offered every new touch, front to back, wherever the touch lies. Nodes that
/// are hidden or under a hidden, clipping or disabled ancestor are left out; transparent ones are not. A node that
/// has left the scene hears no more of the touches it claimed.
class TouchTarget {
public:
    virtual TouchClaim touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}

    /// A descendant swallowed a new touch. True to hear its rest as well, after the descendant.
    virtual bool descendantTouched(Node& /*descendant*/) { return false; }

    /// The mouse wheel turned at `point`, away from the user for positive notches. True ends the offer.
    virtual bool wheelTurned(Vec2 /*point*/, double /*notches*/) { return false; }

protected:
    virtual ~TouchTarget() = default;
};

/// A node that also derives from this gets, in batches, the touches that no TouchTarget swallowed. The moves of a
/// frame come as one batch that includes the resting fingers. An unclaimed turn of the wheel comes as a small pinch.
class GestureTarget {
public:
    virtual void touchesBegan(std::span<const Touch> touches) = 0;
    virtual void touchesMoved(std::span<const Touch> touches) = 0;
    virtual void touchesEnded(std::span<const Touch> touches) = 0;
    virtual void touchesCancelled(std::span<const Touch> touches) = 0;

protected:
    virtual ~GestureTarget() = default;
};

}  // namespace morvask
