#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/director.h"
#include "ui/res/res_item.h"
#include "ui/windows/window_manager.h"

namespace morvask {

/// What a scene needs in the caches before it is made. It stays loaded until the next scene has taken its place.
struct SceneConfig {
    ResList preResList;
};

/// A scene to show: the scene class T and, for a scene that needs resources first, its configuration.
template <class T>
struct SceneData {
    std::optional<SceneConfig> cfgUrl;
};

/// Shows the scenes that have windows, each with a WindowManager of its own.
///
/// It keeps the descriptor of every scene that it shows on a stack: a switch replaces the top one and unloads the
/// list of its configuration, `push` puts one on and `pop` takes it off again, unloading its list.
class SceneManager : public Owner, public Singleton<SceneManager> {
public:
    /// Makes the scene, whose constructor already sees its new window manager. The scene takes over at the end of the
    /// frame; push windows from its `onEnter` or later. A descriptor goes to the overload below.
    template <class T, class... Args>
    requires(!std::is_same_v<std::remove_cvref_t<Args>, SceneData<T>> && ...) Handle<T> switchTo(Args&&... args) {
        unloadLastSceneRes();
        return show<T>(true, {}, {}, std::forward<Args>(args)...);
    }

    /// Without a configuration, the same as above. With one, an empty scene shows at once; the list starts loading in
    /// the next frame, and the scene is made once it is loaded. `callback` then has the scene.
    template <class T, class... Args>
    void switchTo(const SceneData<T>& sceneData, Callback<T&> callback = {}, Args&&... args) {
        if (!sceneData.cfgUrl) {
            unloadLastSceneRes();
            show<T>(true, {}, std::move(callback), std::forward<Args>(args)...);
            return;
        }
        Director::get().replaceScene(make<Scene>());
        unloadLastSceneRes();
        loadThenShow(true, *sceneData.cfgUrl, std::move(callback), std::forward<Args>(args)...);
    }

    /// Shows the scene above the running one, which waits below; the scene keeps the window manager of the one below,
    /// and nothing is unloaded. A configuration's list is loaded first, from the next frame on.
    template <class T, class... Args>
    void push(const SceneData<T>& sceneData, Callback<T&> callback = {}, Args&&... args) {
        if (!sceneData.cfgUrl) {
            show<T>(false, {}, std::move(callback), std::forward<Args>(args)...);
            return;
        }
        loadThenShow(false, *sceneData.cfgUrl, std::move(callback), std::forward<Args>(args)...);
    }

    /// Returns to the scene below at the end of the frame, and unloads the list of the scene that goes. Nothing
    /// happens when no scene is below.
    void pop();

    /// Takes the top descriptor off and unloads its configuration's list.
    void unloadLastSceneRes();

private:
    /// Steps that follow the loading: the new window manager of a switch, the scene, its descriptor, the callback.
    template <class T, class... Args>
    Handle<T> show(bool replaces, std::optional<SceneConfig> cfg, const Callback<T&>& callback, Args&&... args) {
        if (replaces) {
            windows_.reset();
            windows_ = std::make_unique<WindowManager>();
        }
        const auto scene = make<T>(std::forward<Args>(args)...);
        if (replaces) {
            Director::get().replaceScene(scene);
        } else {
            Director::get().pushScene(scene);
        }
        sceneDataStack_.push_back(std::move(cfg));
        callback(*scene);
        return scene;
    }

    /// The arguments are kept for the scene until the list has loaded.
    template <class T, class... Args>
    void loadThenShow(bool replaces, const SceneConfig& cfg, Callback<T&> callback, Args&&... args) {
        loadThen(cfg, {this, [this, replaces, cfg, callback = std::move(callback),
                              ... args = std::forward<Args>(args)] { show<T>(replaces, cfg, callback, args...); }});
    }
    /// Runs `then` once the configuration's list has loaded, at the earliest in the next frame.
    void loadThen(const SceneConfig& cfg, Callback<> then);
    void loadComplete();

    std::unique_ptr<WindowManager> windows_;
    /// The configurations of the descriptors of the scenes shown, the running one on top.
    std::vector<std::optional<SceneConfig>> sceneDataStack_;
    /// What waits for the loader to finish.
    std::vector<Callback<>> waiting_;
};

}  // namespace morvask
