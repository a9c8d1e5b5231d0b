/*
 * Keeps the stack of scenes and runs the fixed order of work in a frame. Replacing, pushing and
 * popping alter only `stack_`; `step` later compares it with `shown_` and lets scenes exit and
 * enter. Until then `shown_` keeps the old scenes alive, so a scene may replace itself from its
 * own callback. Dropped scenes wait in `removed_` and are released last.
 */
#include "engine/scene/director.h"

#include <algorithm>

#include "base/log.h"
#include "base/scheduler.h"
#include "engine/render/renderer.h"

namespace morvask {

Director::Director(Size designSize) : designSize_{designSize} {}

Director::~Director() {
    clearScenes();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (stack_.empty()) return stack_.push_back(std::move(scene));
    stack_.back() = std::move(scene);
}

void Director::pushScene(std::shared_ptr<Scene> scene) {
    stack_.push_back(std::move(scene));
}

void Director::popScene() {
    // The last scene cannot be popped.
    if (stack_.size() > 1) stack_.pop_back();
}

void Director::clearScenes() {
    stack_.clear();
    while (!shown_.empty()) dropTop();
    actions_.advance(0);
    releaseRemoved();
}

void Director::step() {
    touches_.flushMoves();
    actions_.beginFrame();
    Scheduler::get().update();
    actions_.advance(kFrameSeconds);
    if (stack_ != shown_) changeScenes();
    // The list is taken out first, so a callback added by one of these runs in the next step.
    for (const Callback<>& callback : std::exchange(endOfStep_, {})) guarded(callback);
    releaseRemoved();
}

void Director::draw(Renderer& renderer) {
    if (Scene* scene = getRunningScene()) scene->render(renderer, {});
}

void Director::changeScenes() {
    // A scene asked for during the change takes over at the next step.
    const SceneStack next = stack_;
    // Those that left the stack go from the top down; the running scene exits before the next one enters.
    while (!shown_.empty()) {
        const auto& top = shown_.back();
        if (std::ranges::find(next, top) == next.end()) {
            dropTop();
        } else {
            // A scene that is merely covered exits but is not cleaned up: going from [A] to [A,
            // B], A exits and B enters.
            if (top != next.back()) top->exitTree();
            break;
        }
    }
    shown_ = next;
    if (!shown_.empty()) shown_.back()->enterTree();
}

void Director::dropTop() {
    const std::shared_ptr<Scene>& top = shown_.back();
    top->exitTree();
    top->cleanUpTree();
    // `top` refers into `shown_`, so it is copied before the pop.
    removed_.push_back(top);
    shown_.pop_back();
}

void Director::releaseRemoved() {
    // Destroying one node may remove others.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

Size visibleSize() {
    return Director::get().getDesignSize();
}

Rect visibleRect() {
    return {{}, visibleSize()};
}

Scene& runningScene() {
    Scene* scene = Director::get().getRunningScene();
    if (!scene) throw std::logic_error{"no scene is running"};
    return *scene;
}

}  // namespace morvask
