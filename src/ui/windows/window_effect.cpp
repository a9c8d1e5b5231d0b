/*
 * Sets the parts of a window in motion and calls back once when the time is up. Opening first puts
 * the parts out of place, small or clear, and runs them back; closing starts from where they are.
 * Both hand a list of motions to one player, and since each motion lasts `kSeconds`, a single
 * delay stands for the end of them all.
 */
#include "ui/windows/window_effect.h"

namespace morvask::WindowEffTemplate {

namespace {

constexpr double kSmallScale = 0.5;

struct Motion {
    Handle<Node> part;
    Action action;
};

/// The end is counted on a node of its own: a screen may replace a part, or stop its actions, meanwhile.
void play(const std::vector<Motion>& motions, Callback<> onComplete) {
    // Without a part there is no parent to hold the counting node, so the callback runs at once,
    // before this returns.
    if (motions.empty()) return onComplete();
    for (const Motion& motion : motions) motion.part->runAction(motion.action);
    motions.front().part->getParent()->addOwn<Node>()->runAction(
        act::delay(kSeconds).then(std::move(onComplete)).then(act::removeSelf()));
}

Motion slideIn(const Handle<Node>& border, double direction) {
    // A top border 80 high, with direction 1, is put 80 higher and then moves down by 80 to its
    // old place.
    const Vec2 away{0, direction * border->getHeight()};
    border->setPosition(border->getPosition() + away);
    return {border, act::moveBy(kSeconds, -away)};
}

Motion slideOut(const Handle<Node>& border, double direction) {
    return {border, act::moveBy(kSeconds, {0, direction * border->getHeight()})};
}

}  // namespace

void playOpenEffect(const WindowParts& parts, Callback<> onComplete) {
    std::vector<Motion> motions;
    if (parts.topBorder) motions.push_back(slideIn(parts.topBorder, 1));
    if (parts.bottomBorder) motions.push_back(slideIn(parts.bottomBorder, -1));
    if (const auto& container = parts.container) {
        // Read before the scale is changed below, so a container that stood at 0.8 grows from 0.5
        // back to 0.8 and not to 1.
        const Action grow = act::scaleTo(kSeconds, container->getScaleX(), container->getScaleY());
        container->reanchor(anchor::kCentre);
        container->setScale(kSmallScale);
        container->setOpacity(0);
        motions.push_back({container, act::spawn({grow, act::fadeIn(kSeconds)})});
    }
    if (parts.back) {
        parts.back->setOpacity(0);
        motions.push_back({parts.back, act::fadeIn(kSeconds)});
    }
    play(motions, std::move(onComplete));
}

void playColseEffect(const WindowParts& parts, Callback<> onComplete) {
    std::vector<Motion> motions;
    if (parts.topBorder) motions.push_back(slideOut(parts.topBorder, 1));
    if (parts.bottomBorder) motions.push_back(slideOut(parts.bottomBorder, -1));
    if (parts.container) {
        // The container shrinks towards its middle, as it grew from there on opening.
        parts.container->reanchor(anchor::kCentre);
        motions.push_back({parts.container, act::spawn({act::scaleTo(kSeconds, kSmallScale), act::fadeOut(kSeconds)})});
    }
    if (parts.back) motions.push_back({parts.back, act::fadeOut(kSeconds)});
    play(motions, std::move(onComplete));
}

}  // namespace morvask::WindowEffTemplate
