#include <fmt/ranges.h>
#include <gtest/gtest-spi.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "base/log.h"
#include "devserver/guide/guide_seed.h"
#include "devserver/seeds.h"
#include "engine/input/keyboard.h"
#include "engine/scene/director.h"
#include "engine/widgets/widget.h"
#include "game/alliance/alliance_manager.h"
#include "game/connection/net_manager.h"
#include "game/mail/mail_manager.h"
#include "game/player/user_info.h"
#include "game/store/goods_manager.h"
#include "home_journey.h"
#include "platform/deployment.h"
#include "protocol/login/login.h"
#include "rules/city/city_rules.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/fight_window.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/guide_hollow_mask.h"
#include "screens/common/guide/guide_hooks.h"
#include "screens/guide/create_player_window.h"
#include "services/data_storage.h"
#include "support/mirror.h"
#include "support/type_name.h"
#include "support/windows.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/communication_waiting_mask.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/waiting_message_text.h"
#include "ui/windows/abstract_full_screen_window.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

/// Longer than the request time-out and the reconnection's attempts together, and than the longest a payment keeps
/// its mask up (the App Store build's 60 s), so every wait has ended.
constexpr double kCalmSeconds = 65;
/// Past the time a request waits for its reply, which ends every wait without stepping every frame.
constexpr double kGiveUpSkip = 65;
/// What the client logs about a reply that it cannot read, before the channel's number.
constexpr std::string_view kUnreadableReply = "<解析数据器返回的数据出错>:channel=";
/// What the guide logs at its naming step for a commander who already has a name.
constexpr const char* kNamedAlready = "不能修改玩家角色名";
/// A game is played in stretches of this many steps. Every other one cuts replies, after which the client's models
/// may rightly differ from the server's until the next login; the stretch after it starts from a login and ends by
/// comparing the models with what a fresh login brings.
constexpr int kStretchSteps = 250;
/// How often, in hundredths, a step leaves the screen on show for a window of the list, or, while the guide runs,
/// taps what it points at.
constexpr int kJumpPercent = 5;
/// How often a jump is tried again after the window could not be opened there, before the window is given up.
constexpr int kJumpTries = 3;
/// Taps where the guide points with the guide not moved on since, neither a step begun nor a step saved, however its
/// pointers came and went meanwhile, after which a player who follows it is held, or led round and round. The slowest
/// step, the Command Center's four upgrades, takes 8 such taps after its save, and refusals and replies waited for
/// along the way brought up to 24.
constexpr int kFollowsOfAGuideHeldStill = 30;

/// What the client may hold otherwise than the server after a request of that channel was refused or dropped, until
/// the next login: the switches of the settings, which a page writes before it sends them, and the tasks and the
/// mailboxes, which the client learns of when it asks for them; so also the arena's ranks and fights, which a win
/// asks for again and the arena window fetches each time it opens. The day's counts ("daily state"), which no task
/// touches, are compared whatever the tasks' requests met.
const std::map<ChannelIds, std::vector<std::string>> kStaleAfterFault{
    {ChannelIds::SYSTEMSET, {"state 108", "state 109", "state 110"}},
    {ChannelIds::TASK, {"task ", "daily task ", "daily list "}},
    {ChannelIds::MAIL, {"unread mail", "mail "}},
    {ChannelIds::ARENA, {"arena rank", "arena opponent", "arena fight"}},
};

/// Holds the clock while it lives.
class HeldClock {
public:
    explicit HeldClock(ServicesRig& rig) : rig_{rig} { rig_.isClockHeld = true; }
    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;
    ~HeldClock() { rig_.isClockHeld = false; }

private:
    ServicesRig& rig_;
};

/// Who plays: a new player whom the beginners' guide meets, a new player past it, or the built-up player of
/// `devserver::seedFullPlayer` with the guide long finished.
enum class Monkey { MeetsTheGuide, New, Veteran };

constexpr std::array kPlayerNames{"guide", "new", "veteran"};
/// The builds a game may play: the desktop's, which takes no payments, and the App Store's, whose store opens.
constexpr std::array kPlatformNames{"desktop", "ios"};
/// What a player whom the guide meets does with its skip button: taps it as any other, or never, and so follows the
/// guide through every step to its end.
constexpr std::array kGuideWays{"skips", "follows"};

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

/// One game of the monkey. The seed picks the language and the screen, and the player unless `player` names one.
struct Game {
    std::uint32_t seed;
    int steps;
    std::optional<Monkey> player;
    /// The windows of `everyWindowAndTab()` whose index leaves this remainder over `shares` are the ones it jumps to.
    int share = 0;
    int shares = 1;
    /// Or else, when not empty, the only windows that it jumps to.
    std::vector<std::string_view> windows = {};
    /// The build it plays, or the seed's. On the App Store's the store's windows join the list.
    std::optional<TargetPlatform> platform = {};
    /// A game that once failed, played by the rules of the monkey that found it (`KeptGame`).
    bool isKept = false;
    /// Whether a player whom the guide meets never taps its skip button, or the seed's choice. A random tap or two
    /// finds the skip among the few controls that the guide's veil leaves, and a player who may take it takes it
    /// within the guide's first steps.
    std::optional<bool> followsTheGuide = {};
    /// A deliberate fault, which only its test turns on: at each comparison the client counts a diamond more than the
    /// server gave, so that the comparison with a fresh login must fail.
    bool strays = false;
    /// The language and whether the screen is tall, or the seed's.
    std::optional<std::string_view> locale = {};
    std::optional<bool> isTall = {};
    /// Whether it plays a kept game again, as it was played when it failed: the environment's choices do not apply.
    bool isReplayed = false;
};

/// Taps, drags and types at random through the real client while the server delays, duplicates, refuses, cuts and
/// drops, and now and then opens a window of the list the way other screens open it. After every step it checks the
/// window stack and the log; at the end of a stretch without cuts, the models against a fresh login.
class MonkeyJourney : public HomeJourney {
protected:
    void playAtRandom(const Game& game) {
        seed_ = game.seed;
        // A seed plays its game again, run after run, however loaded the machine.
        endsTransfersBeforeFrames = true;
        moves_.seed(seed_);
        faults_.seed(seed_ + 1);
        const auto chosen = [&game](const char* name) { return game.isReplayed ? nullptr : fromEnvironment(name); };
        const char* locale = chosen("MORVASK_MONKEY_LOCALE");
        device.locale = locale ? std::string{locale}
                               : std::string{game.locale.value_or(std::array{"en_GB", "zh_CN", "zh_TW"}[seed_ % 3])};
        const char* screenName = chosen("MORVASK_MONKEY_SCREEN");
        const bool isTall =
            screenName ? std::string_view{screenName} == "tall" : game.isTall.value_or(seed_ / 3 % 2 == 1);
        player_ = game.player.value_or(static_cast<Monkey>(seed_ / 6 % 3));
        isKept_ = game.isKept;
        isReplayed_ = game.isReplayed;
        strays_ = game.strays;
        const char* guideWay = chosen("MORVASK_MONKEY_GUIDE");
        followsTheGuide_ = player_ == Monkey::MeetsTheGuide &&
                           (guideWay ? std::string_view{guideWay} == kGuideWays[1]
                                     : game.followsTheGuide.value_or(!isKept_ && seed_ / 36 % 2 == 1));
        settings.platform = game.platform.value_or(seed_ / 18 % 2 == 1 ? TargetPlatform::Ios : TargetPlatform::Desktop);
        const bool takesPayments = settings.platform == TargetPlatform::Ios;
        SCOPED_TRACE(
            fmt::format("MORVASK_MONKEY_SEED={} MORVASK_MONKEY_LOCALE={} MORVASK_MONKEY_SCREEN={} "
                        "MORVASK_MONKEY_PLAYER={} MORVASK_MONKEY_PLATFORM={} MORVASK_MONKEY_GUIDE={}",
                        seed_, device.locale, isTall ? "tall" : "short", kPlayerNames[static_cast<int>(player_)],
                        kPlatformNames[takesPayments], kGuideWays[followsTheGuide_]));
        // The kept games jump over the list they jumped over when they were kept.
        windows_ = isKept_ ? everyWindow() : everyWindowAndTab();
        if (takesPayments && !isKept_)
            windows_.insert(windows_.end(), sellingWindows().begin(), sellingWindows().end());
        for (std::size_t index = game.share; index < windows_.size(); index += game.shares) {
            const WindowOpening& window = windows_[index];
            if (game.windows.empty() || std::ranges::count(game.windows, window.name) > 0) slice_.push_back(&window);
        }
        ASSERT_FALSE(slice_.empty()) << "no window of the list goes by those names";

        addLogSink({this, &MonkeyJourney::checkUnreadable});
        addLogSink({this, &MonkeyJourney::noteGuideStep});
        // A cut reply may be logged as unreadable; checkUnreadable holds that to the replies that were cut.
        log.allowError(std::string{kUnreadableReply});
        // A lost save of the naming step leads a later login back to it, with the commander already named: the guide
        // records that as its error and moves on.
        log.allowError(kNamedAlready);
        // A server list that does not come is logged as an error, as a player who loses the network meets it; a busy
        // machine can starve the request within its time-outs. A list that comes empty stays a failure.
        log.allowError("get server list failure");
        if (player_ == Monkey::MeetsTheGuide) server.newPlayersMeetTheGuide(devserver::kFirstGuideStep);
        play(isTall ? kTallScreen : kShortScreen);
        if (player_ == Monkey::Veteran) given(devserver::seedFullPlayer);
        if (player_ == Monkey::MeetsTheGuide) {
            ASSERT_TRUE(guide::isRunning()) << "the guide meets the new player";
        }
        NetManager::get().addEventListener(NET_LOGIN_SUCC, &listening_, [this] {
            // A login brings the models again, but not what the windows fetch, which a cut reply, or one that the
            // connection lost, may have left stale.
            if (cutsSinceLogin_ > 0 || std::exchange(wereRepliesLost_, false)) isFetchOwed_ = true;
            cutsSinceLogin_ = 0;
            faultedSinceLogin_.clear();
            ++logins_;
        });
        // A reply delayed past the end of the connection never comes, nor do those behind it.
        NetManager::get().addEventListener(NET_EXCEPTION_EVENT, &listening_, [this] {
            if (clock.now() < delayedUntil_) wereRepliesLost_ = true;
        });
        misbehave();

        for (int step = 0; step < game.steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            logInfo("<Monkey>: step {}", step);
            if (isReloginOwed_) makeOwedRelogin();
            if (step > 0 && step % kStretchSteps == 0) endStretch(step / kStretchSteps);
            const bool leaps = below(100) < kJumpPercent;
            if (leaps && mayJump()) {
                jump();
            } else if (leaps && mayFollowTheGuide()) {
                followTheGuide();
            } else {
                act();
            }
            noteWhereItIs();
            wasGuideSkipped_ = wasGuideSkipped_ || BGMgr::get().getIsSkiping();
            // A lost connection stops the guide at the login view, and the next login leads it on.
            if (guide::isRunning()) {
                guideEnd_ = -1;
            } else if (guideEnd_ < 0) {
                guideEnd_ = step;
            }
            checkWindowStack();
            if (HasFailure()) return;
        }

        // Once the network behaves, every wait ends: no mask may keep the player out for good.
        server.otherwise = nullptr;
        runFor(kCalmSeconds);
        EXPECT_TRUE(all<CommunicationWaitingMask>().empty());
        EXPECT_TRUE(all<WaitingMessageText>().empty());
        // Nor the clouds of a battle whose record never came, unless they stand under its failure, still to be closed.
        if (all<MUIAlter>().empty()) {
            EXPECT_TRUE(all<FightLoading>().empty()) << "a battle's cover stays up with nothing to close";
        }
        // Nor the guide's veil without an opening, which swallows every touch while a step waits, unless a pop-up
        // stands over it or a battle plays under it.
        if (guide::isRunning() && all<AbstractAlter>().empty() && !isHeldInPlace()) {
            const auto veil = BGMgr::get().getHollowMask();
            EXPECT_FALSE(veil && veil->getParent() && veil->isVisible() && veil->getHollowAreas().empty())
                << "the guide's veil stays up with no opening";
        }
        // Nor any veil where no guide runs, after its end or its skip: nothing that a step had under way brings it
        // back.
        if (!guide::isRunning()) {
            const auto veil = BGMgr::get().getHollowMask();
            EXPECT_FALSE(veil && veil->getParent()) << "the guide's veil stands with no guide running";
        }
        checkWindowsAtRest();
        if (cutsSinceLogin_ == 0) compareModels();
        // Unless the guide ran, or the game stood at the login view, in a battle or at the naming of the commander,
        // whenever a comparison was due. A stretch that ends with cuts since the last login still counts as due.
        if (comparisonsDue_ > comparisonsBarred_) {
            EXPECT_GT(modelChecks_, 0) << "a player past the guide whose models were never compared with the server's";
        }
        std::cout << fmt::format(
            "{} steps, {} requests, {} jumps, {} model checks ({} of the alliance's fetched facts, {} of the arena's, "
            "{} of the shops'), {} taps where the guide pointed, guide steps {}{}, no guide from step {}, {} places: "
            "{}\n",
            game.steps, requests_, jumps_, modelChecks_, allianceChecks_, arenaChecks_, shopChecks_, guideFollows_,
            fmt::join(guideSteps_, " "), wasGuideSkipped_ ? " skipped" : "", guideEnd_, visited_.size(),
            fmt::join(visited_, ", "));
        std::cout << fmt::format("windows opened: {}\n", fmt::join(opened_, ", "));
        if (!unopened_.empty()) std::cout << fmt::format("windows that could not be opened: {}\n", unopened_);
    }

    /// For a test of the rig: owes the login that the cuts of a stretch call for, and makes it as the next step does.
    void oweRelogin() {
        ++cutsSinceLogin_;
        isReloginOwed_ = true;
    }
    void stepOwedRelogin() {
        if (isReloginOwed_) makeOwedRelogin();
    }
    bool isReloginOwed() const { return isReloginOwed_; }

    /// Whether the guide ended in the game, and whether it was skipped.
    bool hasGuideEnded() const { return guideEnd_ >= 0; }
    bool wasGuideSkipped() const { return wasGuideSkipped_; }
    int modelChecks() const { return modelChecks_; }

    /// The windows of its share that a game has not managed to open.
    std::vector<std::string> windowsNotOpened() const {
        std::vector<std::string> missing;
        for (const WindowOpening* window : slice_)
            if (!opened_.contains(window->name)) missing.push_back(window->name);
        return missing;
    }

private:
    void misbehave() {
        server.otherwise = [this](ChannelIds channel) { return nextFault(channel); };
    }

    /// Most requests go through; the rest meet one of the ways a network fails. Replies are cut only in every other
    /// stretch.
    devserver::Fault nextFault(ChannelIds channel) {
        ++requests_;
        const devserver::Fault fault = chooseFault(channel);
        if (fault.refusal || fault.delaySeconds > 0 || fault.duplicate || fault.drop || fault.cut) {
            logInfo("<Monkey>: channel {}: refused {}, delayed {:.1f} s, duplicated {}, dropped {}, cut {}",
                    static_cast<int>(channel), fault.refusal.has_value(), fault.delaySeconds, fault.duplicate,
                    fault.drop, fault.cut);
        }
        return fault;
    }

    devserver::Fault chooseFault(ChannelIds channel) {
        const int roll = std::uniform_int_distribution{0, 99}(faults_);
        if (roll < 80) return {};
        if (roll < 86) {
            const double delay = std::uniform_real_distribution{1.0, 20.0}(faults_);
            delayedUntil_ = std::max(delayedUntil_, clock.now() + static_cast<Millis>(delay * 1000) + 1);
            return {.delaySeconds = delay};
        }
        if (roll < 90) {
            faultedSinceLogin_.insert(channel);
            return {.refusal = ReturnCode::UNKNOW_ERROR};
        }
        if (roll < 94) return {.duplicate = true};
        if (roll < 97 || !mayCut_) {
            faultedSinceLogin_.insert(channel);
            return {.drop = true};
        }
        ++unreadCuts_[static_cast<int>(channel)];
        ++cutsSinceLogin_;
        ++cutsSinceTheGuideMoved_;
        return {.cut = true};
    }

    /// Notes each step of the guide as it starts, what moves the guide on, a step or a save, and where it points.
    void noteGuideStep(const LogLine& line) {
        for (const std::string_view moves : {"<Guide>: step ", "<Guide>: 保存引导索引"}) {
            if (line.message.find(moves) == std::string_view::npos) continue;
            followsSinceTheGuideMoved_ = 0;
            cutsSinceTheGuideMoved_ = 0;
        }
        if (const std::size_t at = line.message.find("<Guide>: points at "); at != std::string_view::npos)
            lastPointer_ = line.message.substr(at + 19);
        constexpr std::string_view kStep = "<Guide>: step ";
        const std::size_t at = line.message.find(kStep);
        if (at == std::string_view::npos || !line.message.ends_with(" starts")) return;
        const std::string_view number = line.message.substr(at + kStep.size());
        int step = 0;
        if (std::from_chars(number.data(), number.data() + number.size(), step).ec == std::errc{}) {
            guideSteps_.insert(step);
            guideStep_ = step;
        }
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
        const auto somewhere = [&] { return Vec2{between(1, screen.width - 1), between(1, screen.height - 1)}; };
        Vec2 point = somewhere();
        // A player who follows the guide keeps a finger off its skip button, also when dragging or pinching.
        const std::vector<Rect> skips = offLimits();
        const auto isOffLimits = [&] {
            return std::ranges::any_of(skips, [&](Rect box) { return box.contains(point); });
        };
        for (int tries = 0; tries < 20 && isOffLimits(); ++tries) point = somewhere();
        return point;
    }

    /// Two fingers that close or spread, which a player who follows the guide keeps off its skip button.
    void pinchSomewhere(double from, double to) {
        const std::vector<Rect> skips = offLimits();
        const auto isOffLimits = [&](Vec2 middle) {
            return std::ranges::any_of(skips, [&](Rect box) {
                return box.contains(middle - Vec2{from / 2, 0}) || box.contains(middle + Vec2{from / 2, 0});
            });
        };
        Vec2 middle = anywhere();
        for (int tries = 0; tries < 20 && isOffLimits(middle); ++tries) middle = anywhere();
        pinch(middle, from, to);
    }

    /// Where a player who follows the guide keeps off: its skip buttons.
    std::vector<Rect> offLimits() const {
        std::vector<Rect> boxes;
        if (!followsTheGuide_ || !guide::isRunning()) return boxes;
        for (const Handle<Node>& skip : findAll("guideSkip")) boxes.push_back(skip->getWorldBox());
        return boxes;
    }

    /// Something that a finger can reach: a widget that a window or pop-up covers would only tap the cover.
    void tapSomething() {
        std::vector<Handle<Widget>> aims;
        const Rect screen{{}, visibleSize()};
        const std::vector<Rect> skips = offLimits();
        for (const auto& widget : all<Widget>()) {
            if (!widget->isTouchEnabled()) continue;
            const Vec2 centre = widget->getWorldBox().centre();
            const bool isOffLimits = std::ranges::any_of(skips, [&](Rect box) { return box.contains(centre); });
            if (screen.contains(centre) && isReachable(widget) && !isOffLimits) aims.push_back(widget);
        }
        if (aims.empty()) return tap(anywhere());
        const Handle<Widget>& aim = aims[below(static_cast<int>(aims.size()))];
        logInfo("<Monkey>: taps {} \"{}\"{}", nameOf(*aim), aim->getName(), whoseIs(*aim));
        tap(aim->getWorldBox().centre());
    }

    /// The pop-up that a node lies in, for the log.
    static std::string whoseIs(const Node& node) {
        for (const Node* above = &node; above; above = above->getParent()) {
            const auto* alter = dynamic_cast<const AbstractAlter*>(above);
            if (!alter) continue;
            const Handle<Node> content = alter->getContent();
            return " in " + (content ? nameOf(*content) : nameOf(*alter));
        }
        return "";
    }

    void typeSomething() {
        if (!Director::get().keyboard().focused()) return tapSomething();
        if (below(4) == 0) return pressKey(EditKey::Return);
        type(kTypings[below(static_cast<int>(kTypings.size()))]);
    }

    void act() {
        const int roll = below(100);
        logInfo("<Monkey>: move {}", roll);
        if (roll < 45) return tapSomething();
        if (roll < 57) return tap(anywhere());
        if (roll < 67) return drag(anywhere(), {between(-400, 400), between(-400, 400)});
        if (roll < 72) return fling(anywhere(), {between(-600, 600), between(-600, 600)});
        if (roll < 75) return pinchSomewhere(between(40, 200), between(40, 200));
        if (roll < 78) return wheel(anywhere(), between(-3, 3));
        if (roll < 86) return typeSomething();
        if (roll < 90) return pressBack();
        if (roll < 97) return runFor(between(0.1, 3));
        // In steps short enough for each side to grow its resources and end its orders in the same order.
        passTime(between(5, 120));
    }

    /// A player under the guide goes where it leads; the login view has no windows to open.
    bool mayJump() const { return !slice_.empty() && !guide::isRunning() && !isAtLogin() && !isHeldInPlace(); }

    /// While the guide runs, its veil lets a touch through its one opening only: a player opens the windows that the
    /// guide leads to by tapping what it points at, in the steps that would jump; or skips the guide, which the random
    /// taps do now and then. The kept games did not follow it.
    bool mayFollowTheGuide() const { return !isKept_ && guide::isRunning(); }

    void followTheGuide() {
        if (!all<CreatePlayerWindow>().empty()) return nameTheCommander();
        const auto mask = BGMgr::get().getHollowMask();
        if (!mask || !mask->getParent() || !mask->followed() || mask->getHollowAreas().size() != 1) return act();
        const HollowMask::Polygon& points = mask->getHollowAreas().front();
        Vec2 sum;
        for (const Vec2 point : points) sum = sum + point;
        const Vec2 middle = sum / static_cast<double>(points.size());
        // The opening follows its control every frame; one that has not caught up yet opens onto something else.
        if (!mask->followed()->getWorldBox().contains(middle)) return act();
        logInfo("<Monkey>: taps where the guide points, {}", nameOf(*mask->followed()));
        ++guideFollows_;
        // A guide that its follower taps again and again where it points without moving on. A tap that the wait for
        // a reply takes, up to a minute for one that never comes, does not reach the guide.
        if (all<CommunicationWaitingMask>().empty() && ++followsSinceTheGuideMoved_ == kFollowsOfAGuideHeldStill) {
            if (cutsSinceTheGuideMoved_ > 0 && guideStep_ != stepLoggedInAgainAt_) return logInAgainUnderTheGuide();
            ADD_FAILURE() << "the guide stood still at step " << guideStep_ << " under " << followsSinceTheGuideMoved_
                          << " taps where it pointed, last at " << lastPointer_;
        }
        tap(middle);
    }

    /// A reply cut since the guide last moved on leaves the client apart from the server until the next login, which
    /// the end of a stretch does not make while the guide runs: an upgrade whose reply was cut runs on the server
    /// unseen, and the guide goes on asking for the upgrades that it saw start, up to a level that the server's
    /// resources do not reach. A player held there starts again: the lost connection's alert takes the game to the
    /// login view, and the login leads the guide on from the step that the server holds. A follower held again at
    /// that step, cut replies or none, fails the game.
    void logInAgainUnderTheGuide() {
        logInfo("<Monkey>: held by the guide at step {} after {} cut replies, logs in again", guideStep_,
                cutsSinceTheGuideMoved_);
        stepLoggedInAgainAt_ = guideStep_;
        followsSinceTheGuideMoved_ = 0;
        cutsSinceTheGuideMoved_ = 0;
        server.otherwise = nullptr;
        passTime(kGiveUpSkip);
        runFor(1);
        for (const auto& alter : all<AbstractAlter>()) alter->hide();
        runFor(1);
        server->dropConnections();
        runUntil("the alert of the lost connection", [this] { return isAtLogin() || !all<MUIAlter>().empty(); });
        if (!isAtLogin()) {
            runFor(0.5);
            tap("uiConfirmButton");
        }
        runUntil("the login view", [this] { return isAtLogin(); });
        waitForLoginView();
        enterGame();
        misbehave();
    }

    /// The guide points at nothing while it asks for the commander's name, nor lets the player on without one: a
    /// player who follows it types a name that the window takes and confirms it. Random typing seldom gets that far,
    /// and a game held at the naming for good made no comparison to its end.
    void nameTheCommander() {
        const std::string name = fmt::format("pilot{}", below(10000));
        logInfo("<Monkey>: names the commander {}", name);
        ++guideFollows_;
        try {
            fillIn("roleNameInput", name);
            tap("roleOk");
        } catch (const RigError& error) {
            // A pop-up in the way, or the window on its way out: the next follow tries again.
            logInfo("<Monkey>: could not name the commander: {}", error.what());
        }
    }

    /// Whether the player is in a battle or naming the commander, which no button leaves before its end. Past the
    /// guide the naming window is only one of the list that a jump opened, and the next jump or comparison closes it
    /// as any other: held there, a game whose random names were refused jumped and compared no more to its end. The
    /// kept games were held there.
    bool isHeldInPlace() const {
        if (!all<FightWindow>().empty() || !all<FightLoading>().empty()) return true;
        return (isKept_ || guide::isRunning()) && !all<CreatePlayerWindow>().empty();
    }

    /// Closes what is on show and opens the next window of the share's deck the way other screens open it. The first
    /// try meets the faulty server; a window that could not be opened then (a reply that did not come, a pop-up in
    /// the way, a player who lacks what it shows) is tried again later on a server that behaves. What the product
    /// throws while a window opens fails the game.
    void jump() {
        if (deck_.empty()) {
            deck_ = slice_;
            std::ranges::shuffle(deck_, moves_);
        }
        const WindowOpening& window = *deck_.back();
        deck_.pop_back();
        logInfo("<Monkey>: opens {}", window.name);
        int& failures = failedJumps_[window.name];
        ++jumps_;
        if (failures > 0) server.otherwise = nullptr;
        try {
            runUntil("the end of the waits", [this] { return all<CommunicationWaitingMask>().empty(); });
            closeAll(*this);
            window.prepare(*this);
            // Another server or account chosen just before takes the game back to the login view, where no window
            // opens the way the home page opens it.
            const auto leftHome = [this] {
                if (!isAtLogin()) return;
                closeAll(*this);
                throw RigError{"the game went back to the login view"};
            };
            leftHome();
            const ScreenStanding before = ScreenStanding::of(*this, window);
            window.open(*this);
            runFor(1);
            leftHome();
            // Opened once it shows what it stands for: a window, a page or a pop-up, as its entry says. The kept games
            // count their jumps as the monkey that found them did.
            if (!isReplayed_) {
                const std::vector<std::string> faults =
                    openingFaults(window, ScreenChange::between(before, ScreenStanding::of(*this, window)));
                if (!faults.empty()) throw RigError{fmt::format("{}", fmt::join(faults, "; "))};
            }
            opened_.insert(window.name);
        } catch (const RigError& error) {
            if (++failures < kJumpTries) {
                deck_.insert(deck_.begin(), &window);
            } else {
                unopened_[window.name] = error.what();
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << "opening " << window.name << " threw " << nameOf(error) << ": " << error.what();
        }
        misbehave();
    }

    /// The stack holds each window once, on the running scene; the top one is on show, and one that a window above
    /// it has finished covering is hidden.
    void checkWindowStack() {
        std::set<const AbstractFullScreenWindow*> seen;
        bool isCovered = false;
        for (int below = 0; below < WindowManager::getLength(); ++below) {
            const Handle<AbstractFullScreenWindow> window = WindowManager::getCurrentWindow(below);
            if (!window) return void(ADD_FAILURE() << "a window on the stack is gone, " << below << " below the top");
            const std::string name = window->getClassName();
            if (!seen.insert(window.get()).second) ADD_FAILURE() << name << " is on the stack twice";
            if (window->getParent() != &scene()) ADD_FAILURE() << name << " is on the stack but not on the scene";
            if (below == 0 && !window->isVisible()) ADD_FAILURE() << name << " is on top of the stack but hidden";
            if (isCovered && window->isVisible()) ADD_FAILURE() << name << " is on show under an open window";
            isCovered = window->getIsOpenComplete();
        }
    }

    /// Once every closing effect has ended, each window in the scene is one of the stack.
    void checkWindowsAtRest() {
        std::set<const Node*> stacked;
        for (int below = 0; below < WindowManager::getLength(); ++below)
            stacked.insert(WindowManager::getCurrentWindow(below).get());
        for (const NodePtr& node : scene().getChildren()) {
            const auto* window = dynamic_cast<const AbstractFullScreenWindow*>(node.get());
            if (window && !stacked.contains(window))
                ADD_FAILURE() << window->getClassName() << " stays in the scene off the stack";
        }
    }

    /// Ends a stretch: after one that cut replies, the next starts from a login; after one that did not, the models
    /// must hold what a fresh login brings.
    void endStretch(int stretch) {
        server.otherwise = nullptr;
        passTime(kGiveUpSkip);
        runFor(1);
        if (stretch % 2 == 1) compareModels();
        if (cutsSinceLogin_ > 0) {
            if (mayRelogin()) {
                relogin();
            } else {
                // Or else the cuts outlive the next stretch, which cuts nothing, and its comparison is left out.
                isReloginOwed_ = !isKept_;
            }
        }
        // The kept games cut in the stretches that the monkey which found them cut.
        mayCut_ = stretch % 2 == (isKept_ ? 0 : 1);
        misbehave();
    }

    /// A silent login again, which a running guide (sent back to the login view by the lost connection) or the login
    /// view itself would not make.
    bool mayRelogin() const { return !guide::isRunning() && !isAtLogin(); }

    /// The login that the end of a stretch could not make, once the guide is over or the game has left the login view
    /// without one, on a server that behaves and once every wait has ended, as at the end of a stretch.
    void makeOwedRelogin() {
        if (cutsSinceLogin_ == 0) return void(isReloginOwed_ = false);
        if (!mayRelogin()) return;
        logInfo("<Monkey>: logs in again after the cuts of the last stretch");
        server.otherwise = nullptr;
        passTime(kGiveUpSkip);
        runFor(1);
        // A connection lost meanwhile whose silent login the server refused has taken the game to the login view,
        // whose own login is the one owed.
        if (mayRelogin()) {
            isReloginOwed_ = false;
            relogin();
        }
        misbehave();
    }

    /// A comparison that is due: barred while a guide runs (a lost connection sends a guided player back to the login
    /// view), at the login view, in a battle or at the naming of the commander; left out after cuts since the last
    /// login, which may rightly leave the models apart from the server's.
    void compareModels() {
        // The monkey that found the kept games did not count a comparison left out for cuts.
        if (isKept_ && cutsSinceLogin_ > 0) return;
        ++comparisonsDue_;
        if (guide::isRunning() || isAtLogin() || isHeldInPlace()) {
            logInfo("<Monkey>: no comparison where the game stands");
            return void(++comparisonsBarred_);
        }
        if (cutsSinceLogin_ > 0) {
            logInfo("<Monkey>: no comparison after {} cuts since the login", cutsSinceLogin_);
            return;
        }
        logInfo("<Monkey>: compares the models with a fresh login's");
        checkModels();
    }

    /// The models against those of a fresh login, from the home page.
    void checkModels() {
        ++modelChecks_;
        const int loginsBefore = logins_;
        // A page sends what it changed as it closes, as the settings do.
        closeAll(*this);
        // A purchase whose receipt the server has not answered, the request refused or dropped, is handed in again by
        // the next login, which credits it: the comparison starts from that login.
        if (!DataStorage::getIapReceipts(UserInfo::get().id).empty()) {
            logInfo("<Monkey>: logs in to hand in the receipts the device keeps");
            relogin();
            waitForQuiet(*this);
        }
        // A purchase credited before the store's goods had come marks its pack once they come, or else with the next
        // login.
        if (GoodsManager::get().hasMarksAwaitingTheList()) {
            logInfo("<Monkey>: logs in for the marks of purchases credited before the goods came");
            relogin();
            waitForQuiet(*this);
        }
        // What the windows fetched before a cut reply, the windows fetch again when they next open; from a fresh login,
        // since the connection may be about to end (a heartbeat dropped) and take the request with it.
        if (std::exchange(isFetchOwed_, false)) {
            logInfo("<Monkey>: fetches again what the windows fetched before replies were lost");
            relogin();
            fetchAsTheWindowsDo(*this, Mirror::takeFetched(), LostPages::LeaveTheBox);
        }
        // Both sides page every mailbox to its end before they are compared, this one first. The server may refuse or
        // drop a page as any other request: the box then stays where it is, and the mail's facts are left out as after
        // any fault of its channel.
        pageEveryMailbox(*this, LostPages::LeaveTheBox);
        // After a leap of the clock the resources grow one step a second until they have caught up.
        runUntil("the resources' growth to catch up with the clock",
                 [] { return TimeUtils::secondsUntil(UserInfo::get().city.resourceTime + kGrowthStep) > 0; });
        waitForQuiet(*this);
        // The fresh login comes at the moment that the models are taken, so nothing grows or ends in between on
        // either side.
        const HeldClock held{*this};
        if (strays_) ++UserInfo::get().gems;
        const Mirror kept = Mirror::take();
        const Mirror keptFetched = Mirror::takeFetched();
        // The mark that the commander has been named comes with the next login only. The alliance's shop counts the
        // exchanges made since its list came, and a list fetched anew counts none.
        std::vector<std::string> ignored{"name changed", "shop alliance exchanges"};
        // A player whom an alliance admits hears only its id; the rest, the bonus of its science to the fight power
        // among it, comes when a window asks for it.
        if (AllianceManager::get().myAlliance().id != AllianceId{} && AllianceManager::get().getAllianceName().empty())
            ignored.insert(ignored.end(),
                           {"alliance name", "alliance level", "alliance post", "alliance science", "fight power"});
        for (const auto& [channel, facts] : kStaleAfterFault)
            if (faultedSinceLogin_.contains(channel)) ignored.insert(ignored.end(), facts.begin(), facts.end());
        // A login in the course of the paging (a heartbeat lost on the way, the reconnection's login) brings the first
        // page of each box again, its list's reply at a moment of its own, and a connection that closes on a page's
        // request leaves its box short of the end: the headers that the boxes hold then need not be the whole of them.
        const auto leaveOutTheHeadersOfBoxesShortOfTheirEnd = [&](int loginsBeforeThePaging) {
            if (logins_ == loginsBeforeThePaging && std::ranges::none_of(kMailBoxes, [](MailBoxIndex box) {
                    return MailManager::get().getMailBoxByIndex(box).hasMore.value_or(false);
                }))
                return;
            logInfo(
                "<Monkey>: a login came in the course of the paging, or a box is short of its end: the mailboxes' "
                "headers are left out");
            ignored.emplace_back("mail more");
            for (const MailBoxIndex box : kMailBoxes) ignored.push_back(fmt::format("mail {} ", static_cast<int>(box)));
        };
        leaveOutTheHeadersOfBoxesShortOfTheirEnd(loginsBefore);
        relogin();
        EXPECT_THAT(kept.differencesTo(Mirror::take(), ignored), testing::IsEmpty())
            << "the models against a fresh login";
        // What a login does not bring, against what the windows that show it would fetch. The fresh login's fetches
        // meet the server's faults as the kept side's did.
        const int loginsBeforeTheFetches = logins_;
        fetchAsTheWindowsDo(*this, keptFetched, LostPages::LeaveTheBox);
        for (const auto& [channel, facts] : kStaleAfterFault)
            if (faultedSinceLogin_.contains(channel)) ignored.insert(ignored.end(), facts.begin(), facts.end());
        leaveOutTheHeadersOfBoxesShortOfTheirEnd(loginsBeforeTheFetches);
        if (keptFetched.holds("alliance")) ++allianceChecks_;
        if (keptFetched.holds("arena")) ++arenaChecks_;
        if (keptFetched.holds("shop")) ++shopChecks_;
        // A donation's reply names the points of its own science, and the donations' list those of every one.
        EXPECT_THAT(
            keptFetched.differencesTo(Mirror::takeFetched().within(keptFetched, "alliance points of science"), ignored),
            testing::IsEmpty())
            << "what the windows fetched against what they fetch now";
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

    std::uint32_t seed_ = 0;
    Monkey player_ = Monkey::New;
    bool isKept_ = false;
    bool isReplayed_ = false;
    bool strays_ = false;
    bool followsTheGuide_ = false;
    /// The guide's steps that have started, as the guide logs them, and whether it was ever skipped.
    std::set<int> guideSteps_;
    bool wasGuideSkipped_ = false;
    /// The windows it may jump to, of which `slice_` is its share.
    std::vector<WindowOpening> windows_;
    std::mt19937 moves_;
    std::mt19937 faults_;
    Owner listening_;
    int requests_ = 0;
    int jumps_ = 0;
    int modelChecks_ = 0;
    /// Logins so far, the reconnections' among them.
    int logins_ = 0;
    /// Model checks that compared what the alliance's and the arena's windows had fetched.
    int allianceChecks_ = 0;
    int arenaChecks_ = 0;
    int shopChecks_ = 0;
    int guideFollows_ = 0;
    /// Taps where the guide points since it last moved on, and where it last pointed.
    int followsSinceTheGuideMoved_ = 0;
    /// Replies cut since the guide last moved on; the step last begun, and the one at which its follower, held there
    /// after a cut, logged in again.
    int cutsSinceTheGuideMoved_ = 0;
    int guideStep_ = 0;
    int stepLoggedInAgainAt_ = 0;
    std::string lastPointer_;
    /// Comparisons due, and those of them that a running guide or the game's place barred.
    int comparisonsDue_ = 0;
    int comparisonsBarred_ = 0;
    /// The step from which no guide ran, or -1 while it runs.
    int guideEnd_ = -1;
    bool mayCut_ = false;
    int cutsSinceLogin_ = 0;
    bool isReloginOwed_ = false;
    bool isFetchOwed_ = false;
    /// When the last delayed reply is due, and whether a connection ended before it.
    Millis delayedUntil_ = 0;
    bool wereRepliesLost_ = false;
    std::map<int, int> unreadCuts_;
    std::set<ChannelIds> faultedSinceLogin_;
    std::vector<const WindowOpening*> slice_;
    std::vector<const WindowOpening*> deck_;
    std::map<std::string, int> failedJumps_;
    std::set<std::string> opened_;
    std::map<std::string, std::string> unopened_;
    std::set<std::string> visited_;
};

/// The game that MORVASK_MONKEY_STEPS asks for (`./test --monkey STEPS [SEED]`), with MORVASK_MONKEY_SEED,
/// MORVASK_MONKEY_PLAYER ("guide", "new", "veteran"), MORVASK_MONKEY_LOCALE ("en_GB", "zh_CN", "zh_TW") and
/// MORVASK_MONKEY_SCREEN ("short", "tall"), MORVASK_MONKEY_PLATFORM ("desktop", "ios": the App Store's build, whose
/// store opens) and MORVASK_MONKEY_GUIDE ("skips", "follows": whether a player whom the guide meets keeps off its skip
/// button). It jumps to every window of the list.
// Past the guide a lost connection is mended by a silent login, but one that the server refuses takes the game to the
// login view. The login that a stretch's cuts had left owed, made while that refusal was on its way, dropped a
// connection that no silent login would follow, and waited for good.
TEST_F(MonkeyJourney, AnOwedLoginDueWhileALostConnectionEndsAtTheLoginViewIsLeftToIt) {
    play(kShortScreen);
    oweRelogin();
    server.next<protocol::LoginWithTourist>({.refusal = ReturnCode::UNKNOW_ERROR});
    server->dropConnections();
    ASSERT_FALSE(isAtLogin());
    stepOwedRelogin();
    server.otherwise = nullptr;
    EXPECT_TRUE(isAtLogin());
    EXPECT_TRUE(isReloginOwed()) << "the login from the login view is the one owed";
}

TEST_F(MonkeyJourney, RandomPlayOfTheChosenSeed) {
    const int steps = static_cast<int>(numberFromEnvironment("MORVASK_MONKEY_STEPS", 0));
    if (steps == 0) GTEST_SKIP() << "MORVASK_MONKEY_STEPS chooses a game";
    std::optional<Monkey> player;
    if (const char* name = fromEnvironment("MORVASK_MONKEY_PLAYER")) {
        const auto found = std::ranges::find(kPlayerNames, std::string_view{name});
        ASSERT_NE(found, kPlayerNames.end()) << "MORVASK_MONKEY_PLAYER is one of " << fmt::format("{}", kPlayerNames);
        player = static_cast<Monkey>(found - kPlayerNames.begin());
    }
    std::optional<TargetPlatform> platform;
    if (const char* name = fromEnvironment("MORVASK_MONKEY_PLATFORM")) {
        const auto found = std::ranges::find(kPlatformNames, std::string_view{name});
        ASSERT_NE(found, kPlatformNames.end())
            << "MORVASK_MONKEY_PLATFORM is one of " << fmt::format("{}", kPlatformNames);
        platform = found == kPlatformNames.begin() ? TargetPlatform::Desktop : TargetPlatform::Ios;
    }
    playAtRandom({.seed = numberFromEnvironment("MORVASK_MONKEY_SEED", 1),
                  .steps = steps,
                  .player = player,
                  .platform = platform});
}

/// One processor that this process may run on.
int oneOfOurProcessors() {
    cpu_set_t ours;
    CPU_ZERO(&ours);
    if (sched_getaffinity(0, sizeof ours, &ours) != 0) return 0;
    for (int processor = CPU_SETSIZE - 1; processor > 0; --processor)
        if (CPU_ISSET(processor, &ours)) return processor;
    return 0;
}

/// Starts `argv` with `envp`, on `processor` alone when it is set; or, without `argv`, a neighbour that keeps that
/// processor busy until it is killed. Either dies with the test, however the test ends.
pid_t startOn(std::optional<int> processor, char* const* argv, char* const* envp, int output) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // Only calls that are safe after a fork of a process with threads, up to the new program. The signal is sent when
    // the thread that forked ends, which is the test's; one that ended before it was asked for sends none.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    if (processor) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(*processor, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    if (!argv) {
        for (std::atomic<std::uint64_t> spins;;) spins.fetch_add(1, std::memory_order_relaxed);
    }
    dup2(output, STDOUT_FILENO);
    execve(argv[0], argv, envp);
    _exit(127);
}

/// The log of a game of the chosen seed played by a new player whom the guide meets, in a program of its own
/// (`RandomPlayOfTheChosenSeed`), with the folders and ports that differ from run to run taken out; on one processor
/// that a neighbour keeps busy, when `isCrowded`. Fails when the game fails.
std::vector<std::string> logOfAGame(std::uint32_t seed, int steps, bool isCrowded) {
    const TempFolder folder;
    std::vector<std::string> environment{"MORVASK_TEST_LOG=1",
                                         fmt::format("MORVASK_MONKEY_STEPS={}", steps),
                                         fmt::format("MORVASK_MONKEY_SEED={}", seed),
                                         "MORVASK_MONKEY_PLAYER=guide",
                                         "MORVASK_MONKEY_PLATFORM=desktop",
                                         "TMPDIR=" + folder.path().string()};
    // Under the address sanitizer, leaks are for the sanitized suite's own games to find; the check at the game's
    // exit would only add its own rare crash to what is compared.
    std::string sanitizer = "ASAN_OPTIONS=detect_leaks=0";
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry{*variable};
        if (entry.starts_with("ASAN_OPTIONS=")) {
            sanitizer = fmt::format("{}:detect_leaks=0", entry);
        } else if (!entry.starts_with("GTEST_") && !entry.starts_with("MORVASK_MONKEY_") &&
                   !entry.starts_with("TMPDIR=") && !entry.starts_with("MORVASK_TEST_LOG=")) {
            // It plays its one game whole: a shard, a repeat or a report file of this run is not its own.
            environment.emplace_back(entry);
        }
    }
    environment.push_back(sanitizer);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=MonkeyJourney.RandomPlayOfTheChosenSeed";
    std::vector<char*> argv{self.data(), filter.data(), nullptr};

    const std::filesystem::path logPath = folder.path() / "game.log";
    const int output = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) throw std::runtime_error{"cannot write the game's log"};
    const std::optional<int> processor = isCrowded ? std::optional{oneOfOurProcessors()} : std::nullopt;
    const pid_t neighbour = isCrowded ? startOn(processor, nullptr, nullptr, output) : -1;
    const pid_t game = startOn(processor, argv.data(), envp.data(), output);
    int status = 0;
    waitpid(game, &status, 0);
    if (neighbour > 0) {
        kill(neighbour, SIGKILL);
        waitpid(neighbour, nullptr, 0);
    }
    close(output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string log = readWholeFile(logPath);
        constexpr std::size_t kTail = 4000;
        ADD_FAILURE() << "the game failed" << (isCrowded ? " on a busy processor" : "")
                      << ", its log ending: " << log.substr(log.size() - std::min(log.size(), kTail));
    }

    static const std::regex kTemporary{R"([^\s"=]*morvask-[A-Za-z0-9]{6})"};
    static const std::regex kAddress{R"(127\.0\.0\.1:[0-9]+)"};
    std::vector<std::string> lines;
    std::istringstream text{readWholeFile(logPath)};
    for (std::string line; std::getline(text, line);) {
        // The test framework's lines tell the time the run took.
        if (line.empty() || line.starts_with("[")) continue;
        lines.push_back(std::regex_replace(std::regex_replace(line, kTemporary, "<folder>"), kAddress, "<server>"));
    }
    return lines;
}

/// A seed plays its game again: the same moves, the same faults of the server and the same log, step for step, on a
/// quiet processor and on one that a neighbour keeps busy, however long its transfers take the machine. The game makes
/// web requests between its moves (the server list, at step 123).
TEST(MonkeySeed, PlaysItsGameAgainOnABusyProcessor) {
    constexpr std::uint32_t kSeed = 20261228;
    constexpr int kSteps = 300;
    const std::vector<std::string> alone = logOfAGame(kSeed, kSteps, false);
    const std::vector<std::string> crowded = logOfAGame(kSeed, kSteps, true);
    ASSERT_GT(std::ranges::count_if(
                  alone, [](const std::string& line) { return line.find("<Monkey>: step") != std::string::npos; }),
              kSteps - 1)
        << "the game did not play its steps";
    const auto [first, second] = std::ranges::mismatch(alone, crowded);
    if (first == alone.end() && second == crowded.end()) return;
    const auto step = std::find_if(std::make_reverse_iterator(first), alone.rend(), [](const std::string& line) {
        return line.find("<Monkey>: step") != std::string::npos;
    });
    ADD_FAILURE() << "the games part after line " << (first - alone.begin()) << " ("
                  << (step == alone.rend() ? "before the first step" : *step) << "): \""
                  << (first == alone.end() ? "its end" : *first) << "\" alone against \""
                  << (second == crowded.end() ? "its end" : *second) << "\" on a busy processor";
}

/// The games that every run of the suite plays, side by side: two new players who meet the guide (one may skip it,
/// the other follows it through every step and must reach its end), one who starts past it, and veterans on the App
/// Store's build who share out the windows of the list, the store's among them, and must open each of their share.
struct SuiteGame {
    std::uint32_t seed;
    Monkey player;
    int steps;
    bool followsTheGuide = false;
};

/// Windows that a game seldom stays in long enough to use, among a hundred others: a veteran jumps only to these, so
/// that what they change is compared with the server's at the end of its stretches.
struct FocusedGame {
    std::uint32_t seed;
    int steps;
    std::vector<std::string_view> windows;
};

constexpr std::array kSuiteGames{
    SuiteGame{20261228, Monkey::MeetsTheGuide, 2000}, SuiteGame{20261229, Monkey::MeetsTheGuide, 2000, true},
    SuiteGame{20261230, Monkey::New, 2000},           SuiteGame{20261231, Monkey::Veteran, 2000},
    SuiteGame{20261232, Monkey::Veteran, 2000},       SuiteGame{20261233, Monkey::Veteran, 2000},
};
constexpr int kVeterans = 3;

/// A veteran's game a little past its first stretch: the models are compared at the stretch's end, and at the game's
/// end unless its last steps cut a reply.
constexpr std::uint32_t kStrayingSeed = 20261250;
constexpr int kStrayingSteps = kStretchSteps + 10;

class MonkeyShares : public MonkeyJourney, public testing::WithParamInterface<int> {};

TEST_P(MonkeyShares, RandomPlayOnAFaultyServerNeitherCrashesNorLeavesTheGameStuck) {
    const SuiteGame& share = kSuiteGames.at(GetParam());
    const int veteran = GetParam() - (static_cast<int>(kSuiteGames.size()) - kVeterans);
    Game game{.seed = share.seed,
              .steps = share.steps,
              .player = share.player,
              .platform = TargetPlatform::Desktop,
              .followsTheGuide = share.followsTheGuide};
    if (veteran >= 0) {
        game.share = veteran;
        game.shares = kVeterans;
        game.platform = TargetPlatform::Ios;
    }
    playAtRandom(game);
    if (veteran >= 0 && !HasFailure()) {
        EXPECT_THAT(windowsNotOpened(), testing::IsEmpty());
    }
    if (share.followsTheGuide && !HasFailure()) {
        EXPECT_TRUE(hasGuideEnded()) << "a player who follows the guide never reached its end";
        EXPECT_FALSE(wasGuideSkipped());
    }
}

INSTANTIATE_TEST_SUITE_P(Games, MonkeyShares, testing::Range(0, static_cast<int>(kSuiteGames.size())));

const std::array kFocusedGames{
    // The installed accessory of the first class, levelled up and reformed again and again.
    FocusedGame{20261240, 2000, {"accessory level-up", "accessory reform"}},
};

class MonkeyFocusedGames : public MonkeyJourney, public testing::WithParamInterface<FocusedGame> {};

TEST_P(MonkeyFocusedGames, RandomPlayInFewWindowsKeepsTheirModelsAsTheServerHasThem) {
    playAtRandom({.seed = GetParam().seed,
                  .steps = GetParam().steps,
                  .player = Monkey::Veteran,
                  .windows = GetParam().windows,
                  .platform = TargetPlatform::Desktop});
    if (!HasFailure()) {
        EXPECT_THAT(windowsNotOpened(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MonkeyFocusedGames, testing::ValuesIn(kFocusedGames),
                         [](const testing::TestParamInfo<FocusedGame>& info) {
                             return "seed" + std::to_string(info.param.seed);
                         });

// The models are compared with a fresh login's in the middle of a game and at its end, and a client that strays from
// the server fails each comparison, by name: the game's client counts a diamond more than the server gave.
TEST_F(MonkeyJourney, AClientThatStraysFromTheServerFailsEveryComparison) {
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter intercepting{
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures};
        playAtRandom({.seed = kStrayingSeed,
                      .steps = kStrayingSteps,
                      .player = Monkey::Veteran,
                      .platform = TargetPlatform::Desktop,
                      .strays = true});
    }
    std::vector<std::string> messages;
    for (int index = 0; index < failures.size(); ++index)
        messages.emplace_back(failures.GetTestPartResult(index).message());
    EXPECT_GE(modelChecks(), 1);
    EXPECT_EQ(std::ssize(messages), modelChecks()) << fmt::format("{}", fmt::join(messages, "\n"));
    EXPECT_THAT(messages, testing::Each(testing::AllOf(testing::HasSubstr("the models against a fresh login"),
                                                       testing::HasSubstr("diamonds: "))));
}

/// Games that once failed, each as long as it took to fail then, with what it found. They play by the rules of the
/// monkey that found them, so each walks the path it failed on for as long as the product's timing lets it. The first
/// monkey's games play on the desktop's build: jumps over `everyWindow` alone, cuts in the stretches after the second,
/// fourth and so on, no taps where the guide points, and no comparison counted that cuts left out. The later ones play
/// as `RandomPlayOfTheChosenSeed` does, on the build they failed on.
struct KeptGame {
    std::uint32_t seed;
    int steps;
    const char* found;
    /// For a game that today's monkey found, the build it played.
    std::optional<TargetPlatform> foundToday = {};
    /// Who played it, whether a player whom the guide met followed it, in what language and on what screen, where
    /// that was not the seed's choice (the environment's, as `RandomPlayOfTheChosenSeed` reads it).
    std::optional<Monkey> player = {};
    std::optional<bool> followedTheGuide = {};
    std::optional<std::string_view> locale = {};
    std::optional<bool> isTall = {};
};

constexpr std::array kKeptGames{
    KeptGame{1, 2000, "an open settings page holds switches that it sends only as it closes"},
    KeptGame{4, 500, "the mark of a named commander comes with the next login only"},
    KeptGame{7, 500, "after a leap of the clock the resources grow a step a second until they catch up"},
    KeptGame{8, 500, "a window opened over a battle closed it before its end, and its result with it"},
    KeptGame{1008, 2000, "a level reached by experience alone left the fight power as it was"},
    KeptGame{4017, 300, "a login answered after the login view had connected again left the player at the login view"},
    KeptGame{2005, 1500, "after a leap of the clock the client grew its resources before it ended an order"},
    KeptGame{3000, 3500, "a yes without the tick turned on again a price question that a later one had turned off"},
    KeptGame{7003, 800, "an account typed while the login view entered the game became that of the next silent login"},
    KeptGame{7315, 450, "a window opened while another server's choice took the game back to the login view"},
    KeptGame{5051, 300,
             "a growth step after a leap of the clock missed the storage of an upgrade that had ended before it"},
    KeptGame{8161, 300, "a cancel answered after the upgrade's own timer had finished it left the new level"},
    KeptGame{8017, 800, "an upgrade finished at once came before a growth step that was due, which then counted it"},
    KeptGame{10569, 300, "a march that arrived while the models were compared had arrived on one side only"},
    KeptGame{5071, 1750,
             "an accessory made under an id that the seed had given already was reformed in another's stead"},
    KeptGame{10308, 800,
             "a password typed in a box that closed after the enter button's tap was stored, not the one used"},
    KeptGame{10581, 800,
             "a password typed in a box that closed after the enter button's tap was stored, not the one used"},
    KeptGame{11364, 300, "a growth step between the client's clock and the server's was lost from the gold"},
    KeptGame{11438, 1000, "the arena's squad, opened while its tab had not come, was looked for before it was on show"},
    KeptGame{
        24138, 500,
        "a tip that came while the question to skip the guide was closing led on to a pointer into the hangar that "
        "the skip was closing",
        TargetPlatform::Ios},
    KeptGame{25347, 300,
             "skipping the guide during its campaign battle closed the battle window, and the result that the server "
             "had settled was lost",
             TargetPlatform::Desktop},
    KeptGame{25277, 300,
             "the record of the guide's campaign battle never came on a connection that stayed up, and the battle's "
             "cover swallowed every touch for good",
             TargetPlatform::Desktop},
    KeptGame{31168, 300,
             "a purchase whose receipt was handed in again at a login before the store's goods had come kept the "
             "triple bonus of its pack on offer",
             TargetPlatform::Ios},
    KeptGame{35212, 3000,
             "the game ended with a pop-up held only by its closing timer, and its buttons stopped their own timers "
             "while the timers were being destroyed",
             TargetPlatform::Desktop},
    KeptGame{.seed = 48114,
             .steps = 300,
             .found = "a fling through the guide's opening carried the row of its speed-up key out of the list's view, "
                      "under the hangar's close; the opening followed the row there and a tap on the close went "
                      "through it",
             .foundToday = TargetPlatform::Ios,
             .player = Monkey::MeetsTheGuide,
             .followedTheGuide = true},
    KeptGame{.seed = 61241,
             .steps = 600,
             .found = "the plant window, opened while a refusal's word stood above the guide's veil, was taken for one "
                      "that the word led to: the veil went down over its list, a row was folded, and the guide "
                      "pointed at a build key that was gone",
             .foundToday = TargetPlatform::Desktop,
             .player = Monkey::MeetsTheGuide,
             .followedTheGuide = true},
    KeptGame{.seed = 46034,
             .steps = 2000,
             .found = "a window opened over the control that the guide pointed at, while its veil was down, kept the "
                      "control out of reach, and every tap through the opening met the window",
             .foundToday = TargetPlatform::Ios,
             .player = Monkey::MeetsTheGuide,
             .followedTheGuide = true},
    KeptGame{.seed = 46058,
             .steps = 2000,
             .found = "a window opened over the control that the guide pointed at, while its veil was down, kept the "
                      "control out of reach, and every tap through the opening met the window",
             .foundToday = TargetPlatform::Desktop,
             .player = Monkey::MeetsTheGuide,
             .followedTheGuide = true},
    KeptGame{.seed = 46040,
             .steps = 2000,
             .found = "a drag that began in the guide's opening moved the plot it pointed at under a bar, whose window "
                      "the guide led out of and back to the plot, round and round",
             .foundToday = TargetPlatform::Ios,
             .player = Monkey::MeetsTheGuide,
             .followedTheGuide = true},
    KeptGame{.seed = 49017,
             .steps = 2000,
             .found = "the price question of a speed-up for an aircraft order that ended meanwhile stood under the "
                      "guide's veil once it pointed on at the hangar's close, and kept every tap from the opening",
             .foundToday = TargetPlatform::Ios,
             .player = Monkey::MeetsTheGuide,
             .followedTheGuide = true},
    KeptGame{.seed = 61092,
             .steps = 1500,
             .found = "the Command Center's upgrade whose reply was cut ran on the server unseen, and the guide, which "
                      "had not seen it start, asked for one more upgrade than the server's resources reached",
             .foundToday = TargetPlatform::Desktop,
             .player = Monkey::MeetsTheGuide,
             .followedTheGuide = true},
    KeptGame{.seed = 61043,
             .steps = 2251,
             .found = "a receipt that raised the VIP level within the second that the client's clock runs behind the "
                      "server's had the client grow the step due in it at the new level, the server at the old",
             .foundToday = TargetPlatform::Ios,
             .player = Monkey::MeetsTheGuide,
             .followedTheGuide = true},
    KeptGame{.seed = 61187,
             .steps = 1400,
             .found = "the reply to the guide's third plant was cut, and the veil, whole while the step waited for the "
                      "plant's window to close, took every touch for good",
             .foundToday = TargetPlatform::Ios,
             .player = Monkey::MeetsTheGuide,
             .followedTheGuide = true},
};

void PrintTo(const KeptGame& game, std::ostream* out) {
    *out << game.found;
}

class MonkeyKeptGames : public MonkeyJourney, public testing::WithParamInterface<KeptGame> {};

TEST_P(MonkeyKeptGames, PlaysAsBefore) {
    SCOPED_TRACE(GetParam().found);
    const KeptGame& kept = GetParam();
    playAtRandom({.seed = kept.seed,
                  .steps = kept.steps,
                  .player = kept.player,
                  .platform = kept.foundToday.value_or(TargetPlatform::Desktop),
                  .isKept = !kept.foundToday,
                  .followsTheGuide = kept.followedTheGuide,
                  .locale = kept.locale,
                  .isTall = kept.isTall,
                  .isReplayed = true});
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyKeptGames, testing::ValuesIn(kKeptGames),
                         [](const testing::TestParamInfo<KeptGame>& info) {
                             return "seed" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace morvask::test
