#pragma once

#include <memory>

#include "base/owner.h"
#include "base/singleton.h"
#include "engine/engine.h"

namespace morvask {

class ControlsLog;

/// The client above its services: making it runs the start-up and puts the loading scene on the director.
class App : public Owner {
public:
    explicit App(Engine::Options display);
    ~App() override;

private:
    void startup();
    void installSystemCallbacks();
    void enterLoadingScene();

    SingletonStack singletons_;
    std::unique_ptr<ControlsLog> controlsLog_;
};

}  // namespace morvask
