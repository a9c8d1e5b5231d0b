#include "engine/scene/director.h"

#include "base/log.h"
#include "base/scheduler.h"
#include "engine/render/renderer.h"

namespace morvask {

Director::Director(Size designSize) : designSize_{designSize} {}

Director::~Director() {
    clearScenes();
}

void Director::clearScenes() {
    nextScene_.reset();
    dropScene();
    actions_.advance(0);
    releaseRemoved();
}

void Director::step() {
    touches_.flushMoves();
    actions_.beginFrame();
    Scheduler::get().update();
    actions_.advance(kFrameSeconds);
    if (nextScene_) {
        auto next = std::move(nextScene_);
        dropScene();
        scene_ = std::move(next);
        scene_->enterTree();
    }
    for (const Callback<>& callback : std::exchange(endOfStep_, {})) guarded(callback);
    releaseRemoved();
}

void Director::draw(Renderer& renderer) {
    if (scene_) scene_->render(renderer, {});
}

void Director::dropScene() {
    if (!scene_) return;
    scene_->exitTree();
    scene_->cleanUpTree();
    removed_.push_back(std::move(scene_));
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
