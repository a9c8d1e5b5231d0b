#pragma once

#include "engine/scene/scene.h"
#include "screens/home/home_page_manager.h"

namespace morvask {

/// The scene after a login. Its one child, the container, holds the view and the bars; windows lie above that.
///
/// While a window covers the screen the container is off the scene: it is not drawn, and the actions and timers of
/// its nodes pause, but their listeners keep them current.
class HomePageScene : public Scene {
public:
    explicit HomePageScene(HomeViewFactories factories);

private:
    void onEnter() override;
    void cleanUp() override;

    void entered();
    void startGuide();
    void removeContainer();
    void addContainer();

    std::shared_ptr<Layout> container_;
    std::optional<HomePageManager> manager_;
    std::function<void()> prepareWindows_;
    bool startsGuide_ = false;
};

}  // namespace morvask
