#pragma once

#include "base/event.h"

namespace morvask {

/// Sends the player back to login when the store's SDK reports a logout or a change of account.
class SDKStateDetector : public Manager<SDKStateDetector> {
public:
    /// After a login in a build with a store. The next return to login stops it.
    void start();
    void stop();

private:
    void loginoutHandler();
    void startSwitchAccountHnalder();
};

}  // namespace morvask
