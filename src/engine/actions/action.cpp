#include "engine/actions/action.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/actions/action_kinds.h"
#include "engine/actions/action_runner.h"
#include "engine/scene/node.h"

namespace morvask {

using Leftover = std::optional<double>;

namespace act::kinds {

namespace {

/// Sixty steps of a sixtieth must make a second.
constexpr double kTolerance = 1e-6;

std::shared_ptr<const Recipe> made(Recipe recipe) {
    return std::make_shared<const Recipe>(std::move(recipe));
}

/// An action of parts, its slots laid out after its own.
Action composed(Kind kind, std::vector<Action> parts, Recipe recipe = {}) {
    recipe.kind = kind;
    recipe.slots = 1;
    for (const Action& part : parts) {
        recipe.offsets.push_back(recipe.slots);
        recipe.slots += part.recipe().slots;
    }
    recipe.parts = std::move(parts);
    return Action{made(std::move(recipe))};
}

Action instant(Effect effect, Callback<> callback = {}) {
    Recipe recipe;
    recipe.kind = Kind::Instant;
    recipe.effect = effect;
    recipe.callback = std::move(callback);
    return Action{made(std::move(recipe))};
}

std::uint8_t blend(int from, int to, double share) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
}

void shift(Slot& slot, Node& node, double share) {
    slot.from += node.getPosition() - slot.last;
    slot.last = slot.from + slot.way * share;
    node.setPosition(slot.last);
}

void nothing(const Recipe&, Slot&, Node&) {}

void rest(Slot&, Node&, double) {}

Leftover playTween(Slot& slot, Node& node, double step) {
    slot.elapsed += step;
    const bool ended = slot.elapsed + kTolerance >= slot.seconds;
    slot.apply(slot, node, ended ? 1 : eased(slot.ease, slot.elapsed / slot.seconds));
    return ended ? Leftover{std::max(0.0, slot.elapsed - std::max(0.0, slot.seconds))} : std::nullopt;
}

Leftover playSequence(Slot* slots, const RunningAction& run, double step) {
    Slot& self = slots[0];
    while (self.playing || self.count < std::ssize(self.recipe->parts)) {
        if (run.stopped) return std::nullopt;
        if (!self.playing) {
            const Recipe& recipe = *self.recipe;
            const auto index = static_cast<std::size_t>(self.count++);
            self.stepSlot = recipe.offsets[index];
            begin(recipe.parts[index].recipe(), slots + self.stepSlot, run);
            self.playing = true;
        }
        const Leftover leftover = play(slots + self.stepSlot, run, step);
        if (!leftover) return std::nullopt;
        step = *leftover;
        self.playing = false;
    }
    return step;
}

Leftover playSpawn(Slot* slots, const RunningAction& run, double step) {
    Slot& self = slots[0];
    const Recipe& recipe = *self.recipe;
    double unused = step;
    for (std::size_t i = 0; i < recipe.parts.size(); ++i) {
        Slot* partSlots = slots + recipe.offsets[i];
        if (partSlots->ended) continue;
        if (run.stopped) return std::nullopt;
        if (const Leftover leftover = play(partSlots, run, step)) {
            unused = std::min(unused, *leftover);
            partSlots->ended = true;
            --self.count;
        }
    }
    return self.count == 0 ? Leftover{unused} : std::nullopt;
}

Leftover playRounds(Slot* slots, const RunningAction& run, double step) {
    Slot& self = slots[0];
    const bool counted = self.total != 0;
    if (counted && self.count <= 0) return step;
    if (!self.playing) {
        begin(self.recipe->parts.front().recipe(), slots + 1, run);
        self.playing = true;
    }
    const Leftover leftover = play(slots + 1, run, step + std::exchange(self.elapsed, 0));
    if (!leftover) return std::nullopt;
    self.playing = false;
    if (counted && --self.count == 0) return std::min(*leftover, step);
    self.elapsed = std::min(*leftover, step);
    return std::nullopt;
}

}  // namespace

Action tween(double seconds, Ease ease, Prepare prepare, Apply apply, Recipe recipe) {
    recipe.kind = Kind::Tween;
    recipe.seconds = seconds;
    recipe.ease = ease;
    recipe.prepare = prepare;
    recipe.apply = apply;
    return Action{made(std::move(recipe))};
}

void begin(const Recipe& recipe, Slot* slots, const RunningAction& run) {
    Slot& self = slots[0];
    self.recipe = &recipe;
    self.kind = recipe.kind;
    switch (recipe.kind) {
        case Kind::Tween:
            self.apply = recipe.apply;
            self.seconds = recipe.seconds;
            self.ease = recipe.ease;
            self.elapsed = 0;
            recipe.prepare(recipe, self, run.node);
            break;
        case Kind::Instant: break;
        case Kind::Sequence:
            self.count = 0;
            self.playing = false;
            break;
        case Kind::Spawn:
            // Every part takes its starting values before any of them plays.
            for (std::size_t i = 0; i < recipe.parts.size(); ++i) {
                Slot* partSlots = slots + recipe.offsets[i];
                begin(recipe.parts[i].recipe(), partSlots, run);
                partSlots->ended = false;
            }
            self.count = std::ssize(recipe.parts);
            break;
        case Kind::Rounds:
            self.count = recipe.count.value_or(0);
            self.total = recipe.count.has_value() ? 1 : 0;
            self.elapsed = 0;
            self.playing = false;
            break;
        case Kind::Ahead:
            begin(recipe.parts.front().recipe(), slots + 1, run);
            self.elapsed = recipe.seconds;
            break;
        case Kind::Custom: self.playback = recipe.starter(run); break;
    }
}

Leftover play(Slot* slots, const RunningAction& run, double seconds) {
    Slot& self = slots[0];
    switch (self.kind) {
        case Kind::Tween: return playTween(self, run.node, seconds);
        case Kind::Instant: guarded([&] { self.recipe->effect(*self.recipe, run.node); }); return seconds;
        case Kind::Sequence: return playSequence(slots, run, seconds);
        case Kind::Spawn: return playSpawn(slots, run, seconds);
        case Kind::Rounds: return playRounds(slots, run, seconds);
        case Kind::Ahead: return play(slots + 1, run, seconds + std::exchange(self.elapsed, 0));
        case Kind::Custom: return slots[0].playback(seconds);
    }
    return seconds;
}

}  // namespace act::kinds

using act::kinds::Recipe;
using act::kinds::Slot;

Action::Action(Starter starter) {
    Recipe recipe;
    recipe.kind = act::kinds::Kind::Custom;
    recipe.starter = std::move(starter);
    recipe_ = std::make_shared<const Recipe>(std::move(recipe));
}

Action Action::then(Action next) const {
    return act::sequence({*this, std::move(next)});
}

Action Action::then(Callback<> callback) const {
    return then(act::call(std::move(callback)));
}

Action Action::startingAt(double seconds) const {
    Recipe recipe;
    recipe.seconds = seconds;
    return act::kinds::composed(act::kinds::Kind::Ahead, {*this}, std::move(recipe));
}

Action::Playback Action::start(const RunningAction& run) const {
    std::vector<Slot> slots(recipe_->slots);
    act::kinds::begin(*recipe_, slots.data(), run);
    // The slots point into the recipe, which the playback keeps.
    return [recipe = recipe_, slots = std::move(slots), &run](double seconds) mutable {
        return act::kinds::play(slots.data(), run, seconds);
    };
}

namespace act {

using kinds::Recipe;
using kinds::Slot;

Action tween(double seconds, std::function<Progress(Node&)> prepare, Ease ease) {
    Recipe recipe;
    recipe.prepareProgress = std::move(prepare);
    const auto begin = [](const Recipe& recipe, Slot& slot, Node& node) {
        slot.progress = recipe.prepareProgress(node);
    };
    const auto apply = [](Slot& slot, Node&, double share) { slot.progress(share); };
    return kinds::tween(seconds, ease, begin, apply, std::move(recipe));
}

Action progress(double seconds, Callback<double> apply, Ease ease) {
    Recipe recipe;
    recipe.share = std::move(apply);
    const auto tell = [](Slot& slot, Node&, double share) { slot.recipe->share(share); };
    return kinds::tween(seconds, ease, kinds::nothing, tell, std::move(recipe));
}

namespace {

Action move(double seconds, Vec2 to, Ease ease, kinds::Prepare prepare) {
    Recipe recipe;
    recipe.to = to;
    return kinds::tween(seconds, ease, prepare, kinds::shift, std::move(recipe));
}

}  // namespace

Action moveTo(double seconds, Vec2 position, Ease ease) {
    return move(seconds, position, ease, [](const Recipe& recipe, Slot& slot, Node& node) {
        slot.from = slot.last = node.getPosition();
        slot.way = recipe.to - node.getPosition();
    });
}

Action moveBy(double seconds, Vec2 distance, Ease ease) {
    return move(seconds, distance, ease, [](const Recipe& recipe, Slot& slot, Node& node) {
        slot.from = slot.last = node.getPosition();
        slot.way = recipe.to;
    });
}

Action scaleTo(double seconds, double scale, Ease ease) {
    return scaleTo(seconds, scale, scale, ease);
}

Action scaleTo(double seconds, double x, double y, Ease ease) {
    Recipe recipe;
    recipe.to = {x, y};
    const auto begin = [](const Recipe& recipe, Slot& slot, Node& node) {
        slot.from = {node.getScaleX(), node.getScaleY()};
        slot.way = recipe.to;
    };
    const auto apply = [](Slot& slot, Node& node, double share) {
        node.setScale(std::lerp(slot.from.x, slot.way.x, share), std::lerp(slot.from.y, slot.way.y, share));
    };
    return kinds::tween(seconds, ease, begin, apply, std::move(recipe));
}

Action rotateBy(double seconds, double degrees, Ease ease) {
    Recipe recipe;
    recipe.to = {degrees, 0};
    const auto begin = [](const Recipe& recipe, Slot& slot, Node& node) {
        slot.from.x = node.getRotation();
        slot.way.x = recipe.to.x;
    };
    const auto apply = [](Slot& slot, Node& node, double share) { node.setRotation(slot.from.x + slot.way.x * share); };
    return kinds::tween(seconds, ease, begin, apply, std::move(recipe));
}

Action fadeTo(double seconds, int opacity) {
    Recipe recipe;
    recipe.count = opacity;
    const auto begin = [](const Recipe& recipe, Slot& slot, Node& node) {
        slot.count = node.getOpacity();
        slot.total = *recipe.count;
    };
    const auto apply = [](Slot& slot, Node& node, double share) {
        node.setOpacity(kinds::blend(static_cast<int>(slot.count), slot.total, share));
    };
    return kinds::tween(seconds, Ease::Linear, begin, apply, std::move(recipe));
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    Recipe recipe;
    recipe.color = color;
    const auto begin = [](const Recipe& recipe, Slot& slot, Node& node) {
        slot.color = node.getColor();
        slot.tint = recipe.color;
    };
    const auto apply = [](Slot& slot, Node& node, double share) {
        const Color from = slot.color;
        const Color to = slot.tint;
        node.setColor(
            {kinds::blend(from.r, to.r, share), kinds::blend(from.g, to.g, share), kinds::blend(from.b, to.b, share)});
    };
    return kinds::tween(seconds, Ease::Linear, begin, apply, std::move(recipe));
}

Action blink(double seconds, int times) {
    Recipe recipe;
    recipe.count = times;
    const auto begin = [](const Recipe& recipe, Slot& slot, Node& node) {
        slot.wasVisible = node.isVisible();
        slot.total = *recipe.count;
    };
    const auto apply = [](Slot& slot, Node& node, double share) {
        node.setVisible(share == 1 ? slot.wasVisible : std::fmod(share * slot.total, 1) > 0.5);
    };
    return kinds::tween(seconds, Ease::Linear, begin, apply, std::move(recipe));
}

Action delay(double seconds) {
    return kinds::tween(seconds, Ease::Linear, kinds::nothing, kinds::rest);
}

Action call(Callback<> callback) {
    return kinds::instant([](const Recipe& recipe, Node&) { recipe.callback(); }, std::move(callback));
}

Action show() {
    return kinds::instant([](const Recipe&, Node& node) { node.setVisible(true); });
}

Action hide() {
    return kinds::instant([](const Recipe&, Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return kinds::instant([](const Recipe&, Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return kinds::composed(kinds::Kind::Sequence, std::move(steps));
}

Action spawn(std::vector<Action> parts) {
    return kinds::composed(kinds::Kind::Spawn, std::move(parts));
}

Action repeat(Action round, int times) {
    Recipe recipe;
    recipe.count = times;
    return kinds::composed(kinds::Kind::Rounds, {std::move(round)}, std::move(recipe));
}

Action forever(Action round) {
    return kinds::composed(kinds::Kind::Rounds, {std::move(round)});
}

}  // namespace act

}  // namespace morvask
