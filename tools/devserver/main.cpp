/*
 * Runs the development server as a program: reads the command line, loads the rule tables, offers
 * an update package if one is given, and polls until SIGINT or SIGTERM. Options end up in
 * Arguments, which `serve` uses to set up the server. For tests, it can also hold or slow one
 * chosen request through the server's interfere hooks, and small files in the data folder tell how
 * far that request has come.
 */
#include <charconv>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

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
                        [--home-apart CELLS] [--hold-reply REQUEST] [--slow-request REQUEST MILLIS]
                        [--deliberate-fault stores-late|credits-again]

A stand-in for the game's server, on loopback. Once it listens, FOLDER/address holds its HTTP address.
  --publish      signs the files below FOLDER (res/...) as an update package and offers it from now on
  --new-players  full: the players that log in for the first time begin built up, with every building and aircraft
  --home-apart   the players that log in for the first time found their city at least CELLS across or down from
                 any other (1 to 50)
  --hold-reply   holds back the reply to the first such request, and all that follows it on its connection, for
                 an hour; once the request is handled, FOLDER/held says so. REQUEST is a channel, CHANNEL/TYPE
                 with the request's first byte, or a web path (/PATH), for which the program answers nothing at
                 all for that hour
  --slow-request takes MILLIS (1 to 10000) before it handles the first such request, and MILLIS more inside its
                 transaction before storing it; FOLDER/handling says that its handling has begun, FOLDER/stored
                 that what it did is stored
  --deliberate-fault  stores-late: answers requests before what they did is on the disk, which it writes ten
                 seconds after the last write at most; credits-again: credits an App Store receipt or a store's
                 notice each time it comes; for the test that kills it, which must then fail
)";
// The stop flag is looked at between polls, so a signal takes effect once the current poll
// returns.
constexpr int kPollMillis = 10;
/// Far beyond the patience of the test that kills the server while it holds a reply.
constexpr double kHeldReplySeconds = 3600;
constexpr std::string_view kHeldMark = "held";
constexpr std::string_view kHandlingMark = "handling";
constexpr std::string_view kStoredMark = "stored";
// The pause is taken twice, before handling and before storing, so the largest value delays a
// request by 20 seconds in all.
constexpr int kSlowestRequestMillis = 10'000;
/// Far enough for any look around the map; near enough that the world's middle still holds such a cell.
constexpr int kMostCellsApart = 50;

// A signal handler may portably write little more than a variable of this type, so the handler
// sets it and the loop in `serve` does the rest.
volatile std::sig_atomic_t isStopping = 0;

/// The request whose reply `--hold-reply` holds back, or that `--slow-request` slows: a channel and maybe its first
/// byte, or a web path.
struct ChosenRequest {
    // Means something only while `path` is empty; a web choice leaves it at 0.
    int channel = 0;
    // Empty when the whole channel is chosen.
    std::optional<int> type;
    std::string path;

    bool isOf(ChannelIds requestChannel, const ByteArray& body) const {
        // The path is tested first, or a web choice, with its channel of 0, would also match
        // requests on channel 0.
        if (!path.empty() || static_cast<int>(requestChannel) != channel) return false;
        // Peeks at the byte at the current position without moving it, so the handler still reads
        // the body in full. An empty body has no type and matches only a choice without one.
        return !type || (body.remaining() > 0 && body.bytes()[body.getPosition()] == *type);
    }
    bool isOf(const HttpListener::Request& request) const { return !path.empty() && request.path == path; }
};

struct SlowRequest {
    ChosenRequest request;
    int millis = 0;
};

// What the command line asks for. An empty packageVersion means that nothing is published, and the
// seed is drawn anew for each run.
struct Arguments {
    DevServer::Options options{.seed = std::random_device{}()};
    DeliberateFaults faults;
    std::optional<ChosenRequest> held;
    std::optional<SlowRequest> slow;
    std::string packageVersion;
    fs::path packageFolder;
};

/// "CHANNEL" or "CHANNEL/TYPE": a channel below 65536, and a request's first byte; or "/PATH" on the web.
std::optional<ChosenRequest> chosenRequestOf(std::string_view word) {
    // Tested before the word is split, since a web path begins with the very character that parts
    // channel from type.
    if (word.starts_with('/')) return ChosenRequest{.path = std::string{word}};
    const auto number = [](std::string_view digits, int most) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole word must be a number: for "12x", from_chars stops at the x, short of the end,
        // and the word is refused. Empty digits are an error too.
        if (error != std::errc{} || end != digits.data() + digits.size() || value < 0 || value > most)
            return std::nullopt;
        return value;
    };
    const auto slash = word.find('/');
    // Without a slash, substr takes the whole word. "258/7" gives channel 258 and type 7; "258/"
    // fails on its empty type and "258/300" on a type above 255.
    const auto channel = number(word.substr(0, slash), 0xFFFF);
    if (!channel) return std::nullopt;
    if (slash == std::string_view::npos) return ChosenRequest{.channel = *channel};
    const auto type = number(word.substr(slash + 1), 0xFF);
    if (!type) return std::nullopt;
    return ChosenRequest{.channel = *channel, .type = *type};
}

// Gives nothing when the words do not fit the usage, and `main` then prints it. A port or distance
// that is no number at all makes std::stoi throw instead, which `main` reports as an error.
std::optional<Arguments> parse(std::span<char*> words) {
    Arguments arguments;
    // Goes through the words in pairs of option and value. An option with two values drops one
    // more word in its branch, so that the step here lands on the next option.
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
        } else if (option == "--hold-reply") {
            arguments.held = chosenRequestOf(words[1]);
            if (!arguments.held) return std::nullopt;
        } else if (option == "--slow-request" && words.size() >= 3) {
            const auto request = chosenRequestOf(words[1]);
            // Text that is not a number gives 0, which the range check below refuses.
            const int millis = std::atoi(words[2]);
            if (!request || millis < 1 || millis > kSlowestRequestMillis) return std::nullopt;
            arguments.slow = SlowRequest{*request, millis};
            words = words.subspan(1);
        } else if (option == "--deliberate-fault" && std::string_view{words[1]} == "stores-late") {
            arguments.faults.storesLate = true;
        } else if (option == "--deliberate-fault" && std::string_view{words[1]} == "credits-again") {
            arguments.faults.creditsPaymentsAgain = true;
        } else if (option == "--publish" && words.size() >= 3) {
            arguments.packageVersion = words[1];
            arguments.packageFolder = words[2];
            words = words.subspan(1);
        } else {
            return std::nullopt;
        }
    }
    // A word left over is an option without its value. The data folder is the one option that must
    // be given.
    if (!words.empty() || arguments.options.dataFolder.empty()) return std::nullopt;
    return arguments;
}

// Reads in binary, so that package files keep their exact bytes. Serves the rule tables as well.
std::string contentOf(const fs::path& path) {
    std::ifstream file{path, std::ios::binary};
    if (!file) throw std::runtime_error{"cannot read " + path.string()};
    return {std::istreambuf_iterator<char>{file}, {}};
}

void publish(DevServer& server, const std::string& version, const fs::path& folder) {
    PackageFiles files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        // Files are named relative to the folder: FOLDER/res/a.png goes into the package as
        // res/a.png. Directories themselves are left out.
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = contentOf(entry.path());
    }
    const std::string package = buildPackage(files, version, server.identity().updateKeys.privatePem);
    // Published in the context of player 0, the same one from which logins read the release.
    server.transact(0, [&](Context world) { publishPackage(world, version, package); });
}

void serve(const Arguments& arguments) {
    // Tables are found beside the program, whatever the working directory; the link under /proc is
    // Linux's way to name the running program.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // Must be set before loadAllTables, which reads through it.
    setTableReader([programFolder](const std::string& path) { return contentOf(programFolder / path); });
    loadAllTables();

    // Declared before the server that is built with it, and so destroyed after it.
    const SystemClock clock;
    DevServer server{arguments.options, clock};
    server.faults = arguments.faults;
    if (!arguments.packageVersion.empty()) publish(server, arguments.packageVersion, arguments.packageFolder);
    // Written after publishing, so that a test which waits for this file finds the package already
    // on offer.
    std::ofstream{arguments.options.dataFolder / "address"} << server.httpAddress() << '\n';
    logInfo("Server list at {}, game on port {}", server.httpAddress(), server.gamePort());

    const fs::path folder = arguments.options.dataFolder;
    // These two flags limit each option to the first matching request. The hook below changes them
    // by reference, and the loop reads isHolding.
    bool isHolding = false;
    bool isSlowed = false;
    // What the chosen requests are made to do; a web request is answered within the poll, so its answer is held by
    // holding up the program.
    const auto interfere = [&arguments, folder, &isHolding, &isSlowed](const auto&... request) -> Fault {
        Fault fault;
        // The pack is either a channel with its body or a web request, and overload resolution
        // picks the fitting isOf; that lets one lambda serve both hooks.
        if (const auto& held = arguments.held; held && !isHolding && held->isOf(request...)) {
            isHolding = true;
            fault.delaySeconds = kHeldReplySeconds;
            if (!held->path.empty()) {
                // Runs once the request's work is stored, so the mark appears before the long
                // sleep begins. For a channel request the loop below writes the mark instead.
                fault.onceStored = [folder] {
                    std::ofstream{folder / kHeldMark} << "held\n";
                    std::this_thread::sleep_for(std::chrono::duration<double>{kHeldReplySeconds});
                };
            }
        }
        if (const auto& slow = arguments.slow; slow && !isSlowed && slow->request.isOf(request...)) {
            isSlowed = true;
            const std::chrono::milliseconds pause{slow->millis};
            // This first pause happens inside the hook, before the request is handled; the second
            // is handed over to run before storing. With 500 millis, the handling mark comes after
            // half a second and the stored mark at least another half later.
            std::this_thread::sleep_for(pause);
            std::ofstream{folder / kHandlingMark} << "handling\n";
            fault.beforeStoring = [pause] { std::this_thread::sleep_for(pause); };
            fault.onceStored = [folder] { std::ofstream{folder / kStoredMark} << "stored\n"; };
        }
        return fault;
    };
    // Without either option the hooks stay unset.
    if (arguments.held || arguments.slow) {
        server.interfere = interfere;
        server.interfereOnTheWeb = interfere;
    }
    bool isMarked = false;

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopping = 1; });
    while (!isStopping) {
        server.poll(kPollMillis);
        // The poll that held the reply has handled its request, and what that did is stored.
        if (isHolding && arguments.held->path.empty() && !std::exchange(isMarked, true))
            std::ofstream{folder / kHeldMark} << "held\n";
    }
}

}  // namespace

// Exits with 0 after a stop by signal, 2 for a command line that does not fit the usage, and 1
// when anything throws, such as a table that cannot be read.
int main(int count, char** words) {
    const ConsoleLog console;
    try {
        // The first word is the program's own name and is skipped.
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
