#pragma once

#include <memory>

#include "engine/scene/director.h"
#include "ui/windows/window_manager.h"

namespace morvask {

/// Shows the scenes that have windows, each with a WindowManager of its own.
class SceneManager : public Singleton<SceneManager> {
public:
    /// Makes the scene, whose constructor already sees its new window manager. The scene takes over at the end of the
    /// frame; push windows from its `onEnter` or later.
    template <class T, class... Args>
    Handle<T> switchTo(Args&&... args) {
        windows_.reset();
        windows_ = std::make_unique<WindowManager>();
        const auto scene = make<T>(std::forward<Args>(args)...);
        Director::get().replaceScene(scene);
        return scene;
    }

private:
    std::unique_ptr<WindowManager> windows_;
};

}  // namespace morvask
