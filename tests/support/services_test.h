#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string_view>

#include "base/runtime.h"
#include "services/services.h"
#include "support/folders.h"
#include "support/log_watch.h"
#include "support/memory_key_ring.h"

namespace morvask::test {

/// What the rig throws when what a test waits for or aims at does not come or cannot be reached. A game of random
/// touches may meet it by chance and try again later; anything else thrown comes from the product.
struct RigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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

    /// Steps frames until `isDone`. Between frames it waits on the connections and installations under way, if any.
    /// Throws, saying what it waited for and where, after `kPatienceFrames` frames or `kPatience` of real time.
    void runUntil(std::string_view what, const std::function<bool()>& isDone,
                  std::source_location where = std::source_location::current());
    /// The same for a wait that its place names well enough.
    void runUntil(const std::function<bool()>& isDone, std::source_location where = std::source_location::current()) {
        runUntil("", isDone, where);
    }
    /// Does `start`, then runs until `source` raises `event`.
    template <class... Args>
    void runUntilRaised(EventDispatcher& source, const Event<Args...>& event, const std::function<void()>& start,
                        std::source_location where = std::source_location::current()) {
        Owner waiting;
        bool hasCome = false;
        source.addEventListener(event, &waiting, [&hasCome] { hasCome = true; });
        start();
        runUntil(
            "the event it waits for", [&hasCome] { return hasCome; }, where);
    }

    /// Two minutes on the clock: far beyond any reply or effect that a test waits for.
    static constexpr int kPatienceFrames = 120 * kFramesPerSecond;
    static constexpr std::chrono::seconds kPatience{30};
    /// Runs until no transfer or install is under way, and one frame more.
    void settle();
    /// The time of its own (`ownTime`) that `runUntil` has spent waiting on transfers and installations between
    /// frames: time that a reply spends on its way, which a timing of the client's own work leaves out.
    double waitingMillis() const { return std::chrono::duration<double, std::milli>(waiting_).count(); }

    /// While it is set, no frame passes while a transfer or an installation is under way: each ends, or fails, before
    /// the next frame, however long the machine takes, and `runUntil` counts frames alone. A game of random touches
    /// then plays alike at any load, the network's own time-outs left out of it.
    bool endsTransfersBeforeFrames = false;

    LogWatch log;
    ManualClock clock{kStartMillis};
    /// While it is set, frames pass without the clock: what runs then happens at one moment for the client and for
    /// the server.
    bool isClockHeld = false;
    Runtime runtime{clock};
    TempFolder dataFolder;
    std::shared_ptr<MemoryKeyRing> keyRing = std::make_shared<MemoryKeyRing>();
    std::vector<std::string> openedLinks;
    DeploymentSettings settings;
    Device device;

protected:
    /// What a frame does first while `endsTransfersBeforeFrames`.
    void endTransfers();
    /// What the other end of the transfers does meanwhile.
    virtual void serveTransfers() {}

private:
    std::optional<Services> services_;
    std::chrono::nanoseconds waiting_{};
};

/// "file.cpp:12", for a message about a place in a test.
std::string placeOf(const std::source_location& where);

/// A test whose services are running, on the desktop and in English.
class ServicesTest : public testing::Test, public ServicesRig {
protected:
    ServicesTest() { startServices(); }

    /// Starts a new run as a phone build.
    void restartAs(TargetPlatform platform, std::optional<SDKType> store = std::nullopt);
};

}  // namespace morvask::test
