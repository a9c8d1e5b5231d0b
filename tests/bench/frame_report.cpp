// `./test --bench`: the micro benchmarks, then the game's own figures, written to build/bench.json.
//
// The figures come from the whole client against the development server, on the base of a player who has built a lot, a
// six-against-six battle, the world map while a finger drags it, and the longest lists and grids of the windows, full,
// while a finger scrolls them. Each figure is the worst of all scenes; each window's first and later opening
// times are listed.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <ranges>
#include <sstream>
#include <thread>

#include "base/json.h"
#include "base/scheduler.h"
#include "bench/targets.h"
#include "devserver/activities/schedule.h"
#include "devserver/alliance/alliance.h"
#include "devserver/login/account.h"
#include "devserver/mail/mailbox.h"
#include "devserver/seeds.h"
#include "engine/scene/director.h"
#include "engine/text/glyph_atlas.h"
#include "game/accessory/accessory_system_manager.h"
#include "game/activities/activity_manager.h"
#include "game/chat/chat_manager.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/rank/rank_manager.h"
#include "net/request_layer.h"
#include "protocol/chat/chat_messages.h"
#include "rules/accessory/accessory_tables.h"
#include "rules/activities/activity_tables.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/alliance/alliance_tables.h"
#include "rules/battle/battle_simulation.h"
#include "screens/accessory/accessory_system_window.h"
#include "screens/accessory/warehouse/warhouse_view.h"
#include "screens/activities/hub/activity_main_window.h"
#include "screens/alliance/alliance_windows.h"
#include "screens/alliance/member/alliance_member_view.h"
#include "screens/base/building/abstract_building.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/fight_window.h"
#include "screens/battle/form_loc.h"
#include "screens/common/home_page_link.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/battle_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/common/routes/strengthening_routes.h"
#include "screens/common/routes/tasks_routes.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/mail/mail_window.h"
#include "screens/social/rank/rank_window.h"
#include "screens/strengthening/lab_window.h"
#include "screens/world/map/world_map.h"
#include "support/client_test.h"
#include "support/folders.h"
#include "support/own_clock.h"
#include "support/windows.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kFramesPerScene = 600;
/// The frames of each scene when the scenes are only checked: a whole stroke of each finger, which a shorter one would
/// make a tap.
constexpr int kCheckedFrames = 120;
/// What the base of a player who has built a lot shows at the least.
constexpr int kLeastBuildings = 10;
constexpr double kBattleSeconds = 2;
constexpr double kSettleSeconds = 1;

/// What the start is judged against: the client's own start of an earlier build on the same machine.
///
/// The start judged is the client's: from its first line to the login view, without the loading of this program and
/// the development server's building of its world, which a phone's start does not do and which grows with the
/// server's content (`client_start_cpu_ms`). The process's whole start is printed beside it (`start_cpu_ms`).
struct StartReference {
    /// Given as a number, or read from that build's bench.json.
    std::optional<double> millis;
    /// That build's morvask-bench, whose starts are measured side by side with this one's, one after the other, so that
    /// what else the machine does weighs on both alike. It must answer `--start-once` as this program does.
    std::string program;

    /// A number of milliseconds, a bench.json, or a program.
    static StartReference from(const std::string& given) {
        size_t used = 0;
        try {
            const double millis = std::stod(given, &used);
            if (used == given.size()) return {.millis = millis};
        } catch (const std::invalid_argument&) {
        }
        if (!std::filesystem::is_regular_file(given)) {
            throw std::runtime_error{fmt::format("the start's reference {} is no number and no file", given)};
        }
        if (access(given.c_str(), X_OK) == 0) return {.program = std::filesystem::absolute(given).string()};
        const std::optional<double> millis = Json::parse(readWholeFile(given)).optional<double>("client_start_cpu_ms");
        if (!millis) {
            throw std::runtime_error{fmt::format(
                "{} holds no client_start_cpu_ms: measure that build side by side, --start-reference=ITS_MORVASK_BENCH",
                given)};
        }
        return {.millis = millis};
    }
};

/// What one run measures: everything, or, to profile a part of it (under callgrind, say), only the scenes and windows
/// named with `--only=base,chat,vip` ("start" for the start alone), each scene for `--frames=N` frames. Such a run
/// prints its figures but leaves build/bench.json and the micro benchmarks alone; it times one start, unless it names
/// "start".
///
/// The start is judged against the same figure of an earlier build on the same machine, given with
/// `--start-reference=MS` or as that build's bench.json, `--start-reference=PATH`.
struct Selection {
    std::vector<std::string> names;
    int frames = kFramesPerScene;
    std::optional<StartReference> startReference;
    /// `--check-scenes`: each scene is only built, on all its data, and stepped for a few frames, to see that it shows
    /// what it stands for. Nothing is timed, drawn or written, and no window's opening is measured.
    bool checksScenes = false;

    bool isWhole() const { return names.empty(); }
    bool wants(std::string_view name) const { return isWhole() || std::ranges::find(names, name) != names.end(); }
    /// Takes its flags out of the command line.
    static Selection takenFrom(int& argc, char** argv) {
        Selection selection;
        int kept = 1;
        for (int i = 1; i < argc; ++i) {
            const std::string_view argument = argv[i];
            if (argument.starts_with("--only=")) {
                for (const auto name : std::views::split(argument.substr(7), ','))
                    selection.names.emplace_back(std::string_view{name.begin(), name.end()});
            } else if (argument.starts_with("--frames=")) {
                selection.frames = std::max(2, std::stoi(std::string{argument.substr(9)}));
            } else if (argument == "--check-scenes") {
                selection.checksScenes = true;
                selection.frames = kCheckedFrames;
            } else if (argument.starts_with("--start-reference=")) {
                selection.startReference = StartReference::from(std::string{argument.substr(18)});
            } else {
                argv[kept++] = argv[i];
            }
        }
        argc = kept;
        return selection;
    }
};

/// A scene that lacks what it stands for would measure something lighter: the run stops instead.
void require(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error{fmt::format("the benchmark's scene lacks {}", what)};
}

double millisSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

double ownMillisSince(std::chrono::nanoseconds start) {
    return std::chrono::duration<double, std::milli>(ownTime() - start).count();
}

/// The processor time that the process has used, in milliseconds: what waiting does not cost.
double cpuMillis() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto millis = [](const timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return millis(usage.ru_utime) + millis(usage.ru_stime);
}

/// The machine's load over the last minute: what the other processes weigh on every figure measured in seconds.
double loadAverage() {
    std::ifstream loadavg{"/proc/loadavg"};
    double load = 0;
    loadavg >> load;
    return load;
}

/// What the client's thread waited for, which its own time holds: the disk (blocks read, and pages of memory that it
/// had to read back), and the times it gave the processor up of its own accord (for the disk, or a lock).
struct Waits {
    long blocksRead = 0;
    long pagesRead = 0;
    long yields = 0;

    static Waits now() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {usage.ru_inblock, usage.ru_majflt, usage.ru_nvcsw};
    }
    Waits operator-(const Waits& other) const {
        return {blocksRead - other.blocksRead, pagesRead - other.pagesRead, yields - other.yields};
    }
};

double residentMegabytes() {
    std::ifstream statm{"/proc/self/statm"};
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    return values.at(at);
}

/// One scene's frames, each taken apart.
struct SceneFigures {
    std::string name;
    std::vector<double> cpu;    ///< update and batching
    std::vector<double> whole;  ///< the same and OpenGL, until the picture is done
    std::vector<double> bare;   ///< the frame's OpenGL calls once more, alone, after a rest as long as its own work
    std::vector<double> hot;    ///< the same straight after the frame's drawing, printed beside it
    int drawCalls = 0;

    double frameCpu() const { return percentile(cpu, 0.5); }
    double againstBareGl() const { return bench::againstReplays(whole, bare); }
    double againstHotReplay() const { return bench::againstReplays(whole, hot); }
    double p99() const { return percentile(whole, 0.99); }
    double median() const { return percentile(whole, 0.5); }
};

/// The client, with a player who has built a lot.
class BenchRig : public ClientRig {
public:
    /// Batches every frame, as the game does, and not only those that a figure times.
    void step() override {
        ClientRig::step();
        if (isComposing) Engine::get().composeFrame();
    }

    /// The process's work from its start to the login view: every frame batched, and the last one drawn, which decodes
    /// and uploads its pictures. The software renderer's work on the frames between is left out, as a phone's GPU
    /// would do it; the loading scene's timed waits cost frames but no time, as the clock is the rig's.
    struct Start {
        double process = 0;
        /// The same from the client's start on: without the loading of this program and the development server's
        /// making of its world, which the rig does first.
        double client = 0;
    };
    Start startCpuMillis() {
        const double before = cpuMillis();
        start(kShortScreen);
        isComposing = true;
        runUntil([this] { return !findAll("uiEnter").empty(); });
        isComposing = false;
        Engine::get().capture();
        const double after = cpuMillis();
        return {after, after - before};
    }

    bool isComposing = false;
    int frames = kFramesPerScene;
    /// Off, `measure` only steps and batches its frames, with the finger, and times nothing.
    bool isTiming = true;

    /// A frame as the game steps it: without the rig's look at every text on the screen now and then, which is no
    /// work of the client's and would count in the frames and openings that it falls in.
    void stepClientFrame() {
        if (!isClockHeld) clock.advance(kFrameSeconds);
        Director::get().step();
    }

    void given(const std::function<void(devserver::Player&)>& work) {
        change(work);
        sync();
        relogin();
        runFor(kSettleSeconds);
    }

    /// The home page drawn for a while, as a player sees it before a first tap: what it loads to show itself is not
    /// the first window's.
    void lookAtTheHomePage() {
        isComposing = true;
        runFor(kSettleSeconds);
        isComposing = false;
        Engine::get().capture();
    }

    /// The finger of a measured scene. What it does before a frame is handed to the client at that frame's start, in
    /// its time, as the game's loop hands over the system's touches before it steps. (The rig's `press` and `moveTo`
    /// each step a frame of their own, untimed: the touch's handling would be left out, and the client's clock would
    /// run at twice the speed.)
    void fingerDown(Vec2 point) { fingerSteps_.push_back({FingerStep::Down, point}); }
    void fingerTo(Vec2 point) { fingerSteps_.push_back({FingerStep::Move, point}); }
    void fingerUp() { fingerSteps_.push_back({FingerStep::Up, {}}); }

    /// Draws frames as the game's loop does, and times their parts. `beforeFrame` moves the finger (`fingerDown`).
    /// Not inlined, so that a profile can be taken of it alone (callgrind's `--toggle-collect`).
    [[gnu::noinline]] SceneFigures measure(std::string name, const std::function<void(int)>& beforeFrame = {}) {
        SceneFigures figures{.name = std::move(name)};
        if (!isTiming) {
            for (int frame = 0; frame < frames; ++frame) {
                if (beforeFrame) beforeFrame(frame);
                server.poll();
                handOverFinger();
                stepClientFrame();
                Engine::get().composeFrame();
            }
            liftFinger();
            return figures;
        }
        // The replays send each frame's uploads again: the renderer keeps what it decodes for them, until the next
        // frame.
        Engine::get().composeFrame().setReplayable(true);
        Engine::get().capture();  // the first drawing makes the GL context and uploads what is on screen
        for (int frame = 0; frame < frames; ++frame) {
            if (beforeFrame) beforeFrame(frame);
            server.poll();
            const auto start = Steady::now();
            handOverFinger();
            stepClientFrame();
            Renderer& renderer = Engine::get().composeFrame();
            figures.cpu.push_back(millisSince(start));
            renderer.submit();
            glFinish();
            figures.whole.push_back(millisSince(start));
            figures.drawCalls = std::max(figures.drawCalls, renderer.stats().drawCalls);

            const auto replayedMillis = [&renderer] {
                const auto replay = Steady::now();
                renderer.resubmit();
                glFinish();
                return millisSince(replay);
            };
            figures.hot.push_back(replayedMillis());

            // The software renderer's threads sleep while the frame's own work runs, and on a virtual machine they
            // wake the slower the longer they slept. Straight after a drawing they are awake, which no frame of the
            // game's finds them: the replay that the frame is judged against waits as long as the frame's own work
            // first, without touching memory, so that the two differ by that work and what it does to the caches.
            for (const auto rest = Steady::now(); millisSince(rest) < figures.cpu.back();) {
            }
            figures.bare.push_back(replayedMillis());
        }
        Engine::get().composeFrame().setReplayable(false);
        liftFinger();
        return figures;
    }

    /// A window's first opening, which loads what it needs, as a player's first tap meets it.
    struct Opening {
        double cold = 0;
        double warm = 0;
        /// What the first opening waited for, which its time holds.
        Waits coldWaits;
        /// The glyphs that the first opening rasterised.
        int coldGlyphs = 0;
    };

    /// The first opening, then the time to build it again, the median of a few, as what else the machine does (its
    /// caches, its disk) may still stretch any one of them.
    Opening openingMillis(const WindowOpening& window) {
        constexpr int kOpenings = 5;
        Opening opening;
        window.prepare(*this);
        const Waits before = Waits::now();
        const int glyphs = GlyphAtlas::get().rasterisedCount();
        opening.cold = openedMillis(window);
        opening.coldWaits = Waits::now() - before;
        opening.coldGlyphs = GlyphAtlas::get().rasterisedCount() - glyphs;
        runFor(kSettleSeconds);
        closeAll(*this);
        std::vector<double> openings;
        for (int i = 0; i < kOpenings; ++i) {
            window.prepare(*this);
            openings.push_back(openedMillis(window));
            closeAll(*this);
        }
        opening.warm = percentile(openings, 0.5);
        return opening;
    }

    /// The time of an opening that opened what it says, a window, a page, a pop-up or a change in place alone: the
    /// time of one that opened nothing, where the bench's player cannot open it, would be no window's.
    double openedMillis(const WindowOpening& window) {
        const ScreenStanding before = ScreenStanding::of(*this, window);
        const double millis = buildingMillis(window);
        if (window.shown) return millis;
        const std::vector<std::string> faults =
            openingFaults(window, ScreenChange::between(before, ScreenStanding::of(*this, window)));
        if (!faults.empty()) throw RigError{fmt::format("the benchmark timed {}", fmt::join(faults, "; "))};
        return millis;
    }

    /// The client's work from the tap's route to the last frame that changed the window: until its opening effect has
    /// ended, no request of its holds the mask and its nodes have stayed as they are for a while; for a window that
    /// never comes to rest, to the first frame drawn once it is on show (`WindowOpening::shown`). The server's work on
    /// the replies is left out, as is the time they spend on their way. It is the thread's own time (`ownTime`), so
    /// that the other programs of a busy machine do not count, while a wait for the disk does.
    [[gnu::noinline]] double buildingMillis(const WindowOpening& opening) {
        constexpr int kStillFrames = 30;
        constexpr int kMostFrames = 1200;
        const auto start = ownTime();
        const double serving = server.pollMillis();
        const double waiting = waitingMillis();
        // An opening that asks for something first has the server answer it in the middle, and may wait for a transfer.
        opening.open(*this);
        double building = ownMillisSince(start) - (server.pollMillis() - serving) - (waitingMillis() - waiting);
        double built = building;
        int nodes = Node::liveCount();
        for (int frame = 0, still = 0; frame < kMostFrames && still < kStillFrames; ++frame) {
            server.poll();
            const auto frameStart = ownTime();
            stepClientFrame();
            Engine::get().composeFrame();
            building += ownMillisSince(frameStart);
            if (opening.shown) {
                if (opening.shown(*this)) return building;
                continue;
            }
            const Handle<AbstractFullScreenWindow> window = WindowManager::getCurrentWindow();
            const bool isOpening = (window && !window->getIsOpenComplete()) || RequestLayer::get().isMasked();
            if (isOpening || Node::liveCount() != nodes) {
                nodes = Node::liveCount();
                built = building;
                still = 0;
            } else {
                ++still;
            }
        }
        if (opening.shown) throw RigError{fmt::format("{} was not shown after {} frames", opening.name, kMostFrames)};
        return built;
    }

private:
    struct FingerStep {
        enum Kind { Down, Move, Up } kind;
        Vec2 point;
    };

    /// A stroke cut short by the number of frames ends here, so that what comes next starts without a finger.
    void liftFinger() {
        if (isFingerDown_) fingerUp();
        handOverFinger();
    }

    void handOverFinger() {
        TouchDispatcher& touches = Director::get().touches();
        for (const auto& [kind, point] : fingerSteps_) {
            if (kind == FingerStep::Down) touches.press(0, fingerAt_ = point);
            if (kind == FingerStep::Move) touches.move(0, fingerAt_ = point);
            if (kind == FingerStep::Up) touches.release(0, fingerAt_);
            isFingerDown_ = kind != FingerStep::Up;
        }
        fingerSteps_.clear();
    }

    std::vector<FingerStep> fingerSteps_;
    Vec2 fingerAt_;
    bool isFingerDown_ = false;
};

/// Whole battles on one core, set-up included.
double battlesPerSecond() {
    useBuiltTables();
    protocol::FightInitData record = sixAgainstSixRecord(1);
    int battles = 0;
    const auto start = Steady::now();
    while (millisSince(start) < kBattleSeconds * 1000) {
        for (int i = 0; i < 100; ++i, ++battles) {
            ++record.seed;
            BattleSimulation battle{record};
            benchmark::DoNotOptimize(battle.run());
        }
    }
    return battles / (millisSince(start) / 1000);
}

constexpr std::string_view kEmptyWindowFlag = "--empty-window";

/// What a process that only opens a GL window holds, printed: the figure that the game's memory is taken above.
int printEmptyWindowMegabytes() {
    ServicesRig rig;
    rig.startServices();
    Stage stage{rig};
    stage.startStage();
    Engine::get().capture();
    std::cout << residentMegabytes() << "\n";
    stage.stopStage();
    return 0;
}

/// What a new process of `program` prints when run with `flag` alone.
std::string printedBy(std::string program, std::string_view flag) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error{"cannot make a pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string argument{flag};
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string printed;
    std::array<char, 256> chunk{};
    for (ssize_t got = 0; (got = read(pipe[0], chunk.data(), chunk.size())) > 0;) printed.append(chunk.data(), got);
    close(pipe[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error{fmt::format("{} run with {} failed", program, flag)};
    }
    return printed;
}

std::string printedBySelf(std::string_view flag) {
    return printedBy("/proc/self/exe", flag);
}

/// The same, measured in a new process of this program, so that nothing this one has loaded counts.
double emptyWindowMegabytes() {
    return std::stod(printedBySelf(kEmptyWindowFlag));
}

constexpr std::string_view kStartFlag = "--start-once";
/// The processor time of one start varies with what else the machine runs by more than the margins it is judged by:
/// the figure is the median of this many, each in a process of its own.
constexpr int kStarts = 7;

/// A start to the login view in a process that does nothing else, its processor time printed.
int printStartMillis() {
    BenchRig rig;
    const BenchRig::Start start = rig.startCpuMillis();
    std::cout << fmt::format("{:.3f} {:.3f}\n", start.process, start.client);
    rig.stop();
    return 0;
}

BenchRig::Start startPrintedBy(const std::string& program) {
    std::istringstream printed{printedBy(program, kStartFlag)};
    BenchRig::Start start;
    if (!(printed >> start.process >> start.client)) {
        throw std::runtime_error{fmt::format("{} printed no start with {}", program, kStartFlag)};
    }
    return start;
}

/// The starts, each in a new process; with a reference program, as many of its starts, in pairs with this one's, each
/// program going first in every other pair, so that what the one before leaves behind (the disk's pages in memory,
/// the processor's caches, the machine's load a moment later) weighs on both alike.
std::vector<BenchRig::Start> startMillis(const std::string& referenceProgram,
                                         std::vector<BenchRig::Start>& referenceStarts) {
    std::vector<BenchRig::Start> starts;
    for (int pair = 0; pair < kStarts; ++pair) {
        const bool isReferenceFirst = pair % 2 == 1;
        if (!referenceProgram.empty() && isReferenceFirst) referenceStarts.push_back(startPrintedBy(referenceProgram));
        starts.push_back(startPrintedBy("/proc/self/exe"));
        if (!referenceProgram.empty() && !isReferenceFirst) referenceStarts.push_back(startPrintedBy(referenceProgram));
    }
    return starts;
}

/// The alliance that the built-up player leads, with this many members in all: computer players, taken from the
/// alliances they are in unless they lead them.
void allianceOf(devserver::Player& player, int members) {
    const devserver::Context context = player.context();
    const devserver::Alliance wing = devserver::Alliance::of(context);
    // Beyond what its level admits, for the while it takes to admit them.
    auto& level = wing.state().sciences.at(allianceScience::kLevel).level;
    const int kept = std::exchange(level, members);
    for (const devserver::Id id : context.store().keys<devserver::PlayerState>()) {
        if (std::ssize(wing.state().members) >= members) break;
        const devserver::Context other = context.as(id);
        if (id == context.playerId() || devserver::isHuman(other)) continue;
        if (devserver::hasAlliance(other)) {
            const devserver::Alliance theirs = devserver::Alliance::of(other);
            if (theirs.id() == wing.id() || theirs.leader() == id) continue;
            theirs.release(id);
        }
        wing.admit(id);
    }
    level = kept;
}

/// A finger that scrolls a list up and down, a stroke at a time.
std::function<void(int)> scrolling(BenchRig& rig) {
    return [&rig](int frame) {
        constexpr int kStroke = 60;
        constexpr double kStep = 5;
        const Vec2 middle = visibleSize().centre();
        const double direction = frame / kStroke % 2 == 0 ? 1 : -1;
        if (frame % kStroke == 0) rig.fingerDown(middle);
        rig.fingerTo(middle + Vec2{0, direction * kStep * (frame % kStroke)});
        if (frame % kStroke == kStroke - 1) rig.fingerUp();
    };
}

/// World lines from another player, longer and shorter, with ids from `id` on.
protocol::WorldChatPush worldLines(int count, std::int64_t id) {
    protocol::WorldChatPush push;
    for (int i = 0; i < count; ++i, ++id) {
        const std::string words =
            i % 3 == 0 ? "Gathering at the oil field by the coast, bring escorts and fuel" : "On my way";
        push.messages.push_back({.id = id,
                                 .sourceId = PlayerId{7},
                                 .head = 1 + i % 4,
                                 .sourceName = "Wren",
                                 .content = fmt::format("{} #{}", words, id)});
    }
    return push;
}

struct Report {
    std::vector<SceneFigures> scenes;
    double windowOpenMillis = 0;
    std::string slowestWindow;
    /// The same of the first openings.
    double coldWindowOpenMillis = 0;
    std::string slowestColdWindow;
    /// Each window's opening times, in the order they were opened.
    std::vector<std::pair<std::string, BenchRig::Opening>> windows;
    /// The medians of `starts`.
    double startCpuMillis = 0;
    double clientStartCpuMillis = 0;
    std::vector<BenchRig::Start> starts;
    /// The reference program's, measured between this program's.
    std::vector<BenchRig::Start> referenceStarts;
    /// The client's start that this one's is judged against: given, or the median of `referenceStarts`.
    std::optional<double> referenceClientStartCpuMillis;
    double memoryMegabytes = 0;
    double battlesPerSecond = 0;
    /// When the measuring began.
    double startingLoad = 0;
};

std::vector<double> startsOf(const std::vector<BenchRig::Start>& starts, double BenchRig::Start::*part) {
    std::vector<double> millis;
    for (const BenchRig::Start& start : starts) millis.push_back(start.*part);
    return millis;
}

/// The number of rows of the front list of that kind.
template <class View>
int rowsOf(BenchRig& rig) {
    const auto views = rig.all<View>();
    return views.empty() ? 0 : static_cast<int>(views.back()->list()->getDataList().size());
}

constexpr int kMembers = 100;
constexpr int kChatLines = 500;
constexpr int kMails = 300;

/// Fills on the server what the fullest windows show: an alliance of `kMembers`, `kMails` letters, a board longer
/// than it shows, and an accessory for each cell of the warehouse. Nothing of it is opened, so that the windows that
/// show it still meet their first opening afterwards.
void fillTheLists(BenchRig& rig) {
    rig.change([](devserver::Player& player) { allianceOf(player, kMembers); });
    crowdTheBoards(rig);
    rig.given([](devserver::Player& player) {
        const devserver::Context context = player.context();
        auto& box = context.state<devserver::Mailbox>().of(MailBoxIndex::Common);
        for (int index = static_cast<int>(box.size()); index < kMails; ++index) {
            devserver::fileLetter(context, MailBoxIndex::Common,
                                  {protocol::MailType::Player, "FrostWing", fmt::format("Report {}", index),
                                   "All quiet on the northern line."});
        }
        // Enough free accessories of every kind for each cell of the warehouse's grid.
        auto& owned = player.city().accessories.accessories;
        const auto& kinds = Accessory_temp.rows();
        int id = std::ranges::max(owned, {}, &protocol::AccessoryRecord::id).id;
        for (size_t index = 0; index < AccessoryView::kCells; ++index)
            owned.push_back({.sid = kinds.at(index % kinds.size()).accessSid, .id = ++id});
    });
}

/// The frames of the windows that hold the most, each full (`fillTheLists`), while a finger scrolls them. Each scene
/// first makes sure that its data has come.
void measureFullWindows(BenchRig& rig, Report& report, const Selection& only) {
    constexpr double kRowsTickIn = 12;
    const auto scene = [&](std::string name, const std::function<void()>& show) {
        if (!only.wants(name)) return;
        show();
        rig.runFor(kSettleSeconds);
        report.scenes.push_back(rig.measure(std::move(name), scrolling(rig)));
        closeAll(rig);
    };

    scene("alliance members", [&] {
        open(routes::Alliance{});
        rig.runFor(kSettleSeconds);
        rig.all<AllianceWindow>().back()->selectTab(AllianceWindow::kMembersTab);
        rig.runFor(kSettleSeconds);
        require(rowsOf<MemberPage>(rig) == kMembers, fmt::format("{} members", kMembers));
    });

    // The channel keeps its latest 50 (as the list does), so a chat of 500 lines is one that they pass through while
    // the finger scrolls: the list drops the oldest as it adds.
    if (only.wants("chat")) {
        open(routes::Chat{});
        rig.runFor(kSettleSeconds);
        constexpr int kLinesAPush = 5;
        int sent = 0;
        const auto& held = ChatManager::get().chatWorldInfosQueue.infos;
        std::int64_t lastId = held.empty() ? 0 : held.back()->id;
        report.scenes.push_back(rig.measure("chat", [&](int frame) {
            scrolling(rig)(frame);
            // Spread over the frames, a few at a time.
            const int due = kChatLines * (frame + 1) / rig.frames;
            if (due - sent >= kLinesAPush || (frame == rig.frames - 1 && due > sent)) {
                const protocol::WorldChatPush lines = worldLines(due - sent, lastId + 1);
                lastId = lines.messages.back().id;
                rig.server.push(rig.playerId(), lines);
                sent = due;
            }
        }));
        rig.runFor(kSettleSeconds);
        require(sent == kChatLines && !held.empty() && held.back()->id == lastId,
                fmt::format("{} lines come through", kChatLines));
        require(rowsOf<ChatList>(rig) == std::ssize(held), "a row for each line that the channel keeps");
        closeAll(rig);
    }

    scene("mailbox", [&] {
        open(routes::Mail{});
        rig.runFor(kSettleSeconds);
        const MailBox& box = MailManager::get().getMailBoxByIndex(MailBoxIndex::Common);
        while (box.hasMore.value_or(false) && !box.infos.empty())
            rig.run(GetTenMailCommand{MailBoxIndex::Common, box.infos.begin()->first});
        rig.runFor(kSettleSeconds);
        require(std::ssize(box.infos) == kMails && rowsOf<MailView>(rig) == kMails, fmt::format("{} mails", kMails));
    });

    // Paged to the end of a board longer than it shows.
    scene("leaderboard", [&] {
        rig.run(SendRankCommand{{BoardKind::Fight, 1}});
        open(routes::Rank{});
        const RankBox& box = RankManager::get().rankFight;
        while (box.more) rig.run(SendRankCommand{{BoardKind::Fight, box.startPos}});
        rig.runFor(kRowsTickIn);
        require(rowsOf<RankBoardView>(rig) >= kMostBoardRows, fmt::format("{} ranks", kMostBoardRows));
    });

    scene("accessory grid", [&] {
        open(routes::AccessorySystem{});
        rig.runFor(kSettleSeconds);
        rig.all<AccessorySystemWindow>().back()->selectTab(AccessorySystemWindow::kWarehouseTab);
        rig.runFor(kSettleSeconds);
        const auto cells = rig.all<warehouse::AccessoryItem>();
        require(std::ssize(cells) == AccessoryView::kCells &&
                    std::ranges::none_of(cells, [](const auto& cell) { return cell->shownId() == 0; }),
                fmt::format("an accessory in each of the warehouse's {} cells", AccessoryView::kCells));
    });
    scene("laboratory", [&] {
        open(routes::Lab{});
        rig.runFor(kSettleSeconds);
        require(std::ssize(rig.all<LabAircraftItem>()) == LabAircraftView::kTiers * kAircraftClasses,
                "every aircraft of every tier to strengthen");
    });
    // Every event of the table at once: the second instances too, which run by a timetable of their own, so that
    // how long the run has taken does not choose how many tiles the hub holds.
    scene("activity hub", [&] {
        rig.change([](devserver::Player& player) {
            const devserver::Context context = player.context();
            devserver::staggerSecondInstances(context, false);
            for (const ActivityRow& row : FixAndDynamicAct_temp)
                if (row.sid >= sidOf(ActivityKind::BigWheel)) devserver::openActivity(context, row.sid);
        });
        rig.runFor(kSettleSeconds);
        open(routes::Activities{});
        rig.runFor(kSettleSeconds);
        const auto& open = ActivityManager::get().getOpenActList();
        require(std::ssize(open) == FixAndDynamicAct_temp.size() && rig.all<ActivityListItem>().size() == open.size(),
                fmt::format("a tile for each of the {} events", FixAndDynamicAct_temp.size()));
    });
}

Report measureTheGame(const Selection& only) {
    Report report;
    report.startingLoad = loadAverage();
    BenchRig rig;
    rig.frames = only.frames;
    rig.isTiming = !only.checksScenes;
    const StartReference reference = only.startReference.value_or(StartReference{});
    // This process's own start is the rig's way to the login view; where the starts are judged, it is not one of them,
    // as the reference's are each a process of its own.
    const BenchRig::Start ownStart = rig.startCpuMillis();
    report.starts = only.wants("start") && !only.checksScenes ? startMillis(reference.program, report.referenceStarts)
                                                              : std::vector{ownStart};
    report.startCpuMillis = percentile(startsOf(report.starts, &BenchRig::Start::process), 0.5);
    report.clientStartCpuMillis = percentile(startsOf(report.starts, &BenchRig::Start::client), 0.5);
    report.referenceClientStartCpuMillis = reference.millis;
    if (!report.referenceStarts.empty())
        report.referenceClientStartCpuMillis =
            percentile(startsOf(report.referenceStarts, &BenchRig::Start::client), 0.5);
    if (only.names == std::vector<std::string>{"start"}) return report;
    const double emptyWindow = only.isWhole() && !only.checksScenes ? emptyWindowMegabytes() : 0;
    rig.waitForLoginView();
    rig.enterGame();
    rig.given([](devserver::Player& player) {
        devserver::seedFullPlayer(player);
        devserver::seedRunningOrders(player);
    });
    rig.lookAtTheHomePage();

    const Vec2 middle = visibleSize().centre();
    require(std::ssize(rig.all<AbstractBuilding>()) >= kLeastBuildings,
            fmt::format("{} buildings on the base", kLeastBuildings));
    if (only.wants("base"))
        report.scenes.push_back(rig.measure("base", [&](int frame) {
            // Slowly to and fro, as a player looks around.
            constexpr int kStroke = 120;
            if (frame % kStroke == 0) rig.fingerDown(middle);
            const double phase = frame % kStroke < kStroke / 2 ? 1 : -1;
            rig.fingerTo(middle + Vec2{phase * 2.0 * (frame % (kStroke / 2)), 0});
            if (frame % kStroke == kStroke - 1) rig.fingerUp();
        }));

    HomePageLink::get().switchViewToOutSide();
    rig.runFor(kSettleSeconds);
    HomePageLink::get().switchViewToWorld();
    rig.runFor(kSettleSeconds);
    require(rig.all<WorldMap>().size() == 1, "the world map");
    if (only.wants("world map"))
        report.scenes.push_back(rig.measure("world map", [&](int frame) {
            // One long drag after another towards the south-east: ever new cells come into view.
            constexpr int kStroke = 60;
            constexpr double kStep = 6;
            if (frame % kStroke == 0) rig.fingerDown(middle + Vec2{150, 150});
            rig.fingerTo(middle + Vec2{150, 150} - Vec2{kStep, kStep} * (frame % kStroke));
            if (frame % kStroke == kStroke - 1) rig.fingerUp();
        }));
    HomePageLink::get().switchViewToBase();
    rig.runFor(kSettleSeconds);

    const auto timeOpenings = [&](const std::vector<WindowOpening>& windows) {
        if (only.checksScenes) return;
        for (const WindowOpening& window : windows) {
            if (!only.wants(window.name)) continue;
            const BenchRig::Opening opening = rig.openingMillis(window);
            const Waits& waits = opening.coldWaits;
            std::cout << fmt::format(
                "{:<24} {:>8.2f} ms {:>8.2f} ms first, {} glyphs rasterised, waiting on {} blocks, {} pages, {} "
                "times\n",
                window.name, opening.warm, opening.cold, opening.coldGlyphs, waits.blocksRead, waits.pagesRead,
                waits.yields);
            report.windows.emplace_back(window.name, opening);
            if (opening.warm > report.windowOpenMillis) {
                report.windowOpenMillis = opening.warm;
                report.slowestWindow = window.name;
            }
            if (opening.cold > report.coldWindowOpenMillis) {
                report.coldWindowOpenMillis = opening.cold;
                report.slowestColdWindow = window.name;
            }
        }
    };
    // Each window is opened first here, on full data, before any scene shows it.
    fillTheLists(rig);
    timeOpenings(everyWindowAndTab());
    timeOpenings(popUpsOfTaps());
    // From the fight button's route to the first frame of the fight, the loading clouds gone.
    timeOpenings({theFirstBattle()});

    if (only.wants("battle")) {
        open(routes::SharedReplayFight{.fightData = sixAgainstSixRecord(7)});
        rig.runUntil([&] { return rig.all<FightLoading>().empty(); });
        require(rig.all<FightWindow>().size() == 1 && rig.all<battle::FormLoc>().size() == 2 * 6,
                "a battle of six against six");
        report.scenes.push_back(rig.measure("battle"));
        closeAll(rig);
    }
    measureFullWindows(rig, report, only);
    // After the full windows' scenes: the last of these take the player's alliance and free guns away.
    timeOpenings(popUpsInWindows());
    // Read while each client still runs, after it has opened everything; the higher counts.
    report.memoryMegabytes = residentMegabytes() - emptyWindow;
    rig.stop();
    const bool wantsTheStore =
        std::ranges::any_of(sellingWindows(), [&](const WindowOpening& window) { return only.wants(window.name); });
    if (!wantsTheStore || only.checksScenes) return report;

    // The store's windows open only in a build that takes payments.
    rig.settings.platform = TargetPlatform::Ios;
    rig.play();
    rig.given(devserver::seedFullPlayer);
    rig.lookAtTheHomePage();
    timeOpenings(sellingWindows());
    report.memoryMegabytes = std::max(report.memoryMegabytes, residentMegabytes() - emptyWindow);
    rig.stop();
    if (only.isWhole()) report.battlesPerSecond = battlesPerSecond();
    return report;
}

void write(const Report& report, const Selection& only) {
    const auto worst = [&](auto figure) {
        double value = 0;
        for (const SceneFigures& scene : report.scenes) value = std::max(value, static_cast<double>(figure(scene)));
        return value;
    };
    const auto printStarts = [](std::string_view whose, const std::vector<BenchRig::Start>& starts) {
        std::cout << fmt::format(
            "{}: the client's start {:.1f} ms, the median of {:.1f} ms; with the program's loading and the server's "
            "world {:.1f} ms, of {:.1f} ms\n",
            whose, percentile(startsOf(starts, &BenchRig::Start::client), 0.5),
            fmt::join(startsOf(starts, &BenchRig::Start::client), ", "),
            percentile(startsOf(starts, &BenchRig::Start::process), 0.5),
            fmt::join(startsOf(starts, &BenchRig::Start::process), ", "));
    };
    const std::array<double, 2> load{report.startingLoad, loadAverage()};
    std::cout << fmt::format("the machine's load: {:.1f} when the run began, {:.1f} at its end, on {} processors\n",
                             load[0], load[1], std::thread::hardware_concurrency());
    printStarts("start", report.starts);
    if (!report.referenceStarts.empty()) printStarts("the reference's start", report.referenceStarts);
    if (!report.scenes.empty()) {
        // The replays' median beside the frame's own work: the ratio is about one plus the one over the other.
        // Beside it, the frame against the replay straight after its drawing, which finds the renderer awake.
        std::cout << fmt::format("\n{:<18} {:>14} {:>16} {:>14} {:>14} {:>14} {:>10} {:>19}\n", "scene", "frame_cpu_ms",
                                 "frame_vs_bare_gl", "bare_gl_med_ms", "frame_med_ms", "frame_p99_ms", "draw_calls",
                                 "frame_vs_hot_replay");
    }
    for (const SceneFigures& scene : report.scenes) {
        std::cout << fmt::format("{:<18} {:>14.3f} {:>16.3f} {:>14.3f} {:>14.3f} {:>14.3f} {:>10} {:>19.3f}\n",
                                 scene.name, scene.frameCpu(), scene.againstBareGl(), percentile(scene.bare, 0.5),
                                 scene.median(), scene.p99(), scene.drawCalls, scene.againstHotReplay());
    }
    if (!report.windows.empty()) {
        std::cout << fmt::format("slowest window: {} ({:.2f} ms); slowest first opening: {} ({:.2f} ms)\n",
                                 report.slowestWindow, report.windowOpenMillis, report.slowestColdWindow,
                                 report.coldWindowOpenMillis);
    }

    const double frameCpu = worst([](const SceneFigures& scene) { return scene.frameCpu(); });
    const double againstBareGl = worst([](const SceneFigures& scene) { return scene.againstBareGl(); });
    const double againstHotReplay = worst([](const SceneFigures& scene) { return scene.againstHotReplay(); });
    const double p99 = worst([](const SceneFigures& scene) { return scene.p99(); });
    const int drawCalls = static_cast<int>(worst([](const SceneFigures& scene) { return scene.drawCalls; }));
    using bench::Target;
    bench::Verdict verdict;
    if (only.isWhole() || only.names == std::vector<std::string>{"start"}) {
        std::vector<Target> targets{{"start to the login view", report.clientStartCpuMillis,
                                     report.referenceClientStartCpuMillis, true, "ms", 1,
                                     "it needs --start-reference= the build before's morvask-bench, its bench.json "
                                     "or its client_start_cpu_ms"}};
        if (only.isWhole()) {
            targets.insert(targets.begin(), {{"own work per frame", frameCpu, 0.25, true, "ms"},
                                             {"frame against a bare replay", againstBareGl, 1.05, true, "x"},
                                             {"p99 frame time", p99, 12, true, "ms"},
                                             {"draw calls per frame", static_cast<double>(drawCalls), 30, true, "", 0},
                                             {"slowest window to open", report.windowOpenMillis, 8, true, "ms"},
                                             {"slowest first opening", report.coldWindowOpenMillis, 8, true, "ms"}});
            targets.push_back({"memory after opening everything", report.memoryMegabytes, 160, true, "MB", 1});
            targets.push_back({"battles simulated per second", report.battlesPerSecond, 50'000, false, "/s", 0});
        }
        verdict = bench::judge(targets, std::cout);
    }

    const auto quoted = [](const std::string& name) { return fmt::format("\"{}\"", name); };
    std::string windowList;
    std::string coldWindowList;
    for (const auto& [name, opening] : report.windows) {
        windowList += fmt::format("{}    \"{}\": {:.3f}", windowList.empty() ? "" : ",\n", name, opening.warm);
        coldWindowList += fmt::format("{}    \"{}\": {:.3f}", coldWindowList.empty() ? "" : ",\n", name, opening.cold);
    }
    const std::string json = fmt::format(
        "{{\n"
        "  \"frame_cpu_ms\": {:.3f},\n"
        "  \"frame_vs_bare_gl\": {:.3f},\n"
        "  \"frame_vs_hot_replay\": {:.3f},\n"
        "  \"frame_p99_ms\": {:.3f},\n"
        "  \"draw_calls\": {},\n"
        "  \"window_open_ms\": {:.3f},\n"
        "  \"window_first_open_ms\": {:.3f},\n"
        "  \"start_cpu_ms\": {:.1f},\n"
        "  \"start_cpu_ms_each\": [{:.1f}],\n"
        "  \"client_start_cpu_ms\": {:.1f},\n"
        "  \"client_start_cpu_ms_each\": [{:.1f}],\n"
        "  \"client_start_reference_ms\": {},\n"
        "  \"client_start_reference_ms_each\": [{:.1f}],\n"
        "  \"memory_mb\": {:.1f},\n"
        "  \"battles_per_s\": {:.0f},\n"
        "  \"windows\": {{\n{}\n  }},\n"
        "  \"windows_first_opening\": {{\n{}\n  }},\n"
        "  \"load_average\": [{:.1f}],\n"
        "  \"processors\": {},\n"
        "  \"targets_not_met\": [{}],\n"
        "  \"targets_not_judged\": [{}]\n"
        "}}\n",
        frameCpu, againstBareGl, againstHotReplay, p99, drawCalls, report.windowOpenMillis, report.coldWindowOpenMillis,
        report.startCpuMillis, fmt::join(startsOf(report.starts, &BenchRig::Start::process), ", "),
        report.clientStartCpuMillis, fmt::join(startsOf(report.starts, &BenchRig::Start::client), ", "),
        report.referenceClientStartCpuMillis ? fmt::format("{:.1f}", *report.referenceClientStartCpuMillis) : "null",
        fmt::join(startsOf(report.referenceStarts, &BenchRig::Start::client), ", "), report.memoryMegabytes,
        report.battlesPerSecond, windowList, coldWindowList, fmt::join(load, ", "), std::thread::hardware_concurrency(),
        fmt::join(verdict.notMet | std::views::transform(quoted), ", "),
        fmt::join(verdict.notJudged | std::views::transform(quoted), ", "));
    if (!only.isWhole()) {
        std::cout << json;
        return;
    }
    const auto file = buildFolder().parent_path() / "bench.json";
    std::ofstream{file} << json;
    std::cout << json << "written to " << file.string() << "\n";
}

}  // namespace
}  // namespace morvask::test

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == morvask::test::kEmptyWindowFlag) return morvask::test::printEmptyWindowMegabytes();
    if (argc == 2 && argv[1] == morvask::test::kStartFlag) return morvask::test::printStartMillis();
    std::optional<morvask::test::Selection> only;
    try {
        only = morvask::test::Selection::takenFrom(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The game's figures first: the start counts from the start of the process.
    try {
        const morvask::test::Report report = morvask::test::measureTheGame(*only);
        if (only->checksScenes) {
            std::cout << fmt::format("each of the {} scenes shows what it stands for\n", report.scenes.size());
            return 0;
        }
        morvask::test::write(report, *only);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }
    if (only->isWhole()) benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
