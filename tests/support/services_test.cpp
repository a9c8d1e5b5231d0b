#include "support/services_test.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/files.h"
#include "platform/http_client.h"
#include "rules/table.h"
#include "services/language_utils.h"
#include "services/res_update.h"

namespace morvask::test {
namespace {

constexpr std::chrono::seconds kPatience{30};
constexpr std::chrono::microseconds kPause{500};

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
    clock.advance(kFrameSeconds);
    runtime.scheduler.update();
}

void ServicesRig::runFor(double seconds) {
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) step();
}

void ServicesRig::runUntil(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error{"what the test waits for never came"};
        std::this_thread::sleep_for(kPause);
        step();
    }
}

void ServicesRig::settle() {
    // Transfers and installs take real time, whatever the clock says.
    runUntil([] { return !HttpClient::get().isBusy() && !ResUpdate::get().isInstalling(); });
    step();
}

void ServicesTest::restartAs(TargetPlatform platform, std::optional<SDKType> store) {
    settings.platform = platform;
    settings.store = store;
    startServices();
}

}  // namespace morvask::test
