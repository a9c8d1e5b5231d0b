/*
 * Sets up logging, runs the client, and turns an escaping standard exception into a message on
 * stderr and exit code 1.
 */
#include "app/app.h"
#include "base/log.h"
#include "base/runtime.h"
#include "services/services.h"

namespace {

using namespace morvask;

constexpr PixelSize kWindowSize{448, 672};  // 640 by 960 at seven tenths

// Each local may rely on those above it, since they are destroyed in reverse order: the App goes
// first, the clock last.
void play() {
    const SystemClock clock;
    Runtime runtime{clock};
    Services services{DeploymentSettings::load(DeploymentSettings::defaultFile()), Device::detect()};
    App app{{.title = "Morvask", .size = kWindowSize}};
    Engine::get().run();
}

}  // namespace

int main() {
    const ConsoleLog console;
    try {
        play();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Morvask cannot start: {}\n", error.what());
        return 1;
    }
}
