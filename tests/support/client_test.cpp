/*
 * Runs the whole client frame by frame against the server. `play` chains start, login view and
 * home page; the waits look for what is on the screen, then let it come to rest.
 */
#include "support/client_test.h"

#include "app/app.h"
#include "game/connection/net_manager.h"
#include "screens/login/loading_scene.h"

namespace morvask::test {
namespace {

constexpr double kLoginEntrySeconds = 1;
constexpr double kHomeEntrySeconds = 3;

}  // namespace

// `ServerRig` is the first base, so it is already constructed when `Stage` receives the reference.
ClientRig::ClientRig() : Stage{static_cast<ServicesRig&>(*this)} {}

ClientRig::~ClientRig() {
    retire();
}

void ClientRig::start(PixelSize screen) {
    stop();
    startServices(false);
    app_ = std::make_unique<App>(Engine::Options{.title = "Morvask", .size = screen, .mode = Display::Mode::Offscreen});
    step();
}

void ClientRig::stop() {
    // The app is destroyed while its services still run. `start` also comes here before any app
    // exists, when the reset does nothing.
    app_.reset();
    stopServices();
}

void ClientRig::waitForLoginView() {
    runUntil("the login view", [this] { return !findAll("uiEnter").empty(); });
    runFor(kLoginEntrySeconds);
}

void ClientRig::enterGame() {
    tap("uiEnter");
    runUntil("the home page after the login", [this] { return !isAtLogin(); });
    runFor(kHomeEntrySeconds);
}

void ClientRig::play(PixelSize screen) {
    start(screen);
    waitForLoginView();
    enterGame();
}

void ClientRig::relogin() {
    runUntilRaised(NetManager::get(), NET_LOGIN_SUCC, [this] { server->dropConnections(); });
    sync();
}

bool ClientRig::isAtLogin() const {
    return dynamic_cast<LoadingScene*>(&scene()) != nullptr;
}

void ClientRig::step() {
    // Transfers and server are served before the frame is stepped.
    if (endsTransfersBeforeFrames) endTransfers();
    server.poll();
    stepFrame();
}

}  // namespace morvask::test
