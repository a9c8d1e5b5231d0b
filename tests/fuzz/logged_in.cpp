#include "fuzz/logged_in.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/route_bindings.h"
#include "base/calendar.h"
#include "base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "fuzz/shown_text.h"
#include "game/connection/connection.h"
#include "game/data_requires.h"
#include "game/feedback.h"
#include "game/login/login_requests.h"
#include "game/store/iap_mgr_ios.h"
#include "net/s2c_data_update.h"
#include "protocol/login/login.h"
#include "protocol/player/player_pushes.h"
#include "protocol/player/player_record.h"
#include "protocol/world/march_messages.h"
#include "rules/props/prop_table.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/routes/campaign_routes.h"
#include "screens/common/routes/home_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/common/routes/strengthening_routes.h"
#include "screens/common/routes/tasks_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/routes/warehouse_routes.h"
#include "screens/common/routes/world_routes.h"
#include "screens/common/screen_feedback.h"
#include "screens/guide/guide_steps.h"
#include "screens/home/home_page_scene.h"
#include "ui/windows/route_table.h"
#include "ui/windows/window_manager.h"

namespace morvask::fuzz {
namespace {

/// The singletons of the application, made in its order on the offscreen engine, the beginners' guide with its steps.
struct Client {
    std::optional<ScreenFeedback> feedback;
    std::optional<BGMgr> guide;
    std::optional<RouteTable> routes;
    std::optional<Connection> connection;
    std::optional<IAPMgr_ios> purchases;

    Client() {
        startOffscreen();
        if (!Feedback::find()) feedback.emplace();
        guide.emplace(guideSteps());
        bindRoutes(routes.emplace());
        connection.emplace();
        DataRequires::get().load();
        // The desktop takes no payments and makes none; the App Store's build does, and the store's replies reach it.
        if (!IAPMgr::find()) purchases.emplace();
    }
};

/// A veteran's login as the development server sent it: a player with an alliance, aircraft, queues and mail.
protocol::LoginRecord recordedLogin() {
    std::ifstream in{MORVASK_FUZZ_LOGIN, std::ios::binary};
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>{in}, {}};
    ByteArray body{bytes};
    try {
        return protocol::decode<protocol::LoginRecord>(body);
    } catch (const DecodeError& error) {
        // Without it no push reaches a model: the whole target would test nothing.
        std::fprintf(stderr, "%s no longer reads as a login (%s): record it again from the development server\n",
                     MORVASK_FUZZ_LOGIN, error.what());
        std::abort();
    }
}

/// The login with a bag that holds one at least of every item of the props table (the veteran holds an accessory of
/// every kind already): a reply that uses, spends or opens one finds it, as the player's tap did.
protocol::LoginRecord withEveryItem(protocol::LoginRecord login) {
    ByteArray body = login.player;
    protocol::PlayerRecord player = protocol::decode<protocol::PlayerRecord>(body);
    for (const PropRow& row : Prop_temp.rows()) {
        protocol::PropInfo& held = player.propsInfo.infos[row.propSid];
        held.sid = row.propSid;
        held.num = std::max(held.num, 1);
    }
    login.player = protocol::encode(player);
    return login;
}

/// The errors that the log is told of while it lives.
struct ErrorWatch : Owner {
    std::vector<std::string> errors;
    ErrorWatch() {
        addLogSink({this, [this](const LogLine& line) {
                        if (line.level >= LOG_LEVEL_ERROR) errors.emplace_back(line.message);
                    }});
    }

    /// Says each error the first time that one like it comes in this process (alike but for its numbers): a handler
    /// that throws on a value that it cannot take leaves the push dropped, which may be all there is to do, or may
    /// leave half of it applied. Which is which is for a person to judge.
    void tell(std::string_view what) const {
        for (const std::string& error : errors) noteOnce(what, error);
    }
};

/// The game after the login: the home page on the screen, and the models as the login left them.
class LoggedIn {
public:
    LoggedIn() : login_{recordedLogin()} { startClient(); }

    /// The same login again, as a silent re-login makes it, with the home page shown anew if anything else took the
    /// screen; with every item in the bag, or the bag as it was recorded.
    void enter(bool hasEveryItem = false) {
        if (hasEveryItem && !stocked_) stocked_ = withEveryItem(login_);
        breaks(!LoginDataDecoder::decode(hasEveryItem ? *stocked_ : login_));
        if (!home_ || WindowManager::getLength() > 0 || home_->getChildren().size() != homeChildren_) showHome();
    }

    /// A login with this player's record, and the home page shown anew for it.
    /// A login whose record the models cannot take is answered as an unreadable reply by the request layer, which
    /// catches what they throw; the player logs in again.
    void enterAs(ByteArray player) {
        protocol::LoginRecord login = login_;
        login.player = std::move(player);
        try {
            if (!LoginDataDecoder::decode(login)) return;
        } catch (const std::exception& error) {
            noteOnce("a record that decodes", error.what());
            return;
        }
        showHome();
    }

    /// A login with this player's record, and the guide resumed from the position that the record saved, on the home
    /// page made anew. The next login resumes from its own record's position again.
    void resumeGuideAs(ByteArray player) {
        BGMgr::get().reset();
        enterAs(std::move(player));
        passTime(1);
        BGMgr::get().reset();
        forgetHome();
    }

    void forgetHome() { home_.reset(); }
    Seconds serverTime() const { return login_.serverTime; }

private:
    /// The game makes the home page in a timer's callback, whose exceptions the scheduler catches and logs.
    void showHome() {
        try {
            open(routes::HomePage{});
        } catch (const std::exception& error) {
            noteOnce("the home page", error.what());
        }
        passTime(0.5);
        home_ = dynamic_cast<HomePageScene*>(Director::get().getRunningScene());
        if (!home_) return;
        // The windows that the home page opens by itself (the day's sign-in, offers) close again.
        passTime(1);
        WindowManager::popAll();
        passTime(0.5);
        homeChildren_ = home_->getChildren().size();
    }

    protocol::LoginRecord login_;
    std::optional<protocol::LoginRecord> stocked_;
    Handle<HomePageScene> home_;
    /// The container and what floats above it, without windows or pop-ups.
    std::size_t homeChildren_ = 0;
};

LoggedIn& loggedIn() {
    // Never taken down: the process ends with it.
    static LoggedIn* const game = new LoggedIn;
    return *game;
}

/// The server grows the city's resources up to the moment of every request that it handles, the login's too, and the
/// client catches up from there a minute at a time: the time up to which they are grown is never far from the login's.
void keepGrowthNear(protocol::ResourceState& resources) {
    const Seconds login = loggedIn().serverTime();
    resources.resourceTime = std::clamp(resources.resourceTime, login - kSecondsPerHour, login + kSecondsPerHour);
}

/// The push, with the time of the resources that it tells kept as the server keeps it.
template <class Push>
std::optional<ByteArray> withGrowthNear(ByteArray body) {
    if (body.readUnsignedShort() != static_cast<int>(Push::kKind)) return std::nullopt;
    Push push = protocol::decode<Push>(body);
    if constexpr (requires { push.resources; }) {
        keepGrowthNear(push.resources);
    } else {
        keepGrowthNear(push);
    }
    return protocol::encodePush(push);
}

ByteArray asTheServerTells(Bytes body) {
    try {
        if (auto kept = withGrowthNear<protocol::ResourcePush>(ByteArray{body})) return *kept;
        if (auto kept = withGrowthNear<protocol::BackForcePush>(ByteArray{body})) return *kept;
    } catch (const DecodeError&) {
    }
    return ByteArray{body};
}

bool decodes(const Decoder& decoder, Bytes body) {
    try {
        decoder.feed(body);
        return true;
    } catch (const DecodeError&) {
        return false;
    }
}

/// The windows that the player may have open when pushes come, most of them listening for what the pushes change;
/// the first is none.
constexpr void (*kWindows[])() = {
    nullptr,
    [] { open(routes::Alliance{}); },
    [] { open(routes::Mail{}); },
    [] { open(routes::Chat{}); },
    [] { open(routes::Chat{.tab = routes::Chat::kAllianceTab}); },
    [] { open(routes::Bag{}); },
    [] { open(routes::Tasks{}); },
    [] { open(routes::Tasks{.tab = routes::Tasks::kDailyTab}); },
    [] { open(routes::Army{}); },
    [] { open(routes::Army{.tab = routes::Army::kMarchesTab}); },
    [] { open(routes::Warehouse{}); },
    [] { open(routes::Warehouse{.tab = routes::Warehouse::kBuildingsTab}); },
    [] { open(routes::PlayerInfo{}); },
    [] { open(routes::Lab{}); },
    [] { open(routes::AccessorySystem{}); },
    [] { open(routes::Arena{}); },
    [] { open(routes::Vip{}); },
    [] { open(routes::Activities{}); },
    [] { open(routes::Campaign{}); },
    [] { open(routes::Warnings{}); },
};

/// Opens the window, as the player's tap does, and lets it come to rest.
bool openWindow(std::uint8_t choice) {
    const auto opener = kWindows[choice % std::size(kWindows)];
    if (!opener) return false;
    try {
        opener();
    } catch (const std::exception& error) {
        noteOnce("a window", error.what());
    }
    passTime(0.5);
    return true;
}

const Decoder& pushDecoder() {
    for (const Decoder& decoder : decoders()) {
        if (decoder.name == "pushes") return decoder;
    }
    std::abort();
}

}  // namespace

void noteOnce(std::string_view what, std::string_view message) {
    static std::set<std::string> told;
    std::string pattern{message};
    std::erase_if(pattern, [](char c) { return c >= '0' && c <= '9'; });
    if (!told.insert(std::string{what} + pattern).second) return;
    std::fprintf(stderr, "%.*s: %.*s\n", int(what.size()), what.data(), int(message.size()), message.data());
}

void startClient() {
    // Never taken down: the process ends with it.
    static Client* const client = new Client;
    (void)client;
}

void enterLoggedIn() {
    loggedIn().enter();
}

void enterLoggedInWithEveryItem() {
    loggedIn().enter(true);
}

void leaveLoggedIn() {
    passTime(1);
}

void pushesApplied(Bytes input) {
    if (input.empty()) return;
    enterLoggedIn();
    const bool hasWindow = openWindow(input[0]);
    input = input.subspan(1);
    static const Decoder& decoder = pushDecoder();
    // A handful of pushes come together, as after a reconnection; more would only add frames to the input's time.
    constexpr int kMostPushes = 16;
    int pushes = 0;
    for (std::size_t at = 0; at + 2 <= input.size() && pushes++ < kMostPushes;) {
        const std::size_t length = std::min<std::size_t>(input[at] << 8 | input[at + 1], input.size() - at - 2);
        const Bytes body = input.subspan(at + 2, length);
        at += 2 + length;
        const bool isWhole = decodes(decoder, body);
        ByteArray push = asTheServerTells(body);
        const ErrorWatch watch;
        S2CDataUpdate::get().receiveHandler(push);
        passTime(0.1);
        if (isWhole) watch.tell("a push that decodes");
    }
    // Closed while the last second passes, so that the next input finds the home page as it was.
    if (hasWindow) WindowManager::popAll();
    leaveLoggedIn();
}

void playerRecordApplied(Bytes input) {
    ByteArray bytes{input};
    protocol::PlayerRecord player = protocol::decode<protocol::PlayerRecord>(bytes);
    keepGrowthNear(player.city.resources);
    // The next input starts from the recorded login, with the home page made anew for it.
    loggedIn().forgetHome();
    loggedIn().enterAs(protocol::encode(player));
    leaveLoggedIn();
}

void guideResumed(Bytes input) {
    ByteArray bytes{input};
    protocol::PlayerRecord player = protocol::decode<protocol::PlayerRecord>(bytes);
    keepGrowthNear(player.city.resources);
    const ErrorWatch watch;
    loggedIn().resumeGuideAs(protocol::encode(player));
    watch.tell("a guide resumed");
    leaveLoggedIn();
}

}  // namespace morvask::fuzz
