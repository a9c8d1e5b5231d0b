/*
 * Finds the nodes under a finger and carries its touch to them from press to release. The press
 * settles who hears the finger: touch targets are asked front to back until one swallows it, and
 * gesture targets get it only if none does. Moves are merely noted until `flushMoves`, which
 * `press` and `release` also call, so that pending moves arrive before the change. Handlers may
 * call back into the dispatcher or alter the scene, so messages go out from lists that such calls
 * cannot touch, and `tell` skips nodes that have left.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "engine/input/front_widget.h"
#include "engine/scene/director.h"
#include "engine/widgets/widget.h"

namespace morvask {

namespace touch_dispatch {

/// A node that a finger reached, with the side of it that hears touches, found once when the finger went down.
template <class Target>
struct Reached {
    Handle<Node> node;
    // Another side of the same object as `node`, so it may be used only after `node` has been
    // checked, as `tell` does.
    Target* target = nullptr;

    bool operator==(const Reached& other) const { return node == other.node; }
};

template <class Target>
using Nodes = std::vector<Reached<Target>>;

}  // namespace touch_dispatch

namespace {

using touch_dispatch::Nodes;
using touch_dispatch::Reached;

/// The two fingers that stand in for the wheel: how far from the pointer they start, and how far they move.
constexpr double kPinchReach = 60;
constexpr double kPinchStep = 10;
// The second finger gets -3; both stay clear of the mouse's -1 and of real fingers, which are not
// negative.
constexpr int kFirstPinchId = -2;

// Children must be sorted by rising z order. Those from 0 up lie in front of their parent and the
// negative ones behind it: children at -1, 0 and 2 give 2, 0, the node, -1. A node that is hidden
// or refuses the point takes its whole subtree with it.
template <class Target>
void collectFrontToBack(Node& node, Vec2 point, Nodes<Target>& found) {
    if (!node.isVisible() || !node.admitsTouchAt(point)) return;
    auto child = node.getChildren().rbegin();
    const auto end = node.getChildren().rend();
    for (; child != end && (*child)->getLocalZOrder() >= 0; ++child) collectFrontToBack<Target>(**child, point, found);
    if (auto* target = dynamic_cast<Target*>(&node)) found.push_back({&node, target});
    for (; child != end; ++child) collectFrontToBack<Target>(**child, point, found);
}

// The list is complete before any handler runs, so a handler that changes the tree does not
// disturb the walk. Empty when no scene is running.
template <class Target>
Nodes<Target> targetsAt(Vec2 point) {
    Nodes<Target> found;
    if (Scene* scene = Director::get().getRunningScene()) collectFrontToBack<Target>(*scene, point, found);
    return found;
}

/// Calls the node unless an earlier handler has taken it off the scene.
template <class Target, class F>
void tell(const Reached<Target>& reached, F message) {
    if (reached.node && reached.node->isRunning()) guarded([&] { message(*reached.target); });
}

// Goes from the parent upwards and appends after the node that swallowed, so ancestors hear the
// rest of the touch after it.
void addInterestedAncestors(Node& touched, Nodes<TouchTarget>& claimants) {
    for (Node* ancestor = touched.getParent(); ancestor; ancestor = ancestor->getParent()) {
        auto* target = dynamic_cast<TouchTarget*>(ancestor);
        if (target && target->descendantTouched(touched)) claimants.push_back({ancestor, target});
    }
}

// Plays a whole gesture within one call, without entering `fingers_`. The fingers begin 120 apart;
// a step of 10 ends them 140 apart, a step of -10 ends them 100 apart.
void pinch(GestureTarget& target, Vec2 centre, double step) {
    std::array<Touch, 2> fingers;
    const auto spread = [&](double reach) {
        for (int i = 0; i < 2; ++i) {
            const Vec2 side{i == 0 ? -1 : 1, 0};
            const Vec2 start = centre + side * kPinchReach;
            fingers[i] = {kFirstPinchId - i, centre + side * reach, start, start};
        }
    };
    spread(kPinchReach);
    target.touchesBegan(fingers);
    spread(kPinchReach + step);
    target.touchesMoved(fingers);
    target.touchesEnded(fingers);
}

}  // namespace

struct TouchDispatcher::Finger {
    Touch touch;
    // The last reported place, while `touch.location` is the last delivered one; a difference
    // between them is a move still to be flushed.
    Vec2 latest;
    Nodes<TouchTarget> claimants;
    Nodes<GestureTarget> gestureTargets;
    // Set only when a node swallowed the touch.
    Handle<Node> holder;
};

/// What a flush of the moves works on.
struct TouchDispatcher::Moves {
    std::vector<Finger> fingers;
    Nodes<GestureTarget> stirred;
    std::vector<Touch> batch;
};

TouchDispatcher::TouchDispatcher() : moves_{std::make_unique<Moves>()} {}

TouchDispatcher::~TouchDispatcher() = default;

std::vector<TouchDispatcher::Finger>::iterator TouchDispatcher::find(int id) {
    return std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.touch.id; });
}

void TouchDispatcher::press(int id, Vec2 point) {
    // An id still down, its release having been lost, is cancelled first, which keeps ids unique
    // in `fingers_`.
    finish(id, true);
    flushMoves();
    // Comes before the nodes hear of the press, so a field that takes the focus in `touchBegan`
    // keeps it.
    Director::get().keyboard().touchBeganAt(point);

    Finger finger{{id, point, point, point}, point};
    TouchClaim claim = TouchClaim::Pass;
    for (const auto& reached : targetsAt<TouchTarget>(point)) {
        // `tell` may skip a node that has gone; without the reset, that node would inherit the
        // Share of the one before.
        claim = TouchClaim::Pass;
        tell(reached, [&](TouchTarget& target) { claim = target.touchBegan(finger.touch); });
        if (claim != TouchClaim::Pass) finger.claimants.push_back(reached);
        if (claim == TouchClaim::Swallow) {
            finger.holder = reached.node;
            addInterestedAncestors(*reached.node, finger.claimants);
            break;
        }
    }
    // The scene is searched anew, as the touch handlers may have changed it.
    if (claim != TouchClaim::Swallow) finger.gestureTargets = targetsAt<GestureTarget>(point);
    for (const auto& reached : finger.gestureTargets) {
        tell(reached, [&](GestureTarget& target) { target.touchesBegan({&finger.touch, 1}); });
    }
    // Until here `holderOf` gives null for this finger, even inside `touchBegan`.
    fingers_.push_back(std::move(finger));
}

Handle<Node> TouchDispatcher::holderOf(int id) const {
    const auto finger = std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.touch.id; });
    return finger == fingers_.end() ? nullptr : finger->holder;
}

Handle<Node> frontWidgetAt(Vec2 point, const Node* passedOver) {
    const auto isPassedOver = [passedOver](const Node* node) {
        for (; passedOver && node; node = node->getParent()) {
            if (node == passedOver) return true;
        }
        return false;
    };
    for (const auto& reached : targetsAt<TouchTarget>(point)) {
        if (isPassedOver(reached.node.get())) continue;
        const auto* widget = dynamic_cast<const Widget*>(reached.node.get());
        // Being collected does not mean that the point lies on the node, since touch targets are
        // offered touches wherever they fall; hence the test of the widget's own area.
        if (widget && widget->isTouchEnabled() && widget->containsWorldPoint(point)) return reached.node;
    }
    return nullptr;
}

void TouchDispatcher::move(int id, Vec2 point) {
    if (const auto finger = find(id); finger != fingers_.end()) finger->latest = point;
}

void TouchDispatcher::flushMoves() {
    // Also true when no finger is down.
    if (std::ranges::all_of(fingers_, [](const Finger& finger) { return finger.latest == finger.touch.location; })) {
        return;
    }
    // All fingers advance before any handler runs, so a batch shows one moment. A resting finger
    // gets equal `previous` and `location`, which clears its last delta.
    for (Finger& finger : fingers_) finger.touch.previous = std::exchange(finger.touch.location, finger.latest);

    // The handlers may press, lift or cancel fingers, so the moves go out from a copy; a flush that a handler sets off
    // makes its own.
    Moves nested;
    Moves& moves = flushing_ ? nested : *moves_;
    // Only the outermost flush clears the flag; if a nested one did, a further flush could
    // overwrite `*moves_` while the outer loop still reads it.
    const bool outermost = !std::exchange(flushing_, true);
    moves.fingers = fingers_;
    moves.stirred.clear();
    for (const Finger& finger : moves.fingers) {
        if (finger.touch.delta() == Vec2{}) continue;
        for (const auto& reached : finger.claimants) {
            tell(reached, [&](TouchTarget& target) { target.touchMoved(finger.touch); });
        }
        for (const auto& reached : finger.gestureTargets) {
            // Listed once however many of its fingers moved: with one finger moving and one
            // resting on a node, it gets a single batch of both.
            if (std::ranges::count(moves.stirred, reached) == 0) moves.stirred.push_back(reached);
        }
    }
    for (const auto& reached : moves.stirred) {
        moves.batch.clear();
        for (const Finger& finger : moves.fingers) {
            if (std::ranges::count(finger.gestureTargets, reached) > 0) moves.batch.push_back(finger.touch);
        }
        // The batch is refilled for the next node, so the span holds only during the call.
        tell(reached, [&](GestureTarget& target) { target.touchesMoved(moves.batch); });
    }
    if (outermost) flushing_ = false;
}

void TouchDispatcher::release(int id, Vec2 point) {
    move(id, point);
    flushMoves();
    finish(id, false);
}

// Handlers may change `fingers_`, so the last finger is looked up afresh each time; `finish`
// removes it before telling anyone.
void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) finish(fingers_.back().touch.id, true);
}

void TouchDispatcher::finish(int id, bool cancelled) {
    const auto place = find(id);
    if (place == fingers_.end()) return;
    // Taken out before the handlers run, so a nested `cancelAll` cannot end this finger twice, and
    // a new press may reuse its id.
    const Finger finger = std::move(*place);
    fingers_.erase(place);
    if (!cancelled) {
        ++releases_;
        if (logsReleases) {
            logInfo("<Touch>: tap {} ends at {:.0f},{:.0f}", releases_, finger.touch.location.x,
                    finger.touch.location.y);
        }
    }

    for (const auto& reached : finger.claimants) {
        tell(reached, [&](TouchTarget& target) {
            cancelled ? target.touchCancelled(finger.touch) : target.touchEnded(finger.touch);
        });
    }
    for (const auto& reached : finger.gestureTargets) {
        tell(reached, [&](GestureTarget& target) {
            cancelled ? target.touchesCancelled({&finger.touch, 1}) : target.touchesEnded({&finger.touch, 1});
        });
    }
}

void TouchDispatcher::turnWheel(Vec2 point, double notches) {
    if (notches == 0 || !fingers_.empty()) return;
    bool taken = false;
    for (const auto& reached : targetsAt<TouchTarget>(point)) {
        tell(reached, [&](TouchTarget& target) { taken = target.wheelTurned(point, notches); });
        if (taken) return;
    }
    for (const auto& reached : targetsAt<GestureTarget>(point)) {
        // Only the direction counts: 3 notches give 10, and -1 gives -10.
        tell(reached, [&](GestureTarget& target) { pinch(target, point, std::copysign(kPinchStep, notches)); });
    }
}

}  // namespace morvask
