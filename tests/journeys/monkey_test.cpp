#include <cstdlib>
#include <iostream>
#include <random>
#include "ui/windows/abstract_full_screen_window.h"
#include "ui/windows/window_manager.h"

#include "engine/input/keyboard.h"
#include "engine/scene/director.h"
#include "engine/widgets/widget.h"
#include "support/client_test.h"
#include "ui/popups/communication_waiting_mask.h"
#include "ui/popups/waiting_message_text.h"

namespace morvask::test {
namespace {

/// How long a monkey plays: MORVASK_MONKEY_SEED and MORVASK_MONKEY_STEPS make a longer run than the one in CI.
constexpr std::uint32_t kDefaultSeed = 20261228;
constexpr int kDefaultSteps = 1000;
/// Longer than the request time-out and the reconnection's attempts together, so every wait has ended.
constexpr double kCalmSeconds = 40;

std::uint32_t fromEnvironment(const char* name, std::uint32_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

/// What a player who does not know the game might type: words, digits, Chinese, markup and a very long line.
const std::vector<std::string> kTypings{"pilot",    "12345",   "-1", "600",      "空战指挥官",
                                        "<b>x</b>", "#1%s{0}", "😀",  "\xff\xfe", std::string(300, 'w'),
                                        " ",        "a\nb"};

/// Taps, drags and types at random through the real client while the server delays, refuses, cuts and drops.
class MonkeyJourney : public ClientTest {
protected:
    MonkeyJourney() : seed_{fromEnvironment("MORVASK_MONKEY_SEED", kDefaultSeed)}, moves_{seed_}, faults_{seed_ + 1} {}

    /// Most requests go through; the rest meet one of the ways a network fails.
    devserver::Fault nextFault() {
        ++requests_;
        const int roll = std::uniform_int_distribution{0, 99}(faults_);
        if (roll < 82) return {};
        if (roll < 88) return {.delaySeconds = std::uniform_real_distribution{1.0, 20.0}(faults_)};
        if (roll < 93) return {.refusal = ReturnCode::UNKNOW_ERROR};
        if (roll < 97) return {.drop = true};
        return {.cut = true};
    }

    double between(double low, double high) { return std::uniform_real_distribution{low, high}(moves_); }
    int below(int count) { return std::uniform_int_distribution{0, count - 1}(moves_); }
    Vec2 anywhere() {
        const Size screen = visibleSize();
        return {between(1, screen.width - 1), between(1, screen.height - 1)};
    }

    /// Mostly what is meant to be touched, so the monkey gets beyond the first window.
    void tapSomething() {
        std::vector<Vec2> aims;
        const Rect screen{{}, visibleSize()};
        for (const auto& widget : all<Widget>()) {
            if (!widget->isTouchEnabled()) continue;
            const Vec2 centre = widget->getWorldBox().centre();
            if (screen.contains(centre)) aims.push_back(centre);
        }
        tap(aims.empty() ? anywhere() : aims[below(static_cast<int>(aims.size()))]);
    }

    void typeSomething() {
        if (!Director::get().keyboard().focused()) return tapSomething();
        if (below(4) == 0) return pressKey(EditKey::Return);
        type(kTypings[below(static_cast<int>(kTypings.size()))]);
    }

    void act() {
        const int roll = below(100);
        if (roll < 45) return tapSomething();
        if (roll < 57) return tap(anywhere());
        if (roll < 67) return drag(anywhere(), {between(-400, 400), between(-400, 400)});
        if (roll < 72) return fling(anywhere(), {between(-600, 600), between(-600, 600)});
        if (roll < 75) return pinch(anywhere(), between(40, 200), between(40, 200));
        if (roll < 78) return wheel(anywhere(), between(-3, 3));
        if (roll < 86) return typeSomething();
        if (roll < 90) return pressBack();
        if (roll < 97) return runFor(between(0.1, 3));
        skip(between(5, 120));
    }

    const std::uint32_t seed_;
    int requests_ = 0;
    std::mt19937 moves_;
    std::mt19937 faults_;
};

TEST_F(MonkeyJourney, RandomPlayOnAFaultyServerNeitherCrashesNorLeavesTheGameStuck) {
    const int steps = static_cast<int>(fromEnvironment("MORVASK_MONKEY_STEPS", kDefaultSteps));
    SCOPED_TRACE("MORVASK_MONKEY_SEED=" + std::to_string(seed_));
    // What a cut reply or a forced refusal makes the client say is expected; anything else logged as an error is not.
    log.allowError("NetErr");
    log.allowError("er1");
    play();
    server.otherwise = [this] { return nextFault(); };
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        act();
        if (auto w = WindowManager::getCurrentWindow()) std::cout << "MONKEYDBG window " << typeid(*w).name() << "\n";
        if (HasFatalFailure()) return;
    }

    // Once the network behaves, every wait ends: no mask may keep the player out for good.
    server.otherwise = nullptr;
    std::cout << "MONKEYDBG requests " << requests_ << "\n";
    runFor(kCalmSeconds);
    EXPECT_TRUE(all<CommunicationWaitingMask>().empty());
    EXPECT_TRUE(all<WaitingMessageText>().empty());
}

}  // namespace
}  // namespace morvask::test
