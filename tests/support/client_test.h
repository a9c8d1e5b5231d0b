#pragma once

#include <memory>

#include "support/server_rig.h"
#include "support/stage.h"

namespace morvask {
class App;
}

namespace morvask::test {

/// The whole client, offscreen, against the development server. Set `settings` and `device`, then start it.
class ClientRig : public ServerRig, public Stage {
public:
    ClientRig();
    ~ClientRig() override;

    /// A new run on the same device, at the first frame of its loading scene.
    void start(PixelSize screen = kShortScreen);
    void stop();
    /// Runs until the enter button can be tapped.
    void waitForLoginView();
    /// Taps the enter button and runs until the home page has come to rest.
    void enterGame();
    /// All three.
    void play(PixelSize screen = kShortScreen);

    /// Drops the connection and waits for the silent login: the way to see what `onServer` has changed.
    void relogin();

    /// Whether the running scene is the loading scene.
    bool isAtLogin() const;

    void step() override;

private:
    std::unique_ptr<App> app_;
};

/// A journey. Nothing runs until the test calls `play` or `start`.
class ClientTest : public testing::Test, public ClientRig {
protected:
    void TearDown() override { stop(); }
};

}  // namespace morvask::test
