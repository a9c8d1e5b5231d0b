#include <csignal>
#include <fstream>
#include <iterator>
#include <random>

#include "base/log.h"
#include "devserver/dev_server.h"
#include "devserver/update/package_builder.h"
#include "devserver/update/release.h"
#include "rules/table.h"

namespace {

using namespace morvask;
using namespace morvask::devserver;
namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    R"(usage: morvask-devserver --data FOLDER [--port N] [--http-port N] [--publish VERSION FOLDER] [--new-players full]
                        [--home-apart CELLS] [--deliberate-fault stores-late]

A stand-in for the game's server, on loopback. Once it listens, FOLDER/address holds its HTTP address.
  --publish      signs the files below FOLDER (res/...) as an update package and offers it from now on
  --new-players  full: the players that log in for the first time begin built up, with every building and aircraft
  --home-apart   the players that log in for the first time found their city at least CELLS across or down from
                 any other (1 to 50)
  --deliberate-fault  stores-late: answers requests before what they did is on the disk, which it writes ten
                 seconds after the last write at most; for the test that kills it, which must then fail
)";
constexpr int kPollMillis = 10;
/// Far enough for any look around the map; near enough that the world's middle still holds such a cell.
constexpr int kMostCellsApart = 50;

volatile std::sig_atomic_t isStopping = 0;

struct Arguments {
    DevServer::Options options{.seed = std::random_device{}()};
    DeliberateFaults faults;
    std::string packageVersion;
    fs::path packageFolder;
};

std::optional<Arguments> parse(std::span<char*> words) {
    Arguments arguments;
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::string_view option = words[0];
        if (option == "--data") {
            arguments.options.dataFolder = words[1];
        } else if (option == "--port") {
            arguments.options.gamePort = std::stoi(words[1]);
        } else if (option == "--http-port") {
            arguments.options.httpPort = std::stoi(words[1]);
        } else if (option == "--new-players" && std::string_view{words[1]} == "full") {
            arguments.options.newPlayers.areBuiltUp = true;
        } else if (option == "--home-apart") {
            const int cells = std::stoi(words[1]);
            if (cells < 1 || cells > kMostCellsApart) return std::nullopt;
            arguments.options.newPlayers.homeApart = cells;
        } else if (option == "--deliberate-fault" && std::string_view{words[1]} == "stores-late") {
            arguments.faults.storesLate = true;
        } else if (option == "--publish" && words.size() >= 3) {
            arguments.packageVersion = words[1];
            arguments.packageFolder = words[2];
            words = words.subspan(1);
        } else {
            return std::nullopt;
        }
    }
    if (!words.empty() || arguments.options.dataFolder.empty()) return std::nullopt;
    return arguments;
}

std::string contentOf(const fs::path& path) {
    std::ifstream file{path, std::ios::binary};
    if (!file) throw std::runtime_error{"cannot read " + path.string()};
    return {std::istreambuf_iterator<char>{file}, {}};
}

void publish(DevServer& server, const std::string& version, const fs::path& folder) {
    PackageFiles files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = contentOf(entry.path());
    }
    const std::string package = buildPackage(files, version, server.identity().updateKeys.privatePem);
    server.transact(0, [&](Context world) { publishPackage(world, version, package); });
}

void serve(const Arguments& arguments) {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    setTableReader([programFolder](const std::string& path) { return contentOf(programFolder / path); });
    loadAllTables();

    const SystemClock clock;
    DevServer server{arguments.options, clock};
    server.faults = arguments.faults;
    if (!arguments.packageVersion.empty()) publish(server, arguments.packageVersion, arguments.packageFolder);
    std::ofstream{arguments.options.dataFolder / "address"} << server.httpAddress() << '\n';
    logInfo("Server list at {}, game on port {}", server.httpAddress(), server.gamePort());

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopping = 1; });
    while (!isStopping) server.poll(kPollMillis);
}

}  // namespace

int main(int count, char** words) {
    const ConsoleLog console;
    try {
        const auto arguments = parse(std::span{words, static_cast<std::size_t>(count)}.subspan(1));
        if (!arguments) {
            fmt::print(stderr, "{}", kUsage);
            return 2;
        }
        serve(*arguments);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "morvask-devserver: {}\n", error.what());
        return 1;
    }
}
