#pragma once

#include "support/recorded_feedback.h"
#include "support/server_rig.h"

namespace morvask::test {

/// The client without its screens.
class GameRig : public ServerRig {
public:
    GameRig();
    ~GameRig() override;

    /// Starts a new run of the client on the same device, with `settings` as they are now. Nobody is logged in.
    void restart();

    /// Opens a new connection and logs in: through the build's store, or else as the guest of that device.
    /// Nothing watches the connection.
    void login(const std::string& device = "device");

    RecordedFeedback feedback;

private:
    SingletonStack client_;
};

/// A test that starts logged in to a new account.
class GameTest : public testing::Test, public GameRig {
protected:
    GameTest() { login(); }
};

}  // namespace morvask::test
