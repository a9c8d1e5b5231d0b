/*
 * Fills a Device from the environment and /proc. The browser launcher is only stored here and runs
 * when a link is opened.
 */
#include "platform/device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "base/log.h"
#include "platform/disk.h"

namespace morvask {
namespace {

std::string userLocale() {
    // The first variable that is not empty wins. LANGUAGE may hold a list, of which the first
    // choice is taken: "zh_TW:zh:en" gives "zh_TW".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string preferences = value;
        return preferences.substr(0, preferences.find(':'));
    }
    return {};
}

void launchBrowser(std::string link) {
    std::string program = "xdg-open";
    // The spawn call wants writable strings, hence the local copies. No shell takes part, so the
    // link arrives as one argument whatever characters it holds.
    char* arguments[]{program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        logWarning("no browser to open {}", link);
        return;
    }
    // Someone must wait for the child or it stays behind as a zombie; a thread does so without
    // holding up the caller.
    std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
}

}  // namespace

Device Device::detect() {
    const auto dataFolder = userFolder("XDG_DATA_HOME", ".local/share");
    return {.appFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path(),
            .dataFolder = dataFolder,
            .runLog = "run_log",
            .locale = userLocale(),
            .keyRing = openSystemKeyRing(dataFolder),
            .browser = launchBrowser};
}

}  // namespace morvask
