#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "base/runtime.h"
#include "services/services.h"
#include "support/folders.h"
#include "support/log_watch.h"
#include "support/memory_key_ring.h"

namespace morvask::test {

/// The client's layers up to the services, on a device of their own: a temporary data folder, a key ring in memory,
/// a browser that only takes notes, and a clock that moves with the frames. Tables and texts are the packed content.
///
/// It is also the host for a test's listeners and callbacks.
class ServicesRig : public Owner {
public:
    /// Wednesday, 11 June 2025, 12:00 UTC.
    static constexpr Millis kStartMillis = 1'749'643'200'000;

    ServicesRig();
    ~ServicesRig() override;

    /// Starts the services with `settings` and `device`, as a new run on the same device when they are running.
    /// All text tables of the chosen language are loaded, unless the test leaves that to the start-up.
    void startServices(bool loadTexts = true);
    void stopServices() { services_.reset(); }

    /// One frame. A fixture with more to run in a frame overrides it.
    virtual void step();
    void runFor(double seconds);

    /// Steps frames until `isDone`, letting real time pass between them. Throws after half a minute of it.
    void runUntil(const std::function<bool()>& isDone);
    /// Does `start`, then runs until `source` raises `event`.
    template <class... Args>
    void runUntilRaised(EventDispatcher& source, const Event<Args...>& event, const std::function<void()>& start) {
        Owner waiting;
        bool hasCome = false;
        source.addEventListener(event, &waiting, [&hasCome] { hasCome = true; });
        start();
        runUntil([&hasCome] { return hasCome; });
    }
    /// Runs until no transfer or install is under way, and one frame more.
    void settle();

    LogWatch log;
    ManualClock clock{kStartMillis};
    Runtime runtime{clock};
    TempFolder dataFolder;
    std::shared_ptr<MemoryKeyRing> keyRing = std::make_shared<MemoryKeyRing>();
    std::vector<std::string> openedLinks;
    DeploymentSettings settings;
    Device device;

private:
    std::optional<Services> services_;
};

/// A test whose services are running, on the desktop and in English.
class ServicesTest : public testing::Test, public ServicesRig {
protected:
    ServicesTest() { startServices(); }

    /// Starts a new run as a phone build.
    void restartAs(TargetPlatform platform, std::optional<SDKType> store = std::nullopt);
};

}  // namespace morvask::test
