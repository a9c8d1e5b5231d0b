#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include "base/event.h"
#include "base/scheduler.h"
#include "devserver/seeds.h"
#include "engine/render/texture.h"
#include "game/connection/return_to_login.h"
#include "home_journey.h"
#include "screens/battle/results/fight_result_panel.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/guide_hooks.h"
#include "support/city_test.h"
#include "support/log_watch.h"
#include "support/windows.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator serves the program, and the C library's counts then stay at nothing.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace morvask::test {
namespace {

/// The bytes that the program holds on its heap.
std::int64_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks are mapped apart and counted apart.
    const struct mallinfo2 counts = mallinfo2();
    return static_cast<std::int64_t>(counts.uordblks + counts.hblkhd);
#endif
}

/// What a block of the heap counts for in `heapInUse`.
std::int64_t heldBy(const void* block) {
#ifdef __SANITIZE_ADDRESS__
    constexpr std::int64_t kHeader = 0;
#else
    constexpr std::int64_t kHeader = sizeof(size_t);
#endif
    return static_cast<std::int64_t>(malloc_usable_size(const_cast<void*>(block))) + kHeader;
}

/// The heap that the test's own record of the log holds, which grows with every line that a window logs.
std::int64_t heldBy(const LogWatch& log) {
    const std::vector<std::string>& lines = log.lines();
    std::int64_t bytes = lines.capacity() > 0 ? heldBy(lines.data()) : 0;
    for (const std::string& line : lines) {
        if (line.capacity() > std::string{}.capacity()) bytes += heldBy(line.data());
    }
    return bytes;
}

constexpr int kWindowRounds = 100;
constexpr int kLoginRounds = 20;
/// After entering the game, for what the home page shows a while later, such as the secretary's hint.
constexpr double kArrivalSeconds = 5;

/// What stays alive between frames. A screen that forgets to let go of something makes one of these grow with every
/// round, while the home page itself changes only a little as time passes: when a gift is ready a badge comes and its
/// countdown ends, one node more and one timer less. The heap, less the test's record of the log, also holds what the
/// development server, which runs in this process, keeps of the requests, and what caches fill once; a leak of a few
/// kilobytes an opening is above that.
struct Census {
    explicit Census(const LogWatch& log) : heapBytes{heapInUse() - heldBy(log)} {}

    int nodes = Node::liveCount();
    int listeners = EventDispatcher::liveListenerCount();
    int timers = Scheduler::get().pendingCount();
    int textures = Texture::liveCount();
    std::int64_t heapBytes;

    /// Whether the two differ by no more than the home page's own changes.
    friend bool operator==(const Census& a, const Census& b) {
        constexpr int kDriftNodes = 4;
        constexpr int kDriftOthers = 2;
        // A hundred rounds of the alliance chat, or of a battle, leave about 10 KB.
        constexpr std::int64_t kDriftBytes = std::int64_t{256} << 10;
        return std::abs(a.nodes - b.nodes) <= kDriftNodes && std::abs(a.listeners - b.listeners) <= kDriftOthers &&
               std::abs(a.timers - b.timers) <= kDriftOthers && std::abs(a.textures - b.textures) <= kDriftOthers &&
               std::abs(a.heapBytes - b.heapBytes) <= kDriftBytes;
    }
};

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.nodes << " nodes, " << census.listeners << " listeners, " << census.timers << " timers, "
         << census.textures << " textures, " << census.heapBytes / 1024 << " KB of heap";
}

class ChurnJourney : public HomeJourney {
protected:
    /// The first battle, skipped to its result.
    void fight() {
        const WindowOpening& battle = theFirstBattle();
        battle.open(*this);
        runUntil([&] { return battle.shown(*this); });
        tap("uiSkipFightButton");
        runUntil([this] { return !all<FightResultPanel>().empty(); });
    }

    void churn(const std::vector<WindowOpening>& windows) {
        for (const WindowOpening& window : windows) {
            SCOPED_TRACE(window.name);
            // The first opening may fill caches that are meant to stay.
            window.prepare(*this);
            const int nodesBefore = Node::liveCount();
            window.open(*this);
            runFor(1);
            ASSERT_GT(Node::liveCount(), nodesBefore) << "nothing opened";
            closeAll(*this);
            ASSERT_EQ(WindowManager::getLength(), 0);
            ASSERT_TRUE(all<AbstractAlter>().empty());
            const Census before{log};
            // A window that no longer opens leaves nothing behind either.
            for (int round = 0; round < kWindowRounds; ++round) {
                if (const std::vector<std::string> faults = openAndClose(*this, window); !faults.empty()) {
                    ADD_FAILURE() << "round " << round << ": " << fmt::format("{}", fmt::join(faults, "; "));
                    break;
                }
            }
            EXPECT_EQ(Census{log}, before);
        }
    }
};

/// The windows are shared out over a few runs, which go side by side.
constexpr int kShares = 8;

class EveryWindowChurn : public ChurnJourney, public testing::WithParamInterface<int> {};

TEST_P(EveryWindowChurn, OpeningAndClosingEveryWindowLeavesNothingBehind) {
    play();
    given(devserver::seedFullPlayer);
    runFor(kArrivalSeconds);
    auto all = everyWindowAndTab();
    all.insert(all.end(), popUpsOfTaps().begin(), popUpsOfTaps().end());
    all.insert(all.end(), popUpsInWindows().begin(), popUpsInWindows().end());
    all.push_back({"battle", [this](ClientRig&) { fight(); }});
    std::vector<WindowOpening> share;
    for (std::size_t index = GetParam(); index < all.size(); index += kShares) share.push_back(all[index]);
    churn(share);
}

INSTANTIATE_TEST_SUITE_P(Shares, EveryWindowChurn, testing::Range(0, kShares));

// The census sees a window that keeps 10 KB at each opening, even beside the window that leaves the most behind.
TEST_F(ChurnJourney, AWindowThatKeepsTenKilobytesAtEachOpeningIsCaught) {
    constexpr size_t kKeptBytes = 10 * 1024;
    play();
    given(devserver::seedFullPlayer);
    runFor(kArrivalSeconds);
    const WindowOpening& window = windowNamed("alliance chat");
    ASSERT_THAT(openAndClose(*this, window), testing::IsEmpty());
    const Census before{log};
    std::vector<std::vector<char>> kept;
    for (int round = 0; round < kWindowRounds; ++round) {
        EXPECT_THAT(openAndClose(*this, window), testing::IsEmpty());
        kept.emplace_back(kKeptBytes, 'x');
    }
    const Census after{log};
    EXPECT_NE(after, before);
    // The kept bytes alone tell it from a window that leaves nothing behind.
    Census withoutThem = after;
    withoutThem.heapBytes -= static_cast<std::int64_t>(kept.size() * kKeptBytes);
    EXPECT_EQ(withoutThem, before);
}

// A change in place counts as opened only where it brings on show what its entry says: each of the list's does, and the
// same entry with an opening that does nothing fails, the ranking's end too, whose rows still come in by themselves.
TEST_F(ChurnJourney, AChangeInPlaceThatBringsNothingFails) {
    play();
    given(devserver::seedFullPlayer);
    runFor(kArrivalSeconds);
    for (const std::string name : {"gathering goals", "order form", "arena ranking's end"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(windowNamed(name).opens, Opens::InPlace);
        EXPECT_THAT(openAndClose(*this, windowNamed(name)), testing::IsEmpty());
        WindowOpening idle = windowNamed(name);
        idle.open = [](ClientRig&) {};
        EXPECT_THAT(openAndClose(*this, idle), testing::ElementsAre(testing::HasSubstr("it changed nothing in place")));
    }
}

TEST_F(ChurnJourney, OpeningAndClosingTheStoresWindowsLeavesNothingBehind) {
    settings.platform = TargetPlatform::Ios;
    play();
    given(devserver::seedFullPlayer);
    runFor(kArrivalSeconds);
    churn(sellingWindows());
}

TEST_F(ChurnJourney, ReturningToLoginLeavesNothingBehind) {
    play();
    const auto comeBack = [this] {
        Back2LoginScenceCommand();
        waitForLoginView();
        enterGame();
        runFor(kArrivalSeconds);
    };
    comeBack();
    const Census before{log};
    for (int round = 0; round < kLoginRounds; ++round) comeBack();
    EXPECT_EQ(Census{log}, before);
}

TEST_F(ChurnJourney, ReturningToLoginInTheMiddleOfTheGuideLeavesNothingBehind) {
    server.newPlayersMeetTheGuide();
    play();
    const auto comeBack = [this] {
        Back2LoginScenceCommand();
        waitForLoginView();
        enterGame();
        runFor(kArrivalSeconds);
        ASSERT_TRUE(guide::isRunning());
        // In the middle of the step: its tip read, its pointer on the switch to the world map.
        runUntil("the guide's tip", [this] { return !findAll("guideTipBox").empty(); });
        tap(Vec2{320, 300});
        runUntil("the guide's pointer", [] {
            const auto mask = BGMgr::get().getHollowMask();
            return mask && mask->followed() && mask->floatTip();
        });
    };
    comeBack();
    const Census before{log};
    for (int round = 0; round < kLoginRounds; ++round) comeBack();
    EXPECT_EQ(Census{log}, before);
}

}  // namespace
}  // namespace morvask::test
