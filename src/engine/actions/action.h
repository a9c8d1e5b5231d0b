#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/callback.h"
#include "base/geometry.h"
#include "engine/actions/easing.h"

namespace morvask {

class Node;
struct RunningAction;

namespace act::kinds {
struct Recipe;
}

/// Names one run of an action, or one node timer. The default names none.
enum class ActionId : std::uint64_t {};

/// A description of what a node does over time. It is a value: copy it, keep it, run it on many nodes.
///
///     node->runAction(act::spawn({act::moveBy(0.8, {0, 100}), act::fadeOut(0.8)}).then(act::removeSelf()));
class Action {
public:
    /// Advances one run by some seconds. Once it has ended it gives the seconds that it did not need.
    using Playback = std::function<std::optional<double>(double seconds)>;
    using Starter = std::function<Playback(const RunningAction&)>;

    explicit Action(Starter starter);
    explicit Action(std::shared_ptr<const act::kinds::Recipe> recipe) : recipe_{std::move(recipe)} {}

    Action then(Action next) const;
    Action then(Callback<> callback) const;
    /// The same action with its first seconds already played.
    Action startingAt(double seconds) const;

    /// A playback of its own, for a starter that hands its turn to another action.
    Playback start(const RunningAction& run) const;

    const act::kinds::Recipe& recipe() const { return *recipe_; }

private:
    std::shared_ptr<const act::kinds::Recipe> recipe_;
};

/// The actions. Durations are seconds. Each takes its starting values from the node when its turn comes.
namespace act {

/// Moves add up: two at once, or a move and `setPosition`, do not undo each other.
Action moveTo(double seconds, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(double seconds, Vec2 distance, Ease ease = Ease::Linear);
Action scaleTo(double seconds, double scale, Ease ease = Ease::Linear);
Action scaleTo(double seconds, double x, double y, Ease ease = Ease::Linear);
Action rotateBy(double seconds, double degrees, Ease ease = Ease::Linear);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
/// Hides and shows the node so many times, and leaves it as it was.
Action blink(double seconds, int times);
Action delay(double seconds);

Action call(Callback<> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// All at once; ends with the longest.
Action spawn(std::vector<Action> parts);
/// Both end at most one round in a frame.
Action repeat(Action round, int times);
Action forever(Action round);

/// Receives the share of the way, every frame; the last call is with exactly 1.
using Progress = std::function<void(double share)>;
/// Any other change over time. `prepare` runs when the action's turn comes.
Action tween(double seconds, std::function<Progress(Node&)> prepare, Ease ease = Ease::Linear);
/// The short form, for a change that needs nothing of the node.
Action progress(double seconds, Callback<double> apply, Ease ease = Ease::Linear);

}  // namespace act

}  // namespace morvask
