#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/action.h"

namespace morvask {

struct Animation;

namespace act::kinds {

struct Recipe;
struct Slot;

/// What a tween changes: `prepare` takes its starting values from the node when its turn comes, and what `apply`
/// needs of the recipe; `apply` sets the share of the way.
using Prepare = void (*)(const Recipe& recipe, Slot& slot, Node& node);
using Apply = void (*)(Slot& slot, Node& node, double share);
using Effect = void (*)(const Recipe& recipe, Node& node);

enum class Kind : std::uint8_t { Tween, Instant, Sequence, Spawn, Rounds, Ahead, Custom };

/// The state of one part of an action at work. A run keeps one slot for every part of its action, parts after their
/// whole, all in one block made when it starts: replaying a round or the steps of a sequence reuses them. A part
/// copies what each call needs into its slot when it begins, so that a frame reads the slots and the node alone.
struct Slot {
    const Recipe* recipe = nullptr;
    Apply apply = nullptr;
    /// A tween's length and the seconds it has played; the seconds that a round or a start part-way still owes the
    /// next call.
    double seconds = 0;
    double elapsed = 0;
    /// A sequence's next step, the rounds left, the parts of a spawn still playing, the frame an animation shows.
    std::int64_t count = 0;
    /// The frame that an animation set last.
    const void* shown = nullptr;
    /// An animation's frames, a blink's times, the opacity of a fade; 1 for rounds that are counted.
    std::int32_t total = 0;
    /// Where the slots of a sequence's step at work start, after the sequence's own: kept so that a frame of a step
    /// does not read the recipe.
    std::uint32_t stepSlot = 0;
    Kind kind = Kind::Tween;
    Ease ease = Ease::Linear;
    /// A sequence's step or a round has begun and not ended.
    bool playing = false;
    /// Set by a spawn on a part that has ended.
    bool ended = false;
    bool wasVisible = false;
    /// A tween's starting values and where it goes.
    Color color;
    Color tint;
    Vec2 from;
    Vec2 last;
    Vec2 way;
    /// Only for a tween that the caller prepares and for an action that starts the caller's own playback.
    act::Progress progress;
    Action::Playback playback;
};

/// What an action does, fixed when it is made. Each kind reads the fields that it names.
struct Recipe {
    Kind kind = Kind::Tween;
    Ease ease = Ease::Linear;
    /// Slots of the action with its parts.
    std::uint32_t slots = 1;
    /// A tween's length, or the seconds that a start part-way skips.
    double seconds = 0;
    Apply apply = nullptr;
    Prepare prepare = nullptr;
    Effect effect = nullptr;
    /// A move's distance or place, a scale, the degrees of a turn.
    Vec2 to;
    /// An opacity, blinks, rounds (none for ever), an animation's frames.
    std::optional<int> count;
    Color color;

    /// The parts of a sequence, spawn, repetition or start part-way, and where each one's slots begin after this one's.
    std::vector<Action> parts;
    std::vector<std::uint32_t> offsets;

    Callback<> callback;
    Callback<double> share;
    std::function<Progress(Node&)> prepareProgress;
    std::shared_ptr<const Animation> animation;
    Action::Starter starter;
};

/// Makes the slots of a run of `recipe` ready for its first call.
void begin(const Recipe& recipe, Slot* slots, const RunningAction& run);
/// Plays the begun run on by some seconds; once it has ended it gives the seconds it did not need.
std::optional<double> play(Slot* slots, const RunningAction& run, double seconds);

/// A tween of this kind.
Action tween(double seconds, Ease ease, Prepare prepare, Apply apply, Recipe recipe = {});

}  // namespace act::kinds

}  // namespace morvask
