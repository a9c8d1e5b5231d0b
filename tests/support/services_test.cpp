#include "support/services_test.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "platform/files.h"
#include "platform/http_client.h"
#include "rules/table.h"
#include "services/language_utils.h"
#include "services/res_update.h"
#include "support/own_clock.h"

namespace morvask::test {
namespace {

/// The longest wait on the network between two frames: the other end may be in this thread, and answer in a frame.
constexpr std::chrono::milliseconds kLongestWait{1};
/// How long a frame waits for the transfers under way to end, while it waits for them: far beyond what one takes on
/// this machine, however loaded.
constexpr std::chrono::seconds kTransferPatience{60};

}  // namespace

ServicesRig::ServicesRig()
    : device{.appFolder = buildFolder(),
             .dataFolder = dataFolder.path(),
             .keyRing = keyRing,
             .browser = [this](const std::string& link) { openedLinks.push_back(link); }} {}

ServicesRig::~ServicesRig() {
    retire();
    useBuiltTables();
}

void ServicesRig::startServices(bool loadTexts) {
    services_.emplace(settings, device);
    setTableReader([](const std::string& path) { return Files::get().require(path); });
    if (!loadTexts) return;
    LanguageUtils::get().init();
    LanguageUtils::get().loadFirstFiles();
    LanguageUtils::get().loadSecondFiles();
}

void ServicesRig::step() {
    if (endsTransfersBeforeFrames) endTransfers();
    if (!isClockHeld) clock.advance(kFrameSeconds);
    runtime.scheduler.update();
}

void ServicesRig::runFor(double seconds) {
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) step();
}

std::string placeOf(const std::source_location& where) {
    return fmt::format("{}:{}", std::filesystem::path{where.file_name()}.filename().string(), where.line());
}

void ServicesRig::endTransfers() {
    if (!services_) return;
    const auto start = std::chrono::steady_clock::now();
    for (serveTransfers(); !HttpClient::get().awaitEnds(kLongestWait); serveTransfers()) {
        if (std::chrono::steady_clock::now() - start > kTransferPatience) {
            return void(ADD_FAILURE() << "a transfer did not end in " << kTransferPatience.count() << " s");
        }
    }
    ResUpdate::get().awaitInstalling(kTransferPatience);
}

void ServicesRig::runUntil(std::string_view what, const std::function<bool()>& isDone, std::source_location where) {
    const auto start = std::chrono::steady_clock::now();
    for (int frames = 0; !isDone(); ++frames) {
        const auto waited = std::chrono::steady_clock::now() - start;
        // Unless the frames wait for the transfers themselves, a wait on the network that takes too long on the
        // machine's clock has failed, whatever the frames say.
        if (frames == kPatienceFrames || (waited > kPatience && !endsTransfersBeforeFrames)) {
            throw RigError{fmt::format("{}: {} did not come in {} frames and {:.1f} s", placeOf(where),
                                       what.empty() ? "what the test waits for" : what, frames,
                                       std::chrono::duration<double>(waited).count())};
        }
        if (endsTransfersBeforeFrames) {
            step();
            continue;
        }
        // Transfers and installs take real time, whatever the clock says; the rest moves with the frames.
        const auto waitStart = ownTime();
        HttpClient::get().awaitActivity(kLongestWait);
        ResUpdate::get().awaitInstalling(kLongestWait);
        waiting_ += ownTime() - waitStart;
        step();
    }
}

void ServicesRig::settle() {
    runUntil("the end of every transfer and installation",
             [] { return !HttpClient::get().isBusy() && !ResUpdate::get().isInstalling(); });
    step();
}

void ServicesTest::restartAs(TargetPlatform platform, std::optional<SDKType> store) {
    settings.platform = platform;
    settings.store = store;
    startServices();
}

}  // namespace morvask::test
