#pragma once

#include <memory>
#include <vector>

#include "base/singleton.h"
#include "engine/actions/action_runner.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/scene.h"

namespace morvask {

/// Owns the running scene and moves it on, one fixed step at a time. Stepping and drawing are separate, so a slow
/// machine can catch up and a test need not draw.
class Director : public Singleton<Director> {
public:
    explicit Director(Size designSize);
    ~Director();

    Size getDesignSize() const { return designSize_; }

    /// The scene takes over at the end of the present step, or of the next; the old one then exits and is cleaned up.
    /// The scenes pushed below it stay.
    void replaceScene(std::shared_ptr<Scene> scene);
    /// The same, except that the old scene only exits: it waits below the new one, its actions and timers held, until
    /// `popScene`.
    void pushScene(std::shared_ptr<Scene> scene);
    /// The scene on top goes as if replaced, and the one below enters again. Nothing happens when none is below.
    void popScene();
    /// The scenes on the stack as the present step will leave it, the running one included.
    int getSceneCount() const { return static_cast<int>(stack_.size()); }
    /// Null before the first scene has taken over.
    Scene* getRunningScene() const { return shown_.empty() ? nullptr : shown_.back().get(); }
    /// Cleans up all scenes now. For shutting down while the models that they use still exist.
    void clearScenes();

    /// One frame: finger moves, global timers, actions, the scene change; then the removed nodes are destroyed.
    void step();
    /// Hands the running scene to a renderer whose frame has begun.
    void draw(Renderer& renderer);

    ActionRunner& actions() { return actions_; }
    TouchDispatcher& touches() { return touches_; }
    Keyboard& keyboard() { return keyboard_; }

    void keepForThisFrame(NodePtr node) { removed_.push_back(std::move(node)); }
    /// Runs `callback` when the present step, or the next, has done all else: once per frame, before it is drawn.
    void atEndOfStep(Callback<> callback) { endOfStep_.push_back(std::move(callback)); }

private:
    using SceneStack = std::vector<std::shared_ptr<Scene>>;

    void changeScenes();
    void dropTop();
    void releaseRemoved();

    Size designSize_;
    ActionRunner actions_;
    TouchDispatcher touches_;
    Keyboard keyboard_;
    /// The bottom is the first scene; the top the one that runs after this step.
    SceneStack stack_;
    /// The stack as the last scene change left it. Its top is the running scene.
    SceneStack shown_;
    std::vector<NodePtr> removed_;
    std::vector<Callback<>> endOfStep_;
};

/// The screen in design pixels.
Size visibleSize();
Rect visibleRect();

/// The running scene; throws when there is none.
Scene& runningScene();

}  // namespace morvask
