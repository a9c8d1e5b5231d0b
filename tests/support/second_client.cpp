#include "support/second_client.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "app/route_bindings.h"
#include "game/alliance/alliance_requests.h"
#include "game/arena/arena_requests.h"
#include "game/connection/connection.h"
#include "game/connection/net_detector.h"
#include "game/connection/net_manager.h"
#include "game/data_requires.h"
#include "game/login/server_list_mgr.h"
#include "game/player/user_info.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/common/routes/home_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/guide/guide_steps.h"
#include "support/game_test.h"
#include "support/patience.h"
#include "support/rest.h"
#include "support/stage.h"
#include "support/typed_names.h"
#include "ui/windows/route_table.h"
#include "ui/windows/window_effect.h"
#include "ui/windows/window_manager.h"

extern char** environ;

namespace morvask::test {
namespace {

constexpr const char* kRoleVariable = "MORVASK_SECOND_CLIENT";
/// In its temporary folder: the milliseconds of its clock, which it writes each frame.
constexpr const char* kClockFile = "clock";

/// The file's one number, shared by both processes; null when it cannot be mapped.
std::int64_t* mapClock(const std::filesystem::path& path, bool creates) {
    const int file = ::open(path.c_str(), creates ? O_RDWR | O_CREAT | O_TRUNC : O_RDWR, 0644);
    if (file < 0) return nullptr;
    void* mapped = MAP_FAILED;
    if (!creates || ftruncate(file, sizeof(std::int64_t)) == 0)
        mapped = mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    return mapped == MAP_FAILED ? nullptr : static_cast<std::int64_t*>(mapped);
}
/// The other side reads its commands here and writes its answers there.
constexpr int kCommandFd = 3;
constexpr int kAnswerFd = 4;
/// How long either side waits for the other, or for the server; the rig's own patience would hide this one in the
/// other side's class.
constexpr auto kAnswerPatience = std::chrono::seconds{60};
/// As long as the test itself waits for the real time of a transfer.
constexpr double kWaitForSeconds = 30;
/// How long the other side may take to end once told to quit: it stops its stage and leaves, well within a second.
constexpr auto kQuitPatience = std::chrono::seconds{10};
/// How long it may take when the test has failed, and may have left it in the middle of a command.
constexpr auto kPatienceAfterAFailure = std::chrono::seconds{5};
/// What the other side writes to its log on reading the quit.
constexpr std::string_view kQuitting = "told to quit";

/// Each thread of a process, with its state and where in the kernel it waits: what a process that hangs is at.
std::string threadsOf(int pid) {
    std::string threads;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator{fmt::format("/proc/{}/task", pid), error}) {
        const auto read = [&](const char* file) {
            std::ifstream in{task.path() / file};
            return std::string{std::istreambuf_iterator<char>{in}, {}};
        };
        std::string name = read("comm");
        if (!name.empty() && name.back() == '\n') name.pop_back();
        // The state follows the name, which is in brackets and may hold spaces.
        const std::string stat = read("stat");
        const auto nameEnd = stat.rfind(')');
        const char state = nameEnd != std::string::npos && nameEnd + 2 < stat.size() ? stat[nameEnd + 2] : '?';
        threads += fmt::format("  thread {} \"{}\": state {}, waits in {}\n", task.path().filename().string(), name,
                               state, read("wchan"));
    }
    return threads.empty() ? "  (none left)\n" : threads;
}

/// Answers and texts travel on one line each.
std::string flatten(std::string text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in{line};
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

/// Its answer when a check of its own has failed since the last command: an error in its log, a "??" text.
constexpr std::string_view kFailed = "failed";

}  // namespace

SecondClient::SecondClient(ServicesRig& rig, TestServer& server, const std::string& device, Options options)
    : SecondClient{rig,
                   &server,
                   {.gamePort = server->gamePort(),
                    .httpAddress = server->httpAddress(),
                    .certificatePem = server->identity().certificatePem,
                    .updateKeyPem = server->identity().updateKeys.publicPem},
                   device,
                   std::move(options)} {}

SecondClient::SecondClient(ServicesRig& rig, const SecondClientServer& server, const std::string& device,
                           Options options)
    : SecondClient{rig, nullptr, server, device, std::move(options)} {}

SecondClient::SecondClient(ServicesRig& rig, TestServer* testServer, const SecondClientServer& server,
                           const std::string& device, Options options)
    : rig_{rig}, server_{testServer} {
    const auto certificate = folder_.path() / "trust.pem";
    std::ofstream{certificate} << server.certificatePem;
    std::ofstream{folder_.path() / "update.pem"} << server.updateKeyPem;
    if (options.keepsTheServersTime) {
        theirClock_ = mapClock(folder_.path() / kClockFile, true);
        if (!theirClock_) throw std::runtime_error{"no clock shared with the second client"};
        std::atomic_ref{*theirClock_}.store(0);
    }
    int commands[2];
    int answers[2];
    if (pipe(commands) != 0 || pipe(answers) != 0) throw std::runtime_error{"no pipes for the second client"};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], kCommandFd);
    posix_spawn_file_actions_adddup2(&actions, answers[1], kAnswerFd);
    const std::string log = (folder_.path() / "second_client.log").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string role =
        fmt::format("{}={}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", kRoleVariable, server.gamePort, server.httpAddress,
                    certificate.string(), device, options.dataFolder.string(), static_cast<int>(options.platform),
                    options.store ? static_cast<int>(*options.store) : 0, options.tearsRecords ? 1 : 0,
                    options.followsTheGuide ? 1 : 0, options.atStart);
    // What it makes in the temporary folder goes with this one, even when it is killed.
    std::vector<std::string> environment{role, "TMPDIR=" + folder_.path().string()};
    // Under the address sanitizer, leaks are the test's own process to find: it runs the same client. The check at
    // the other side's exit would only add its own rare crash.
    std::string sanitizer = "ASAN_OPTIONS=detect_leaks=0";
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry{*variable};
        if (entry.starts_with("ASAN_OPTIONS=")) {
            sanitizer = fmt::format("{}:detect_leaks=0", entry);
        } else if (!entry.starts_with("TMPDIR=") && !entry.starts_with("GTEST_")) {
            // The other side runs its one test whole: a shard, a repeat or a report file of this run is not its own.
            environment.emplace_back(entry);
        }
    }
    environment.push_back(sanitizer);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=SecondClientProcess.Serves";
    std::vector<char*> argv{self.data(), filter.data(), nullptr};
    const int spawned = posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(commands[0]);
    close(answers[1]);
    toChild_ = commands[1];
    fromChild_ = answers[0];
    if (spawned != 0) throw std::runtime_error{"the second client did not start"};
    fcntl(fromChild_, F_SETFL, O_NONBLOCK);

    const auto identity = split(ask("hello"), '\t');
    playerId_ = std::stoll(identity.at(0));
    name_ = identity.size() > 1 ? identity[1] : "";
}

SecondClient::~SecondClient() {
    if (toChild_ >= 0) {
        const std::string quit = "quit\n";
        (void)!write(toChild_, quit.data(), quit.size());
        close(toChild_);
    }
    if (pid_ > 0) {
        // A test that has failed may have left the other side in a command that it then waits out before it reads
        // the quit: it is given a moment. Else it has nothing left to do, and one that does not end has hung.
        const bool hasGivenUp = hasFailed_ || std::uncaught_exceptions() > 0 || testing::Test::HasFailure();
        const Patience patience{hasGivenUp ? kPatienceAfterAFailure : kQuitPatience, pid_};
        int status = 0;
        std::string hung;
        // The server goes on meanwhile: its last requests may still be under way.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (patience.isOver()) {
                hung = threadsOf(pid_);
                ::kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            poll();
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
        if (!hung.empty() && !hasGivenUp) {
            const std::string said = lastWords();
            ADD_FAILURE() << fmt::format(
                "the second client did not end when told to quit ({}), {}; its threads:\n{}it said:\n{}",
                patience.told(),
                said.find(kQuitting) != std::string::npos ? "after it had read the quit"
                                                          : "before it had read the quit",
                hung, said);
        } else if (hung.empty() && !hasFailed_ && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            // A check of its own that failed after its last answer.
            ADD_FAILURE() << "the second client ended badly; it said:\n" << lastWords();
        }
    }
    if (fromChild_ >= 0) close(fromChild_);
    if (theirClock_) munmap(theirClock_, sizeof(std::int64_t));
}

void SecondClient::poll() {
    if (server_) server_->poll();
}

void SecondClient::keepTime() {
    if (!theirClock_) return;
    const Millis theirs = std::atomic_ref{*theirClock_}.load();
    if (const Millis ahead = theirs - rig_.clock.now(); ahead > 0)
        rig_.clock.advance(static_cast<double>(ahead) / 1000);
}

std::string SecondClient::lastWords() const {
    std::ifstream in{folder_.path() / "second_client.log"};
    const std::string said{std::istreambuf_iterator<char>{in}, {}};
    return said.substr(said.size() > 3000 ? said.size() - 3000 : 0);
}

void SecondClient::send(const std::string& command) {
    sent_.emplace(std::chrono::hours{1}, pid_);
    const std::string line = command + "\n";
    if (write(toChild_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw std::runtime_error{"the second client has gone"};
}

std::chrono::steady_clock::duration SecondClient::sinceSent() const {
    return sent_ ? sent_->counted() : std::chrono::steady_clock::duration{};
}

std::optional<std::string> SecondClient::takeAnswer(const std::string& command) {
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string answer = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (answer.starts_with("ok\t")) return answer.substr(3);
            if (answer == "ok") return std::string{};
            if (answer == kFailed) {
                hasFailed_ = true;
                throw std::runtime_error{
                    fmt::format("the second client failed a check, asked \"{}\"; it said:\n{}", command, lastWords())};
            }
            throw std::runtime_error{fmt::format("the second client, asked \"{}\": {}", command, answer)};
        }
        char buffer[4096];
        const ssize_t got = read(fromChild_, buffer, sizeof buffer);
        if (got > 0) {
            pending_.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0) {
            hasFailed_ = true;
            throw std::runtime_error{
                fmt::format("the second client ended, asked \"{}\"; it said:\n{}", command, lastWords())};
        }
        return std::nullopt;
    }
}

std::string SecondClient::ask(const std::string& command) {
    send(command);
    return answerTo(command);
}

std::string SecondClient::answerTo(const std::string& command) {
    // Longer than any one wait of the other side's, which says itself what did not come.
    const Patience patience{2 * kAnswerPatience, pid_};
    for (;;) {
        if (auto answer = takeAnswer(command)) return *answer;
        if (patience.isOver()) {
            throw std::runtime_error{fmt::format("the second client did not answer \"{}\" ({}); it said:\n{}", command,
                                                 patience.told(), lastWords())};
        }
        // The other client's requests reach this server, which only works while it is polled.
        keepTime();
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
}

std::optional<std::string> SecondClient::kill(std::chrono::steady_clock::time_point deadline,
                                              const std::function<bool()>& isTime) {
    std::optional<std::string> answer;
    // The deadline falls as late in what the other side could do as on a quiet machine.
    const Patience patience{deadline - std::chrono::steady_clock::now(), pid_};
    for (;;) {
        if (!answer) answer = takeAnswer("the command sent before the kill");
        keepTime();
        poll();
        // Once the command has ended, the moment awaited can no longer come.
        if (isKilled_ || patience.isOver() || (isTime && (isTime() || answer))) break;
        std::this_thread::sleep_for(std::chrono::microseconds{200});
    }
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    close(toChild_);
    toChild_ = -1;
    return answer;
}

void SecondClient::killAtOnce() {
    if (pid_ > 0 && !isKilled_) ::kill(pid_, SIGKILL);
    isKilled_ = true;
}

void SecondClient::open(const std::string& route) {
    ask("open\t" + route);
}

void SecondClient::login() {
    const auto identity = split(ask("login"), '\t');
    name_ = identity.size() > 1 ? identity[1] : "";
}

void SecondClient::renameTo(const std::string& name) {
    if (!server_) throw std::logic_error{"a second client renames its player only on the test's server"};
    server_->as(playerId_, [&name](devserver::Context player) { renameCommander(devserver::Player{player}, name); });
    login();
}

void SecondClient::tap(const std::string& nameOrText) {
    ask("tap\t" + nameOrText);
}

void SecondClient::fillIn(const std::string& field, const std::string& text) {
    ask("fill\t" + field + "\t" + text);
}

void SecondClient::type(const std::string& text) {
    ask("type\t" + text);
}

void SecondClient::runFor(double seconds) {
    ask(fmt::format("run\t{}", seconds));
}

void SecondClient::waitFor(const std::string& words) {
    ask("wait\t" + words);
}

void SecondClient::waitForNode(const std::string& nameOrText) {
    ask("waitnode\t" + nameOrText);
}

void SecondClient::waitUntilGone(const std::string& words) {
    ask("waitgone\t" + words);
}

void SecondClient::closeWindows() {
    ask("close");
}

bool SecondClient::shows(const std::string& words) {
    return ask("shows\t" + words) == "yes";
}

std::string SecondClient::textOf(const std::string& nameOrText) {
    return ask("text\t" + nameOrText);
}

std::vector<std::string> SecondClient::texts() {
    return split(ask("texts"), '\x1f');
}

void SecondClient::screenshot(const std::string& name) {
    ask("screenshot\t" + name);
}

// The other side: this same program, started with the role variable set.

namespace {

std::map<std::string, SecondClientVerb>& taughtVerbs() {
    static std::map<std::string, SecondClientVerb> verbs;
    return verbs;
}

/// Writes in place, a byte at a time with a pause between, so that a kill may fall in the middle. The pause is long
/// enough that a kill sent on seeing the first bytes still lands before the last, however busy the machine: a record
/// of ten bytes stays torn for a tenth of a second.
bool writeTorn(const std::filesystem::path& file, std::string_view bytes, Flush /*flush*/) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    bool written = true;
    for (const char byte : bytes) {
        written = written && ::write(descriptor, &byte, 1) == 1;
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return ::close(descriptor) == 0 && written;
}

}  // namespace

bool teachSecondClients(const std::string& verb, SecondClientVerb perform) {
    taughtVerbs()[verb] = std::move(perform);
    return true;
}

class SecondClientProcess : public testing::Test, public GameRig, public Stage, public SecondClientSide {
protected:
    SecondClientProcess() : Stage{static_cast<ServicesRig&>(*this)} {}

    GameRig& rig() override { return *this; }
    Stage& stage() override { return *this; }

    /// A frame moves the game's clock on by a frame's time, however little time it took; here a frame waits until the
    /// wall has caught up, so the clock runs as a device's does. What gives up on the game's clock (the heartbeat's
    /// answer, a request, the store's goods) then waits as long as on a device while the server, in the other process,
    /// is slow to answer or not polled at all (while the test starts its own client, say). A clock behind the wall's,
    /// after a slow frame, catches up at once.
    void step() override {
        const auto wall = std::chrono::steady_clock::now() - wallStart_;
        const auto ahead = std::chrono::milliseconds{clock.now() - gameStart_} - wall;
        if (ahead.count() > 0) std::this_thread::sleep_for(ahead);
        server.poll();
        stepFrame();
        if (clock_) std::atomic_ref{*clock_}.store(clock.now());
    }

    void loginTo(int port, const std::string& device) {
        // A build with a store logs in to its store first, as the login view has it do.
        if (auto* sdk = SDK_Delegate(); sdk && sdk->getAccessToken().empty()) {
            waitRealTime([sdk] { return sdk->getIsInited(); });
            bool isSdkLoggedIn = false;
            Owner waitingForTheStore;
            sdk->addEventListener(sdk->EVT_TYPE_LOGIN_SUCCESS, &waitingForTheStore,
                                  [&isSdkLoggedIn] { isSdkLoggedIn = true; });
            sdk->doLogin();
            waitRealTime([&isSdkLoggedIn] { return isSdkLoggedIn; });
        }
        ServerListMgr::get().serverListHandler(
            {.serverList = {{.id = 1, .name = "Test", .ip = "127.0.0.1", .port = port}}});
        NetManager& net = NetManager::get();
        net.init({.uid = device, .isTourist = true, .serverId = 1});
        bool ready = false;
        Owner waiting;
        net.addEventListener(NET_INIT_COMMUNICTION_COMPLETE, &waiting, [&ready] { ready = true; });
        net.connect();
        waitRealTime([&] { return ready; });
        DataRequires::get().load();
        bool loggedIn = false;
        net.addEventListener(NET_LOGIN_SUCC, &waiting, [&loggedIn] { loggedIn = true; });
        net.loginServer();
        waitRealTime([&] { return loggedIn; });
        // As after the login view's: the heartbeat runs, and a lost connection is repaired.
        if (auto* detector = NetDetector::find()) detector->start();
        waitForRest();
    }

    void waitRealTime(const std::function<bool()>& isDone) override {
        const Patience patience{kAnswerPatience, getppid()};
        // `isDone` is asked once a frame: some count the frames.
        while (!isDone()) {
            if (patience.isOver()) throw std::runtime_error{fmt::format("no answer in time ({})", patience.told())};
            step();
        }
    }

    /// Steps until it is there; fails after some seconds.
    void waitShown(const std::string& what, const std::function<bool()>& isShown) {
        const Patience patience{std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(kWaitForSeconds)),
                                getppid()};
        while (!isShown()) {
            if (patience.isOver())
                throw std::runtime_error{fmt::format("\"{}\" did not show ({})", what, patience.told())};
            step();
        }
    }

    void waitForRest() { waitShown("the screen's rest", ComeToRest{}); }

    std::string perform(const std::vector<std::string>& parts) {
        const std::string& verb = parts.at(0);
        const auto argument = [&parts](std::size_t index) { return index < parts.size() ? parts[index] : ""; };
        if (verb == "hello") return fmt::format("{}\t{}", UserInfo::get().id, UserInfo::get().name);
        if (verb == "login") {
            WindowManager::clear();
            waitForRest();
            loginTo(port_, device_);
            return fmt::format("{}\t{}", UserInfo::get().id, UserInfo::get().name);
        }
        if (verb == "open") return openRoute(split(argument(1), ' '));
        if (verb == "tap") {
            tap(argument(1));
            waitForRest();
            return {};
        }
        if (verb == "fill") {
            fillIn(argument(1), argument(2));
            pressKey(EditKey::Return);
            waitForRest();
            return {};
        }
        if (verb == "type") {
            type(argument(1));
            pressKey(EditKey::Return);
            waitForRest();
            return {};
        }
        if (verb == "run") {
            runFor(std::stod(argument(1)));
            waitForRest();
            return {};
        }
        if (verb == "wait") {
            waitShown(argument(1), [&] { return static_cast<bool>(shows(argument(1))); });
            return {};
        }
        if (verb == "waitnode") {
            waitShown(argument(1), [&] { return !findAll(argument(1)).empty(); });
            return {};
        }
        if (verb == "waitgone") {
            waitShown("no " + argument(1), [&] { return !shows(argument(1)); });
            return {};
        }
        if (verb == "close") {
            WindowManager::clear();
            waitForRest();
            return {};
        }
        if (verb == "shows") return shows(argument(1)) ? "yes" : "no";
        if (verb == "clock?") {
            const auto wall = std::chrono::steady_clock::now() - wallStart_;
            return fmt::format("{} {}", std::chrono::milliseconds{clock.now() - gameStart_}.count(),
                               std::chrono::duration_cast<std::chrono::milliseconds>(wall).count());
        }
        if (verb == "text") return flatten(textOf(argument(1)));
        if (verb == "texts") {
            std::string all;
            for (const std::string& text : texts()) all += flatten(text) + '\x1f';
            return all;
        }
        if (verb == "screenshot") {
            screenshot(argument(1));
            return {};
        }
        if (const auto taught = taughtVerbs().find(verb); taught != taughtVerbs().end())
            return taught->second(*this, parts);
        throw std::runtime_error{"no such command: " + verb};
    }

    std::string openRoute(const std::vector<std::string>& words);

    int port_ = 0;
    std::string device_;
    /// Where it tells the test's process its clock, when that keeps the server's time by it.
    std::int64_t* clock_ = nullptr;
    /// Where the game's clock and the wall's stood as the client started.
    Millis gameStart_ = clock.now();
    std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();
    RouteTable routeTable;
    std::optional<BGMgr> guideMgr{std::in_place};
};

std::string SecondClientProcess::openRoute(const std::vector<std::string>& words) {
    const std::string& route = words.at(0);
    const auto rest = [&words](std::size_t from) {
        std::string joined;
        for (std::size_t index = from; index < words.size(); ++index)
            joined += (joined.empty() ? "" : " ") + words[index];
        return joined;
    };
    if (route == "home") {
        morvask::open(routes::HomePage{});
    } else if (route == "chat") {
        morvask::open(routes::Chat{.tab = words.size() > 1 ? std::stoi(words[1]) : routes::Chat::kWorldTab,
                                   .privateTarget = rest(2)});
    } else if (route == "mail") {
        morvask::open(routes::Mail{});
    } else if (route == "mailto") {
        morvask::open(routes::MailTo{rest(1)});
    } else if (route == "rank") {
        morvask::open(routes::Rank{.tab = std::stoi(words.at(1))});
    } else if (route == "alliance") {
        // As the home page does: the alliance's information first.
        auto state = std::make_shared<std::optional<ReturnCode>>();
        exec(GetMyAllianceInfoCommand{},
             GetMyAllianceInfoCommand::Done::unowned([state](ReturnCode got) { *state = got; }));
        waitRealTime([&] { return state->has_value(); });
        if (**state != ReturnCode::SUCCESS) throw std::runtime_error{"the alliance's information was refused"};
        morvask::open(routes::Alliance{});
    } else if (route == "alliances") {
        morvask::open(
            routes::AllianceHasNot{words.size() > 1 ? std::stoi(words[1]) : routes::AllianceHasNot::kListTab});
    } else if (route == "arena") {
        // As the arena building does: the base information first, and the squad tab when there is none.
        auto state = std::make_shared<std::optional<ReturnCode>>();
        exec(GetArenaInfoCommand{}, GetArenaInfoCommand::Done::unowned([state](ReturnCode got) { *state = got; }));
        waitRealTime([&] { return state->has_value(); });
        const int tab = **state != ReturnCode::SUCCESS ? routes::Arena::kSquadTab
                        : words.size() > 1             ? std::stoi(words[1])
                                                       : routes::Arena::kChallengeTab;
        morvask::open(routes::Arena{.tab = tab});
    } else if (route == "card") {
        morvask::open(routes::PlayerCard{PlayerId{std::stoll(words.at(1))}, rest(2)});
    } else {
        throw std::runtime_error{"no such route: " + route};
    }
    waitForRest();
    return {};
}

/// The other side's whole run. It exists only in a program started as the second client.
class SecondClientServes : public SecondClientProcess {
    void TestBody() override;
};

[[maybe_unused]] const bool kServesWhenAsked = [] {
    if (!std::getenv(kRoleVariable)) return false;
    testing::RegisterTest("SecondClientProcess", "Serves", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> SecondClientProcess* { return new SecondClientServes; });
    return true;
}();

void SecondClientServes::TestBody() {
    const char* role = std::getenv(kRoleVariable);
    const auto parts = split(role, '\t');
    settings.serverListHost = parts.at(1);
    settings.trustRootPem = [&] {
        std::ifstream in{parts.at(2)};
        return std::string{std::istreambuf_iterator<char>{in}, {}};
    }();
    settings.updateKeyPem = [&] {
        std::ifstream in{std::filesystem::path{parts.at(2)}.replace_filename("update.pem")};
        return std::string{std::istreambuf_iterator<char>{in}, {}};
    }();
    if (!parts.at(4).empty()) {
        device.dataFolder = parts[4];
        // The device's key ring outlives the process too: what is kept there goes into the files kept where no ring
        // answers (the store's account among them).
        keyRing->answers = false;
    }
    settings.platform = static_cast<TargetPlatform>(std::stoi(parts.at(5)));
    if (const int store = std::stoi(parts.at(6))) settings.store = static_cast<SDKType>(store);
    if (parts.at(7) == "1") device.writeRecord = writeTorn;
    // The client takes the settings when it starts.
    restart();
    bindRoutes(routeTable);
    startStage();
    port_ = std::stoi(parts.at(0));
    device_ = parts.at(3);
    if (const char* folder = std::getenv("TMPDIR"))
        clock_ = mapClock(std::filesystem::path{folder} / kClockFile, false);
    if (parts.at(8) == "1") {
        guideMgr.reset();
        guideMgr.emplace(guideSteps());
    }
    if (parts.size() > 9 && !parts[9].empty()) perform({parts[9]});
    loginTo(port_, device_);

    std::string buffer;
    bool hasSaidFailed = false;
    fcntl(kCommandFd, F_SETFL, O_NONBLOCK);
    for (;;) {
        char chunk[4096];
        const ssize_t got = read(kCommandFd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got > 0) buffer.append(chunk, static_cast<std::size_t>(got));
        for (auto end = buffer.find('\n'); end != std::string::npos; end = buffer.find('\n')) {
            const std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            if (line == "quit") {
                fmt::print("{}\n", kQuitting);
                std::fflush(stdout);
                stopStage();
                return;
            }
            std::string answer;
            try {
                const std::string result = perform(split(line, '\t'));
                answer = result.empty() ? "ok\n" : "ok\t" + result + "\n";
            } catch (const std::exception& error) {
                answer = "error " + flatten(error.what()) + "\n";
            }
            // Said once: the test ends there, and the failure stands in this side's log.
            if (HasFailure() && !hasSaidFailed) {
                hasSaidFailed = true;
                answer = std::string{kFailed} + "\n";
            }
            (void)!write(kAnswerFd, answer.data(), answer.size());
        }
        // Between commands the client lives on: pushes arrive and timers run.
        step();
    }
    stopStage();
}

}  // namespace morvask::test
