#include <charconv>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "devserver/seeds.h"
#include "engine/input/keyboard.h"
#include "engine/scene/director.h"
#include "engine/widgets/widget.h"
#include "home_journey.h"
#include "support/type_name.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/communication_waiting_mask.h"
#include "ui/popups/waiting_message_text.h"
#include "ui/windows/abstract_full_screen_window.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

/// How long a monkey plays: MORVASK_MONKEY_SEED and MORVASK_MONKEY_STEPS make a longer run than the one in CI.
/// The seed also picks the language and the screen, unless MORVASK_MONKEY_LOCALE ("en_GB", "zh_CN", "zh_TW") or
/// MORVASK_MONKEY_SCREEN ("short", "tall") name them, and whether the player is new or has a built-up base.
constexpr std::uint32_t kDefaultSeed = 20261228;
constexpr int kDefaultSteps = 1000;
/// Longer than the request time-out and the reconnection's attempts together, so every wait has ended.
constexpr double kCalmSeconds = 40;
/// What the client logs about a reply that it cannot read, before the channel's number.
constexpr std::string_view kUnreadableReply = "<解析数据器返回的数据出错>:channel=";

const char* fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::uint32_t numberFromEnvironment(const char* name, std::uint32_t fallback) {
    const char* value = fromEnvironment(name);
    return value ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

/// What a player who does not know the game might type: words, digits, Chinese, markup and a very long line.
const std::vector<std::string> kTypings{"pilot",    "12345",   "-1", "600",      "空战指挥官",
                                        "<b>x</b>", "#1%s{0}", "😀",  "\xff\xfe", std::string(300, 'w'),
                                        " ",        "a\nb"};

/// Taps, drags and types at random through the real client while the server delays, refuses, cuts and drops.
class MonkeyJourney : public HomeJourney {
protected:
    MonkeyJourney()
        : seed_{numberFromEnvironment("MORVASK_MONKEY_SEED", kDefaultSeed)}, moves_{seed_}, faults_{seed_ + 1} {
        const char* locale = fromEnvironment("MORVASK_MONKEY_LOCALE");
        device.locale = locale ? locale : std::array{"en_GB", "zh_CN", "zh_TW"}[seed_ % 3];
        const char* screen = fromEnvironment("MORVASK_MONKEY_SCREEN");
        screen_ = (screen ? std::string_view{screen} == "tall" : seed_ / 3 % 2 == 1) ? kTallScreen : kShortScreen;
        isVeteran_ = seed_ / 6 % 2 == 1;
        addLogSink({this, &MonkeyJourney::checkUnreadable});
    }

    /// Most requests go through; the rest meet one of the ways a network fails.
    devserver::Fault nextFault(ChannelIds channel) {
        ++requests_;
        const int roll = std::uniform_int_distribution{0, 99}(faults_);
        if (roll < 82) return {};
        if (roll < 88) return {.delaySeconds = std::uniform_real_distribution{1.0, 20.0}(faults_)};
        if (roll < 93) return {.refusal = ReturnCode::UNKNOW_ERROR};
        if (roll < 97) return {.drop = true};
        ++unreadCuts_[static_cast<int>(channel)];
        return {.cut = true};
    }

    /// A cut reply may be logged as unreadable, once; a reply that was not cut must always be read.
    void checkUnreadable(const LogLine& line) {
        const std::size_t at = line.message.find(kUnreadableReply);
        if (line.level < LOG_LEVEL_ERROR || at == std::string::npos) return;
        const std::string_view rest = std::string_view{line.message}.substr(at + kUnreadableReply.size());
        int channel = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), channel);
        if (int& unread = unreadCuts_[channel]; unread > 0) {
            --unread;
        } else {
            ADD_FAILURE() << "a reply that was sent whole could not be read: " << line.message;
        }
    }

    double between(double low, double high) { return std::uniform_real_distribution{low, high}(moves_); }
    int below(int count) { return std::uniform_int_distribution{0, count - 1}(moves_); }
    Vec2 anywhere() {
        const Size screen = visibleSize();
        return {between(1, screen.width - 1), between(1, screen.height - 1)};
    }

    /// Something that a finger can reach: a widget that a window or pop-up covers would only tap the cover.
    void tapSomething() {
        std::vector<Vec2> aims;
        const Rect screen{{}, visibleSize()};
        for (const auto& widget : all<Widget>()) {
            if (!widget->isTouchEnabled()) continue;
            const Vec2 centre = widget->getWorldBox().centre();
            if (screen.contains(centre) && isReachable(widget)) aims.push_back(centre);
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

    /// Notes the scene, the window on top and every pop-up that is shown.
    void noteWhereItIs() {
        visited_.insert(nameOf(scene()));
        if (const auto window = WindowManager::getCurrentWindow()) visited_.insert(window->getClassName());
        for (const auto& alter : all<AbstractAlter>()) {
            const Handle<Node> content = alter->getContent();
            visited_.insert(content ? nameOf(*alter) + " of " + nameOf(*content) : nameOf(*alter));
        }
    }

    const std::uint32_t seed_;
    PixelSize screen_;
    bool isVeteran_;
    int requests_ = 0;
    std::mt19937 moves_;
    std::mt19937 faults_;
    std::set<std::string> visited_;
    std::map<int, int> unreadCuts_;
};

TEST_F(MonkeyJourney, RandomPlayOnAFaultyServerNeitherCrashesNorLeavesTheGameStuck) {
    // Buttons whose windows are still to come open nothing yet.
    log.allowError("nothing is bound to the route");
    const int steps = static_cast<int>(numberFromEnvironment("MORVASK_MONKEY_STEPS", kDefaultSteps));
    SCOPED_TRACE(fmt::format("MORVASK_MONKEY_SEED={} MORVASK_MONKEY_LOCALE={} MORVASK_MONKEY_SCREEN={}, {} player",
                             seed_, device.locale, screen_ == kTallScreen ? "tall" : "short",
                             isVeteran_ ? "a veteran" : "a new"));
    // Only a cut reply may be logged as an error, and only as unreadable.
    log.allowError(std::string{kUnreadableReply});
    play(screen_);
    if (isVeteran_) given(devserver::seedFullPlayer);
    server.otherwise = [this](ChannelIds channel) { return nextFault(channel); };
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        act();
        noteWhereItIs();
        if (HasFatalFailure()) return;
    }

    // Once the network behaves, every wait ends: no mask may keep the player out for good.
    server.otherwise = nullptr;
    runFor(kCalmSeconds);
    EXPECT_TRUE(all<CommunicationWaitingMask>().empty());
    EXPECT_TRUE(all<WaitingMessageText>().empty());
    std::cout << fmt::format("{} steps, {} requests, {} places: {}\n", steps, requests_, visited_.size(),
                             fmt::join(visited_, ", "));
}

}  // namespace
}  // namespace morvask::test
