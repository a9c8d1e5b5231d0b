#pragma once

#include "engine/scene/scene.h"

namespace morvask {

class ProgressTimer;
class XMLLabel;

/// The first scene, and the one that every return to login comes back to: server list, updates and common resources
/// behind one progress bar, then the login view, then the home page.
class LoadingScene : public Scene {
    void onEnter() override;
    void cleanUp() override;

    void build();
    void addProgress();
    void showWelcome();
    void showVersion();
    void getServerList();
    void scriptUpdateStartHandler();
    void loadCommonRes();
    void moveBarTo(double percentage);
    void allLoadedHandler();
    void enterMainScene();

    Handle<XMLLabel> version_;
    Handle<Node> progress_;
    Handle<ProgressTimer> bar_;
    Handle<XMLLabel> barTip_;
    Handle<Node> loadingTip_;
    bool hasAskedForServers_ = false;
};

}  // namespace morvask
