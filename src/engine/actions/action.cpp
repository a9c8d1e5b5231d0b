#include "engine/actions/action.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/actions/action_runner.h"
#include "engine/scene/node.h"

namespace morvask {

using Playback = Action::Playback;
using Leftover = std::optional<double>;

Action::Action(Starter starter) : starter_{std::make_shared<const Starter>(std::move(starter))} {}

Action Action::then(Action next) const {
    return act::sequence({*this, std::move(next)});
}

Action Action::then(Callback<> callback) const {
    return then(act::call(std::move(callback)));
}

Action Action::startingAt(double seconds) const {
    return Action{[action = *this, seconds](const RunningAction& run) -> Playback {
        return [playback = action.start(run), ahead = seconds](double step) mutable {
            return playback(step + std::exchange(ahead, 0));
        };
    }};
}

namespace act {

namespace {

/// Sixty steps of a sixtieth must make a second.
constexpr double kTolerance = 1e-6;

Action instant(std::function<void(Node&)> effect) {
    return Action{[effect = std::move(effect)](const RunningAction& run) -> Playback {
        return [effect, &run](double step) -> Leftover {
            guarded([&] { effect(run.node); });
            return step;
        };
    }};
}

Progress shift(Node& node, Vec2 distance) {
    return [&node, distance, from = node.getPosition(), last = node.getPosition()](double share) mutable {
        from += node.getPosition() - last;
        last = from + distance * share;
        node.setPosition(last);
    };
}

Progress turn(Node& node, double degrees) {
    return [&node, degrees, from = node.getRotation()](double share) { node.setRotation(from + degrees * share); };
}

std::uint8_t blend(int from, int to, double share) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
}

Action rounds(Action round, std::optional<int> times) {
    return Action{[round = std::move(round), times](const RunningAction& run) -> Playback {
        return [round, left = times, &run, current = Playback{}, carried = 0.0](double step) mutable -> Leftover {
            if (left && *left <= 0) return step;
            if (!current) current = round.start(run);
            const Leftover leftover = current(step + std::exchange(carried, 0));
            if (!leftover) return std::nullopt;
            if (left && --*left == 0) return std::min(*leftover, step);
            current = nullptr;
            carried = std::min(*leftover, step);
            return std::nullopt;
        };
    }};
}

}  // namespace

Action tween(double seconds, std::function<Progress(Node&)> prepare, Ease ease) {
    return Action{[seconds, prepare = std::move(prepare), ease](const RunningAction& run) -> Playback {
        return [seconds, ease, apply = prepare(run.node), elapsed = 0.0](double step) mutable -> Leftover {
            elapsed += step;
            const bool ended = elapsed + kTolerance >= seconds;
            apply(ended ? 1 : eased(ease, elapsed / seconds));
            return ended ? Leftover{std::max(0.0, elapsed - std::max(0.0, seconds))} : std::nullopt;
        };
    }};
}

Action progress(double seconds, Callback<double> apply, Ease ease) {
    return tween(
        seconds, [apply = std::move(apply)](Node&) -> Progress { return apply; }, ease);
}

Action moveTo(double seconds, Vec2 position, Ease ease) {
    return tween(
        seconds, [position](Node& node) { return shift(node, position - node.getPosition()); }, ease);
}

Action moveBy(double seconds, Vec2 distance, Ease ease) {
    return tween(
        seconds, [distance](Node& node) { return shift(node, distance); }, ease);
}

Action scaleTo(double seconds, double scale, Ease ease) {
    return scaleTo(seconds, scale, scale, ease);
}

Action scaleTo(double seconds, double x, double y, Ease ease) {
    const auto prepare = [x, y](Node& node) -> Progress {
        return [&node, x, y, fromX = node.getScaleX(), fromY = node.getScaleY()](double share) {
            node.setScale(std::lerp(fromX, x, share), std::lerp(fromY, y, share));
        };
    };
    return tween(seconds, prepare, ease);
}

Action rotateBy(double seconds, double degrees, Ease ease) {
    return tween(
        seconds, [degrees](Node& node) { return turn(node, degrees); }, ease);
}

Action fadeTo(double seconds, int opacity) {
    return tween(seconds, [opacity](Node& node) -> Progress {
        return
            [&node, opacity, from = node.getOpacity()](double share) { node.setOpacity(blend(from, opacity, share)); };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return tween(seconds, [color](Node& node) -> Progress {
        return [&node, color, from = node.getColor()](double share) {
            node.setColor(
                {blend(from.r, color.r, share), blend(from.g, color.g, share), blend(from.b, color.b, share)});
        };
    });
}

Action blink(double seconds, int times) {
    return tween(seconds, [times](Node& node) -> Progress {
        return [&node, times, wasVisible = node.isVisible()](double share) {
            node.setVisible(share == 1 ? wasVisible : std::fmod(share * times, 1) > 0.5);
        };
    });
}

Action delay(double seconds) {
    return tween(seconds, [](Node&) -> Progress { return [](double) {}; });
}

Action call(Callback<> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return Action{[shared](const RunningAction& run) -> Playback {
        return [shared, &run, next = shared->begin(), current = Playback{}](double step) mutable -> Leftover {
            while (current || next != shared->end()) {
                if (run.stopped) return std::nullopt;
                if (!current) current = next++->start(run);
                const Leftover leftover = current(step);
                if (!leftover) return std::nullopt;
                step = *leftover;
                current = nullptr;
            }
            return step;
        };
    }};
}

Action spawn(std::vector<Action> parts) {
    return Action{[parts = std::move(parts)](const RunningAction& run) -> Playback {
        std::vector<Playback> playing;
        for (const Action& part : parts) playing.push_back(part.start(run));
        return [&run, playing = std::move(playing)](double step) mutable -> Leftover {
            double unused = step;
            for (Playback& part : playing) {
                if (run.stopped) return std::nullopt;
                if (const Leftover leftover = part(step)) {
                    unused = std::min(unused, *leftover);
                    part = nullptr;
                }
            }
            std::erase(playing, nullptr);
            return playing.empty() ? Leftover{unused} : std::nullopt;
        };
    }};
}

Action repeat(Action round, int times) {
    return rounds(std::move(round), times);
}

Action forever(Action round) {
    return rounds(std::move(round), std::nullopt);
}

}  // namespace act

}  // namespace morvask
