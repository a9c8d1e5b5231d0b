/*
 * Takes scenes off the stack and runs the loading that goes ahead of a new one. A load begins in
 * the next frame, and its follow-up step waits in `waiting_` until the loader reports that it is
 * done.
 */
#include "ui/windows/scene_manager.h"

#include "base/log.h"
#include "base/scheduler.h"
#include "ui/res/res_loader.h"

namespace morvask {

void SceneManager::pop() {
    if (Director::get().getSceneCount() < 2) return;
    Director::get().popScene();
    unloadLastSceneRes();
}

void SceneManager::unloadLastSceneRes() {
    // A first switch comes here too, before any scene has a descriptor.
    if (sceneDataStack_.empty()) return;
    const std::optional<SceneConfig> cfg = std::move(sceneDataStack_.back());
    sceneDataStack_.pop_back();
    if (cfg && !cfg->preResList.empty()) ResLoader::get().unloadReses(cfg->preResList);
}

void SceneManager::loadThen(const SceneConfig& cfg, Callback<> then) {
    nextFrame({this, [this, list = cfg.preResList, then = std::move(then)] {
                   // An empty list would never report that it is done.
                   if (list.empty()) return then();
                   waiting_.push_back(then);
                   ResLoader::get().addEventListener(ResLoader::EVT_TYPE_LOAD_COMPLETE, this,
                                                     &SceneManager::loadComplete);
                   // Started last, so that the step and the listener are in place however soon the
                   // loader reports.
                   ResLoader::get().loadReses(list);
               }});
}

void SceneManager::loadComplete() {
    ResLoader::get().removeEventListener(ResLoader::EVT_TYPE_LOAD_COMPLETE, this, &SceneManager::loadComplete);
    // The list is emptied before the first step runs, so none can run twice.
    for (const Callback<>& then : std::exchange(waiting_, {})) guarded(then);
}

}  // namespace morvask
