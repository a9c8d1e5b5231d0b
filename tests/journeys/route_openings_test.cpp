#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <iterator>
#include <type_traits>

#include <fmt/ranges.h>

#include "base/unit_conversion.h"
#include "devserver/arena/arena_state.h"
#include "devserver/seeds.h"
#include "devserver/world/world_map.h"
#include "game/accessory/accessory_system_manager.h"
#include "game/activities/activity_manager.h"
#include "game/alliance/alliance_manager.h"
#include "game/alliance/alliance_requests.h"
#include "game/arena/arena_info_mgr.h"
#include "game/arena/arena_requests.h"
#include "game/error_code.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/props/props_info_mgr.h"
#include "game/strengthening/transport_line_manager.h"
#include "game/supply/supply_line_manager.h"
#include "game/tasks/task_manager.h"
#include "game/world/scout_report.h"
#include "game/world/world_requests.h"
#include "rules/accessory/accessory_tables.h"
#include "rules/buildings/locations.h"
#include "rules/game_cfg.h"
#include "screens/accessory/accessory_system_window.h"
#include "screens/accessory/accessory_texts.h"
#include "screens/accessory/draw/accessory_draw_card_window.h"
#include "screens/activities/hub/activity_main_window.h"
#include "screens/activities/lottery/lucky_lottery_window.h"
#include "screens/alliance/alliance_windows.h"
#include "screens/alliance/home/home_page_alliance_pop_window.h"
#include "screens/arena/arena_window.h"
#include "screens/army/army_window.h"
#include "screens/base/base_texts.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/fight_window.h"
#include "screens/battle/results/fight_result_panel.h"
#include "screens/buildings/building_window.h"
#include "screens/buildings/construction/building_site.h"
#include "screens/buildings/factory/aircraft_factory_window.h"
#include "screens/buildings/plants/resource_window.h"
#include "screens/buildings/warehouse/warehousestorage_window.h"
#include "screens/campaign/all_campaign_window.h"
#include "screens/campaign/campaign_info_window.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/guide_hooks.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/alliance_routes.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/routes/battle_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/campaign_routes.h"
#include "screens/common/routes/home_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/routes/strengthening_routes.h"
#include "screens/common/routes/tasks_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/routes/warehouse_routes.h"
#include "screens/common/routes/world_routes.h"
#include "screens/common/squad/army_form_set.h"
#include "screens/common/texts/world_texts.h"
#include "screens/guide/create_player_window.h"
#include "screens/home/home_page_scene.h"
#include "screens/profile/help/help_window.h"
#include "screens/profile/player_info/player_info_window.h"
#include "screens/profile/set/system_set_window.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/friends/player_card.h"
#include "screens/social/mail/mail_window.h"
#include "screens/social/mail/send_mail_window.h"
#include "screens/social/rank/rank_window.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_texts.h"
#include "screens/store/iap_window.h"
#include "screens/store/prop_window.h"
#include "screens/store/store_texts.h"
#include "screens/store/vip_window.h"
#include "screens/strengthening/lab_window.h"
#include "screens/tasks/task_main_node.h"
#include "screens/tasks/task_window.h"
#include "screens/tasks/tasks_routes.h"
#include "screens/world/home_page_world_cell_info.h"
#include "screens/world/scout_main_window.h"
#include "screens/world/warn_pop_window.h"
#include "screens/world/world_texts.h"
#include "support/battles.h"
#include "support/declared_routes.h"
#include "support/log_watch.h"
#include "support/type_name.h"
#include "support/windows.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/communication_waiting_mask.h"
#include "ui/popups/mui_alter.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/markup_words.h"
#include "ui/text/xml_decoder.h"
#include "ui/windows/window_manager.h"
#include "whole_guide_journey.h"

namespace morvask::test {
namespace {

namespace at = fixedBldLocation;

class RouteOpenings;

/// What a window shows of the player's own state, checked once it has opened: empty when it shows it, else what it
/// does not show.
using OwnState = std::function<std::string(RouteOpenings&)>;

/// Every window and pop-up that is open, top last, with the running scene: what a route changes and its close
/// must give back.
struct Screen {
    const Scene* scene = nullptr;
    std::vector<std::string> windows;
    std::size_t popUps = 0;

    friend bool operator==(const Screen&, const Screen&) = default;
};

/// What a route must open, and how the screen stands once it has: empty when it stands so, else what is wrong.
struct Opens {
    std::string what;
    std::function<std::string(RouteOpenings&, const Screen& before)> check;
    /// The window takes the place of the one on top, so its close leaves that one closed too.
    bool takesTopsPlace = false;
};

/// How a route is followed, under the route's name. Made by `route` or `routeAfter`, the name is that of the type
/// that the way opens, so an entry cannot name one route and follow another.
struct Way {
    std::string route;
    std::function<void(RouteOpenings&)> open;
};

/// A declared route, followed with what a player's tap would give it, what it must open, and how that is left again.
struct RouteOpening {
    RouteOpening(Way way, std::string variant, Opens opens, std::function<void(RouteOpenings&)> leave,
                 std::function<void(RouteOpenings&)> under = {})
        : route{std::move(way.route)},
          variant{std::move(variant)},
          open{std::move(way.open)},
          opens{std::move(opens)},
          leave{std::move(leave)},
          under{std::move(under)} {}

    std::string route;
    /// Which of the route's ways in: its tab, the kind of its argument.
    std::string variant;
    std::function<void(RouteOpenings&)> open;
    Opens opens;
    /// By the window's own way out: its close, the pop-up's hiding, or the end of a battle.
    std::function<void(RouteOpenings&)> leave;
    /// What stands open before the route is followed: the window whose place it takes.
    std::function<void(RouteOpenings&)> under;
};

/// The node of that class in and below `root` that lies nearest to it; null when there is none.
template <class T>
const T* nearest(const Node& root) {
    std::deque<const Node*> next{&root};
    while (!next.empty()) {
        const Node* node = next.front();
        next.pop_front();
        if (const auto* match = dynamic_cast<const T*>(node)) return match;
        for (const NodePtr& child : node->getChildren()) next.push_back(child.get());
    }
    return nullptr;
}

/// The tab a window's own strip shows, the strip nearest to the window; 0 when it has none.
int shownTab(const Node& window) {
    const auto* strip = nearest<SwitchButtonContainer>(window);
    return strip ? strip->getClickTag().value_or(0) : 0;
}

class RouteOpenings : public whole_guide::WholeGuideJourney {
public:
    Screen now() const {
        Screen screen{&scene(), {}, all<AbstractAlter>().size()};
        for (int below = WindowManager::getLength() - 1; below >= 0; --below)
            screen.windows.push_back(WindowManager::getCurrentWindow(below)->getClassName());
        return screen;
    }

    /// Closes the window on top by its own close.
    void closeTop() {
        ASSERT_GT(WindowManager::getLength(), 0) << "no window to close";
        WindowManager::getCurrentWindow()->close();
        runFor(kSettleSeconds);
    }
    void hidePopUp() {
        const auto alters = all<AbstractAlter>();
        ASSERT_FALSE(alters.empty()) << "no pop-up to hide";
        alters.back()->hide();
        runFor(kSettleSeconds);
    }
    /// Skips the battle to its result and leaves that by tapping beside it.
    void endBattle() {
        runUntil("the battle", [&] { return !all<FightWindow>().empty() && all<FightLoading>().empty(); });
        tap("uiSkipFightButton");
        runUntil("the battle's result", [&] { return !all<FightResultPanel>().empty(); });
        runFor(kSettleSeconds);
        tap(Vec2{5, 120});
        runUntil("the battle's end", [&] { return all<FightWindow>().empty() && all<FightLoading>().empty(); });
        runFor(kSettleSeconds);
    }
    /// Closes the refusal of a battle that the server would not start, and waits for the clouds under it to lift.
    void leaveTheRefusal() {
        tap("uiConfirmButton");
        runUntil("the battle's clouds to lift", [&] { return all<FightLoading>().empty(); });
        runFor(kSettleSeconds);
    }
    /// The first battle has no result panel: it is watched to its end.
    void watchFirstBattle() {
        runUntil("the first battle", [&] { return !all<FightWindow>().empty(); });
        for (int second = 0; second < 180 && !all<FightWindow>().empty(); ++second) runFor(1);
        runFor(kSettleSeconds);
    }

    /// A rival on the arena's ladder, with the player on it too.
    PlayerId arenaRival() {
        if (!ArenaInfoMgr::get().getTeam()) run(SaveArenaTeamCommand{{PlayerInstance::get().getMaxFightTeam()}});
        const auto rivals = run(GetArenaInfoCommand{}).reply.rankList;
        return std::ranges::min(rivals, {}, &protocol::ArenaRankEntry::rank).playerId;
    }
    /// The player's latest arena fight, fought now when there is none.
    std::int64_t arenaRecord() {
        run(GetChallengeRecordListCommand{});
        const auto& records = ArenaInfoMgr::get().getFightRecordList();
        if (!records || records->empty()) {
            run(ChallengeCommand{{arenaRival()}});
            run(GetChallengeRecordListCommand{});
        }
        return ArenaInfoMgr::get().getFightRecordList().value().rbegin()->first;
    }
    /// The newest battle report of the mailbox that can be replayed, which its reports tab shows near the top.
    std::int64_t replayableReport() {
        run(GetMailListCommand{});
        const auto& reports = MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos;
        for (auto held = reports.rbegin(); held != reports.rend(); ++held) {
            const auto& [id, info] = *held;
            if (!std::holds_alternative<protocol::FightMailInfo>(info)) continue;
            run(ReadMailCommand{MailBoxIndex::Reports, id});
            if (MailManager::get().mailContentBox.mailFightReportContents.at(id).isplayBack) return id;
        }
        ADD_FAILURE() << "the seeded mailbox has no report that replays";
        return 0;
    }

    /// Another player of the server, the first on the arena's ladder, with the cell of its city as the map gives it.
    struct Rival {
        PlayerId id;
        std::string name;
        protocol::NodeInfo city;
    };
    Rival rival() {
        Rival found;
        change([&](devserver::Player& player) {
            const devserver::Player other{
                player.context().as(devserver::ArenaLadder::of(player.context()).order.at(0))};
            found.id = other.profile().id;
            found.name = other.profile().name;
            if (auto node = devserver::nodeAt(player.context(), devserver::homeOf(other))) found.city = *node;
        });
        EXPECT_NE(found.city.player(), nullptr) << "the rival's city is not on the map";
        return found;
    }
    /// The resource point nearest to the player's city, as the map gives it.
    protocol::NodeInfo resourcePoint() {
        std::optional<protocol::NodeInfo> found;
        change([&](devserver::Player& player) {
            const MapCell home = devserver::homeOf(player);
            for (int reach = 1; reach < 20 && !found; ++reach)
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    for (int dy = -reach; dy <= reach && !found; ++dy) {
                        const auto node = devserver::nodeAt(player.context(), {home.x + dx, home.y + dy});
                        if (node && node->resLoc()) found = node;
                    }
        });
        EXPECT_TRUE(found) << "no resource point near the player's city";
        return found.value_or(protocol::NodeInfo{});
    }

    /// Follows each route from the home page, or from the window it is opened over, and checks that it opens what it
    /// names, logs no error, and that leaving it gives the screen back as it was. A way in that fails does not stop
    /// the others: every one that failed is listed, with why, in one failure at the end.
    void follow(const std::vector<RouteOpening>& openings) {
        std::vector<std::string> failed;
        for (const RouteOpening& opening : openings) {
            const std::string name = opening.variant.empty() ? opening.route : opening.route + " " + opening.variant;
            if (const std::string why = failuresOf([&] { followOne(opening); }); !why.empty())
                failed.push_back(fmt::format("{}:{}", name, why));
        }
        // Left as it stood when a way in failed half-way.
        closeAll(*this);
        if (!failed.empty()) {
            ADD_FAILURE() << fmt::format("{} of {} ways in failed:\n  {}", failed.size(), openings.size(),
                                         fmt::join(failed, "\n  "));
        }
    }

    /// What failed in `work`, a line each, without failing the test; empty when nothing did.
    static std::string failuresOf(const std::function<void()>& work) {
        testing::TestPartResultArray caught;
        {
            const testing::ScopedFakeTestPartResultReporter reporter{
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &caught};
            try {
                work();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
        std::string why;
        for (int index = 0; index < caught.size(); ++index)
            why += fmt::format("\n    {}", caught.GetTestPartResult(index).message());
        return why;
    }

    void followOne(const RouteOpening& opening) {
        closeAll(*this);
        if (opening.under) {
            opening.under(*this);
            runFor(kSettleSeconds);
        }
        const Screen before = now();
        {
            LogWatch log;
            opening.open(*this);
            // A window that waits for a reply opens once it has come, however long the machine takes; a route
            // that nothing is bound to says so at once.
            runUntil(opening.opens.what, [&] { return now() != before || log.contains("RouteErr"); });
            runFor(kSettleSeconds);
            const std::string wrong = opening.opens.check(*this, before);
            EXPECT_EQ(wrong, "") << "it should open " << opening.opens.what;
            if (now() == before) return;
            opening.leave(*this);
        }
        std::vector<std::string> left = before.windows;
        if (opening.opens.takesTopsPlace && !left.empty()) left.pop_back();
        EXPECT_EQ(now().windows, left) << "its close left the windows changed";
        EXPECT_EQ(now().popUps, before.popUps) << "its close left a pop-up";
    }

    /// Opens each window, tab and tapped pop-up of the churn's list, but those that `outOfReach` names, as other
    /// screens open it, and closes it again: it opens a window or pop-up, or shows a page that was not shown (a tab),
    /// which holds what `shown` expects of it; it logs no error, and its close leaves the home page as it was. A window
    /// that fails does not stop the others: all that failed are listed at the end.
    void openEveryWindow(const std::set<std::string>& outOfReach = {},
                         const std::map<std::string, OwnState>& shown = {}) {
        std::vector<WindowOpening> windows = everyWindowAndTab();
        windows.insert(windows.end(), popUpsOfTaps().begin(), popUpsOfTaps().end());
        openEach(windows, outOfReach, shown);
    }
    /// Opens each pop-up that a tap inside a window opens, by that tap, and closes it again, as `openEveryWindow` does,
    /// once the player has played on to hold what they show: the level and the accessories of the built-up player, and
    /// an alliance that it leads. The windows of `cameIntoReach`, which need the same, open first. A toast that comes
    /// instead, as a locked slot's, fails it. The last of them take the alliance and the free guns away again.
    void openEveryPopUpInAWindow(const std::set<std::string>& cameIntoReach = {}) {
        change([](devserver::Player& player) {
            devserver::seed::accessory(player);
            devserver::seed::alliance(player);
        });
        relogin();
        runFor(kSettleSeconds);
        std::vector<WindowOpening> windows;
        for (const std::string& name : cameIntoReach) windows.push_back(windowNamed(name));
        windows.insert(windows.end(), popUpsInWindows().begin(), popUpsInWindows().end());
        openEach(windows, {}, {}, Toast::Refuses);
    }
    /// Whether a toast that comes as the window opens is a refusal of the tap, as a locked slot's, or may come with it.
    enum class Toast { MayCome, Refuses };
    void openEach(const std::vector<WindowOpening>& windows, const std::set<std::string>& outOfReach = {},
                  const std::map<std::string, OwnState>& shown = {}, Toast toast = Toast::MayCome) {
        std::vector<std::string> failed;
        for (const WindowOpening& window : windows) {
            if (outOfReach.contains(window.name)) continue;
            const std::string why = failuresOf([&] {
                closeAll(*this);
                LogWatch log;
                window.prepare(*this);
                runFor(kSettleSeconds);
                const Screen before = now();
                const std::vector<std::string> textsBefore = texts();
                const std::vector<std::string> steadyBefore = steadyTexts();
                const std::vector<const Node*> toastsBefore = toasts();
                window.open(*this);
                const std::vector<std::string> toasted = wordsOfToastsWithin(kSettleSeconds, toastsBefore, textsBefore);
                // A window whose request the server turned down opens all the same, empty, with the reason in a
                // toast or an alert: it does not work for this player.
                std::vector<std::string> shownNow = texts();
                shownNow.insert(shownNow.end(), toasted.begin(), toasted.end());
                const std::vector<std::string> refused = refusalsAmong(shownNow, textsBefore);
                ASSERT_TRUE(refused.empty()) << fmt::format("the server refused: {}", fmt::join(refused, " "));
                if (toast == Toast::Refuses) {
                    ASSERT_TRUE(toasted.empty()) << fmt::format("refused: {}", fmt::join(toasted, " "));
                }
                const Screen opened = now();
                ASSERT_TRUE(opened != before || steadyTexts() != steadyBefore) << "nothing opened";
                if (const auto own = shown.find(window.name); own != shown.end()) {
                    EXPECT_EQ(own->second(*this), "") << "what the player has";
                }
                closeAll(*this);
                EXPECT_EQ(WindowManager::getLength(), 0) << "a window stays open";
                EXPECT_TRUE(all<AbstractAlter>().empty()) << "a pop-up stays open";
            });
            if (!why.empty()) failed.push_back(window.name + ":" + why);
        }
        closeAll(*this);
        if (!failed.empty()) {
            ADD_FAILURE() << fmt::format("{} of {} windows failed:\n  {}", failed.size(),
                                         windows.size() - outOfReach.size(), fmt::join(failed, "\n  "));
        }
    }
    /// The texts on show, each run of digits in them as one '#': a tab or a page that a tap shows brings words of its
    /// own, where a countdown of the window under it changes its digits by itself from one frame to the next.
    std::vector<std::string> steadyTexts() const {
        std::vector<std::string> steady;
        for (const std::string& text : texts()) {
            std::string masked;
            for (const char c : text) {
                const bool isDigit = std::isdigit(static_cast<unsigned char>(c)) != 0;
                if (!isDigit) {
                    masked += c;
                } else if (masked.empty() || masked.back() != '#') {
                    masked += '#';
                }
            }
            steady.push_back(std::move(masked));
        }
        return steady;
    }
    /// Those of `shown` that tell of a request the server turned down, but for those already shown in `before`.
    static std::vector<std::string> refusalsAmong(const std::vector<std::string>& shown,
                                                  const std::vector<std::string>& before) {
        std::set<std::string> reasons;
        for (int code = static_cast<int>(ReturnCode::UNKNOW_ERROR); code <= static_cast<int>(ReturnCode::OTHER); ++code)
            reasons.insert(ErrorCode::getErrInfo(static_cast<ReturnCode>(code)));
        std::vector<std::string> refused;
        for (const std::string& text : shown) {
            if (reasons.contains(text) && !std::ranges::count(before, text) && !std::ranges::count(refused, text))
                refused.push_back(text);
        }
        return refused;
    }
    /// The toasts on show.
    std::vector<const Node*> toasts() const {
        std::vector<const Node*> shown;
        for (const auto& toast : all<MUIAlter_singleLine>()) shown.push_back(toast.get());
        return shown;
    }
    /// Lets that many seconds pass; the words beside `shownBefore` on show while a toast that is not one of `seen` is,
    /// from now on: a toast comes and goes within a second or so.
    std::vector<std::string> wordsOfToastsWithin(double seconds, std::vector<const Node*> seen,
                                                 const std::vector<std::string>& shownBefore) {
        constexpr double kStep = 0.1;
        std::vector<std::string> words;
        for (double passed = 0; passed < seconds; passed += kStep) {
            const std::vector<const Node*> shown = toasts();
            if (!std::ranges::all_of(shown, [&](const Node* toast) { return std::ranges::count(seen, toast) > 0; })) {
                seen.insert(seen.end(), shown.begin(), shown.end());
                for (const std::string& text : texts())
                    if (!std::ranges::count(shownBefore, text) && !std::ranges::count(words, text))
                        words.push_back(text);
            }
            runFor(kStep);
        }
        return words;
    }
    /// The base follows a finger again, and its campaign button takes a tap: the guide left no lock behind.
    void expectAPlainHomePage() {
        closeAll(*this);
        const Handle<Node> centre = BGMgr::get().getRegedObj(guide::TGR_HOMEPAGE_COMMAND_CENTER);
        ASSERT_TRUE(centre);
        const Vec2 before = centre->getWorldBox().centre();
        drag(Vec2{320, 500}, Vec2{-120, -80});
        runFor(kSettleSeconds);
        drag(Vec2{320, 500}, Vec2{240, 160});
        runFor(kSettleSeconds);
        EXPECT_NE(centre->getWorldBox().centre(), before) << "the base does not scroll";
        tap(BGMgr::get().getRegedObj(guide::TGR_HOMEPAGE_CHATPER_BUTTON)->getWorldBox().centre());
        runFor(kSettleSeconds);
        EXPECT_EQ(WindowManager::getLength(), 1) << "the campaign button opens nothing";
        closeAll(*this);
    }

    /// The words that a text of the game shows, or that a player's text shows as typed, are shown: in the node of that
    /// name when there is one; empty when they are, else where they are missing.
    std::string expectShown(const std::string& text, const std::string& where = {}) {
        const std::string words = XMLDecoder::wordsOf(text);
        if (where.empty()) return shows(words) ? "" : fmt::format("\"{}\" is not shown", words);
        if (findAll(where).empty()) return where + " is not shown";
        const std::string shown = textOf(where);
        if (shown.find(words) != std::string::npos) return "";
        return fmt::format("{} shows \"{}\", not \"{}\"", where, shown, words);
    }

    /// The refusal's words come, and the windows under it stay as they were.
    void expectRefused(const std::string& text, const Screen& before) {
        const std::string words = XMLDecoder::wordsOf(text);
        runUntil(words, [&] { return static_cast<bool>(shows(words)); });
        EXPECT_EQ(now().windows, before.windows) << "a window opened";
    }

    /// The rival's city on the map, its scout confirmed: the gold is short, and nothing is spent or sent.
    void scoutARivalWithoutTheGold() {
        const Rival target = rival();
        const double gold = PlayerInstance::get().getGold();
        const std::size_t reports = MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos.size();
        open(routes::WorldCellInfo{target.city});
        runUntil("the city's cell", [&] { return !all<HomePageWorldCellInfo>().empty(); });
        runFor(kSettleSeconds);
        tap("btnInvest");
        runUntil("the scout's price", [&] { return !findAll("uiConfirmButton").empty(); });
        runFor(kSettleSeconds);
        const Screen before = now();
        tap("uiConfirmButton");
        expectRefused(Language::get(texts::world::kGoldShortForScouting), before);
        runFor(kSettleSeconds);
        EXPECT_TRUE(all<ScoutMainWindow>().empty()) << "a scout report opened";
        // The mint's yield may add to it meanwhile.
        EXPECT_GE(PlayerInstance::get().getGold(), gold) << "gold was spent";
        EXPECT_EQ(MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos.size(), reports) << "a report came";
        EXPECT_GE(serverGold(), gold) << "the server spent gold";
    }
    /// The mailbox's reports, as its tab shows them: none is of a battle, so there is nothing to replay.
    void expectNoReportToReplay() {
        open(routes::Mail{});
        runUntil("the mailbox", [&] { return !all<MailWindow>().empty(); });
        runFor(kSettleSeconds);
        tap(Language::get(texts::social::kReportsTab));
        runFor(kSettleSeconds);
        for (const auto& [id, info] : MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos)
            EXPECT_FALSE(std::holds_alternative<protocol::FightMailInfo>(info)) << "report " << id << " is of a battle";
    }
    /// The report of the player's first march, opened by the taps that reach it: the march is sent unless one is out
    /// already, its battle is fought when it arrives, and the mailbox's reports tab lists its report.
    void openTheFirstMarchsReport() {
        oneMarchUnderWay(*this);
        const auto fought = [] {
            for (const auto& [id, info] : MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos) {
                if (std::holds_alternative<protocol::FightMailInfo>(info)) return id;
            }
            return std::int64_t{0};
        };
        // The march flies its way on the clock; the client asks on, once it is due, until the server has it fight.
        constexpr double kLongestFlight = 600;
        for (double flown = 0; fought() == 0 && flown < kLongestFlight; flown += kFlightStep) skip(kFlightStep);
        const std::int64_t report = fought();
        ASSERT_NE(report, 0) << "the march brought no report of a battle";
        openReportInTheMailbox(report);
    }
    /// The mailbox, its reports tab, and the report tapped in its list.
    void openReportInTheMailbox(std::int64_t report) {
        open(routes::Mail{});
        runUntil("the mailbox", [&] { return !all<MailWindow>().empty(); });
        runFor(kSettleSeconds);
        tap(Language::get(texts::social::kReportsTab));
        runFor(kSettleSeconds);
        tap(fmt::format("mail{}", report));
        runUntil("the report", [&] { return !all<FightReportWindow>().empty(); });
        runFor(kSettleSeconds);
    }
    /// The alliance building on the base: locked below its command centre level, it says what opens it; open, it
    /// leads a player in no alliance to the alliances window. No member window opens.
    void tapTheAllianceBuilding() {
        ASSERT_FALSE(AllianceManager::get().hasAlliance());
        const Screen before = now();
        tap("imgRegion");
        if (PlayerInstance::get().getBuildingIsOpen(at::region)) {
            runUntil("the alliances window", [&] { return !all<AllianceHasNotWindow>().empty(); });
            runFor(kSettleSeconds);
        } else {
            expectRefused(Language::get(texts::base::kAllianceUnlocksCommandCenter), before);
        }
        EXPECT_TRUE(all<AllianceWindow>().empty()) << "a member window opened";
    }
    /// The accessories' first slot, locked below its level: it says when it opens, and nothing opens.
    void tapALockedAccessorySlot() {
        constexpr int kFirstSlot = 1;
        ASSERT_TRUE(AccessorySystemManager::get().getAccessoryBox().getShowAccessoryInfos().empty())
            << "the player holds an accessory";
        ASSERT_LT(PlayerInstance::get().getPlayerLevel(), slotLevelLock(kFirstSlot));
        open(routes::AccessorySystem{});
        runUntil("the accessories", [&] { return !all<AccessorySystemWindow>().empty(); });
        runFor(kSettleSeconds);
        const Screen before = now();
        tap(fmt::format("slot1_{}", kFirstSlot));
        expectRefused(Language::get(texts::accessory::kSlotUnlocksAt, slotLevelLock(kFirstSlot)), before);
        EXPECT_EQ(now().popUps, before.popUps + 1) << "the slot's tap opened more than its tip";
    }
    /// The gold that the server holds for the player.
    double serverGold() {
        double gold = 0;
        change([&gold](devserver::Player& player) { gold = player.resources().money; });
        return gold;
    }
    static constexpr double kSettleSeconds = 1;
    static constexpr double kFlightStep = 10;
};

void closeTop(RouteOpenings& rig) {
    rig.closeTop();
}
void hidePopUp(RouteOpenings& rig) {
    rig.hidePopUp();
}
void endBattle(RouteOpenings& rig) {
    rig.endBattle();
}

template <class T>
std::string className() {
    return nameOfType(typeid(T));
}

/// A window of that class on top of those that were open, showing that tab (0: any), and no pop-up over it; or, in
/// the place of the one on top.
template <class W>
Opens window(int tab = 0, bool inPlaceOfTop = false) {
    std::string what = className<W>();
    if (tab != 0) what += fmt::format(" on tab {}", tab);
    if (inPlaceOfTop) what += " in the place of the top window";
    return {what,
            [tab, inPlaceOfTop](RouteOpenings& rig, const Screen& before) -> std::string {
                std::vector<std::string> below = before.windows;
                if (inPlaceOfTop && !below.empty()) below.pop_back();
                const Screen screen = rig.now();
                if (screen.windows.size() != below.size() + 1 ||
                    !std::equal(below.begin(), below.end(), screen.windows.begin()))
                    return fmt::format("the windows are {}, were {}", screen.windows, before.windows);
                const auto top = WindowManager::getCurrentWindow();
                if (dynamic_cast<W*>(top.get()) == nullptr) return "the top window is " + top->getClassName();
                if (tab != 0 && shownTab(*top) != tab) return fmt::format("it shows tab {}", shownTab(*top));
                if (screen.popUps != before.popUps) return fmt::format("{} pop-ups stand over it", screen.popUps);
                return {};
            },
            inPlaceOfTop};
}

/// A pop-up of that class over the windows that were open, which stay as they were.
template <class P>
Opens popUp() {
    return {className<P>(), [](RouteOpenings& rig, const Screen& before) -> std::string {
                const Screen screen = rig.now();
                if (screen.windows != before.windows) return fmt::format("the windows are {}", screen.windows);
                const auto alters = rig.all<AbstractAlter>();
                if (screen.popUps != before.popUps + 1) return fmt::format("{} pop-ups are shown", screen.popUps);
                if (nearest<P>(*alters.back()) == nullptr) return "the pop-up is not a " + className<P>();
                return {};
            }};
}

/// The battle screen.
Opens battle() {
    return {"the battle", [](RouteOpenings& rig, const Screen&) -> std::string {
                if (rig.all<FightWindow>().empty() && rig.all<FightLoading>().empty()) return "no battle is shown";
                if (!rig.all<AbstractAlter>().empty()) return "a pop-up stands over the battle";
                return {};
            }};
}

/// A new scene of that class.
template <class S>
Opens scene() {
    return {className<S>(), [](RouteOpenings& rig, const Screen& before) -> std::string {
                if (&rig.scene() == before.scene) return "the scene stayed";
                if (dynamic_cast<const S*>(&rig.scene()) == nullptr) return "the scene is " + nameOf(rig.scene());
                return {};
            }};
}

/// The window that `window` names, with a pop-up of that class over it.
template <class P>
Opens withPopUp(Opens window) {
    window.what += " under " + className<P>();
    window.check = [check = std::move(window.check)](RouteOpenings& rig, const Screen& before) {
        Screen withIt = before;
        ++withIt.popUps;
        if (std::string wrong = check(rig, withIt); !wrong.empty()) return wrong;
        Screen beneath = rig.now();
        beneath.popUps = before.popUps;
        return popUp<P>().check(rig, beneath);
    };
    return window;
}

/// What a check adds to one that opens a window or pop-up: words it must show, as `words` gives them once it is open.
Opens showing(Opens opens, std::string what, std::function<std::string(RouteOpenings&)> words) {
    opens.what += " showing " + what;
    opens.check = [check = std::move(opens.check), words = std::move(words)](RouteOpenings& rig, const Screen& before) {
        std::string wrong = check(rig, before);
        if (!wrong.empty()) return wrong;
        // In what the route opened: the pop-up on top, or else the window on top.
        const auto alters = rig.all<AbstractAlter>();
        const Handle<Node> opened = alters.size() > before.popUps ? Handle<Node>{alters.back()}
                                                                  : Handle<Node>{WindowManager::getCurrentWindow()};
        const std::string shown = words(rig);
        if (rig.textOf(opened).find(shown) == std::string::npos) wrong = fmt::format("\"{}\" is not shown", shown);
        return wrong;
    };
    return opens;
}
/// The rival's name, to whom the window is addressed.
Opens showingTheRival(Opens opens) {
    return showing(std::move(opens), "the rival's name", [](RouteOpenings& rig) { return rig.rival().name; });
}
/// A text of the game, such as the title that tells the army window's purpose.
Opens showingText(Opens opens, std::string key) {
    return showing(std::move(opens), key, [key](RouteOpenings&) { return Language::get(key); });
}
/// The name of the building at that place, in the title of its window.
Opens showingTheBuildingAt(Opens opens, int location) {
    return showing(
        std::move(opens), fmt::format("the name of the building at {}", location), [location](RouteOpenings&) {
            const BasePlace* place = findBasePlace(location);
            return BuildingSite{location, place ? place->sid : BuildingsInfoMgr::get().getBuilding(location)->sid}
                .name();
        });
}

/// The refusal of a battle the server would not start: its alert over the battle's closed clouds, no battle behind.
Opens refusedBattle() {
    return showingText({"the battle's refusal",
                        [](RouteOpenings& rig, const Screen& before) -> std::string {
                            if (rig.all<FightLoading>().empty()) return "no battle's clouds are shown";
                            if (!rig.all<FightWindow>().empty()) return "a battle is shown";
                            if (rig.now().windows != before.windows) return "the windows changed";
                            if (rig.now().popUps != before.popUps + 1) return "no alert is shown";
                            return {};
                        }},
                       "ug419");
}

/// The army window's titles: the defence squad, a campaign battle, a march, and a transport or supply line.
constexpr char kDefenceTitle[] = "uc202";
constexpr char kBattleTitle[] = "uc201";
constexpr char kMarchTitle[] = "ug300";
constexpr char kLineTitle[] = "uc387";

/// A route's name as its header declares it.
template <class Route>
std::string routeName() {
    std::string name = nameOfType(typeid(Route));
    if (name.starts_with("routes::")) name.erase(0, std::string_view{"routes::"}.size());
    return name;
}
/// Follows the route as it stands.
template <class Route>
Way route(Route target) {
    return {routeName<Route>(), [target = std::move(target)](RouteOpenings&) { open(target); }};
}
/// Follows the route that `make` gives, once it has made ready what the route needs or read its argument from the
/// game.
template <class Make>
Way routeAfter(Make make) {
    using Route = std::invoke_result_t<Make&, RouteOpenings&>;
    return {routeName<Route>(), [make = std::move(make)](RouteOpenings& rig) mutable { open(make(rig)); }};
}
/// Reaches the route by taps, as a player does, rather than by opening it: only here is the name taken on trust.
Way byTaps(std::string route, std::function<void(RouteOpenings&)> taps) {
    return {std::move(route), std::move(taps)};
}
template <class Route>
void under(RouteOpenings&) {
    open(Route{});
}

/// The arena and the leaderboards are opened once their opener has the first reply.
Way arenaOn(routes::Arena arena) {
    return routeAfter([arena](RouteOpenings& rig) {
        rig.arenaRival();
        return arena;
    });
}
Way rankOn(int tab) {
    return routeAfter([tab](RouteOpenings& rig) { return leaderboardsRoute(rig, tab); });
}

/// The report of a scout sent to the rival's city now, as the development server writes it and the cell's scout
/// button opens it.
ScoutReport scoutedRival(RouteOpenings& rig) {
    const auto rival = rig.rival();
    const MarchTargetInfo target = MarchTargetInfo::of(rival.city);
    const auto answer = rig.run(WorldMapScoutComman{target});
    EXPECT_EQ(answer.state, ReturnCode::SUCCESS) << "the scout was refused";
    return {answer.reply.report, target};
}

protocol::AircraftSlotList bestSquad() {
    return PlayerInstance::get().getMaxFightTeam();
}

/// A squad of the player's first aircraft group alone, at that position (0 to 5).
protocol::AircraftSlotList squadAt(int position) {
    protocol::AircraftSlotList squad;
    for (const protocol::AircraftSlot& slot : bestSquad()) {
        if (!slot.empty()) {
            squad[position] = slot;
            break;
        }
    }
    return squad;
}

/// The transport and the supply line remember different squads from their last fights, as a player who fought both
/// with other squads finds them; the window's board then tells which line it is for, as their titles do not.
constexpr int kTransportSquadPosition = 0;
constexpr int kSupplySquadPosition = 5;
void rememberTheLinesSquads() {
    TransportLineManager::get().setSelCampaign(squadAt(kTransportSquadPosition));
    SupplyLineManager::get().setSelCampaign(squadAt(kSupplySquadPosition));
}

/// What a check adds: the squad on the top window's board.
Opens showingTheSquad(Opens opens, std::string what, int position) {
    opens.what += " with " + what + " on its board";
    opens.check = [check = std::move(opens.check), position](RouteOpenings& rig, const Screen& before) {
        if (std::string wrong = check(rig, before); !wrong.empty()) return wrong;
        const auto* board = nearest<ArmyFormSet>(*WindowManager::getCurrentWindow());
        if (board == nullptr) return std::string{"it has no squad board"};
        const protocol::AircraftSlotList shown = board->getTeam();
        if (shown == squadAt(position)) return std::string{};
        const auto filled =
            std::ranges::find_if(shown, [](const protocol::AircraftSlot& slot) { return !slot.empty(); });
        return fmt::format("its board holds {} at position {}", filled == shown.end() ? 0 : filled->sid,
                           filled - shown.begin());
    };
    return opens;
}

std::string tabName(int tab) {
    return fmt::format("tab {}", tab);
}

/// Every route but the store's, which the desktop build refuses, with each tab and kind of argument a player's tap
/// gives it.
std::vector<RouteOpening> everyRoute() {
    using namespace routes;
    std::vector<RouteOpening> openings = {
        {route(AccessoryDraw{}), "", window<AccessoryDrawCardWindow>(), closeTop},
        {route(AccessorySystem{}), "", window<AccessorySystemWindow>(), closeTop},
        {route(AccessorySystem{.replacesTop = true}), "in place of the profile", window<AccessorySystemWindow>(0, true),
         closeTop, under<PlayerInfo>},
        {route(Activities{}), "", window<ActivityMainWindow>(), closeTop},
        {route(LuckyLottery{}), "", window<LuckyLotteryWindow>(), closeTop},
        {routeAfter([](RouteOpenings& rig) {
             rig.run(GetMyAllianceInfoCommand{});
             return Alliance{};
         }),
         "", window<AllianceWindow>(), closeTop},
        {route(JoinAllianceOffer{}), "", popUp<HomePageAlliancePopWindow>(), hidePopUp},
        {route(Army{}), "", showingText(window<ArmyWindow>(Army::kSquadTab), kDefenceTitle), closeTop},
        {route(ArmyForBattle{.battleSid = 1}), "", showingText(window<ArmyWindow>(Army::kSquadTab), kBattleTitle),
         closeTop},
        {routeAfter([](RouteOpenings&) {
             rememberTheLinesSquads();
             return ArmyForTransportLine{.id = 2};
         }),
         "",
         showingTheSquad(showingText(window<ArmyWindow>(Army::kSquadTab), kLineTitle),
                         "the transport line's last squad", kTransportSquadPosition),
         closeTop},
        {routeAfter([](RouteOpenings&) {
             rememberTheLinesSquads();
             return ArmyForSupplyLine{.sid = 3};
         }),
         "",
         showingTheSquad(showingText(window<ArmyWindow>(Army::kSquadTab), kLineTitle), "the supply line's last squad",
                         kSupplySquadPosition),
         closeTop},
        {routeAfter([](RouteOpenings& rig) {
             const auto rival = rig.rival();
             return ArmyForMarch{.target = {rival.city.x, rival.city.y, rival.id}};
         }),
         "a rival's city", showingText(window<ArmyWindow>(Army::kSquadTab), kMarchTitle), closeTop},
        {routeAfter([](RouteOpenings& rig) {
             const auto point = rig.resourcePoint();
             return ArmyForMarch{.target = {point.x, point.y}};
         }),
         "a resource point", showingText(window<ArmyWindow>(Army::kSquadTab), kMarchTitle), closeTop},
        {routeAfter([](RouteOpenings& rig) {
             const auto rival = rig.rival();
             return ArmyForMarch{.target = {rival.city.x, rival.city.y, rival.id}, .replacesTop = true};
         }),
         "in place of the scout report", showingText(window<ArmyWindow>(Army::kSquadTab, true), kMarchTitle), closeTop,
         [](RouteOpenings& rig) { open(Scouted{scoutedRival(rig)}); }},
        {routeAfter([](RouteOpenings&) {
             return ChapterFight{1, bestSquad()};
         }),
         "", battle(), endBattle},
        {routeAfter([](RouteOpenings&) {
             return SupplyLineFight{3, bestSquad()};
         }),
         "", battle(), endBattle},
        {routeAfter([](RouteOpenings&) {
             return TransportLineFight{2, bestSquad()};
         }),
         "", battle(), endBattle},
        {routeAfter([](RouteOpenings& rig) { return ArenaChallengeFight{rig.arenaRival()}; }), "", battle(), endBattle},
        {routeAfter([](RouteOpenings& rig) { return ArenaReplayFight{rig.arenaRecord()}; }), "", battle(), endBattle},
        {routeAfter([](RouteOpenings& rig) { return MailReplayFight{rig.replayableReport()}; }), "", battle(),
         endBattle},
        {byTaps("MailReplayFight", [](RouteOpenings& rig) { rig.tap("btnPlay"); }), "from its report", battle(),
         endBattle, [](RouteOpenings& rig) { rig.openReportInTheMailbox(rig.replayableReport()); }},
        {routeAfter([](RouteOpenings&) { return SharedReplayFight{.fightData = sixAgainstSixRecord(7)}; }), "",
         battle(), endBattle},
        {route(FirstFight{}), "", battle(), [](RouteOpenings& rig) { rig.watchFirstBattle(); }},
        {route(Building{.location = at::center}), "the command centre",
         showingTheBuildingAt(window<BuildingWindow>(1), at::center), closeTop},
        {route(Building{.location = at::study, .sid = BuildingKind::ResearchCentre, .tab = Building::kWorkTab}),
         "the research centre's work", showingTheBuildingAt(window<BuildingWindow>(Building::kWorkTab), at::study),
         closeTop},
        {route(Building{.location = at::study, .sid = BuildingKind::ResearchCentre, .replacesTop = true}),
         "in place of the profile", showingTheBuildingAt(window<BuildingWindow>(1, true), at::study), closeTop,
         under<PlayerInfo>},
        {route(AircraftFactory{.location = at::make}), "the modify factory",
         showingTheBuildingAt(window<AircraftFactoryWindow>(AircraftFactory::kConstructionTab), at::make), closeTop},
        {route(ResourceChooser{.location = kEmptyPlot}), "", window<ResourceWindow>(), closeTop},
        {route(Campaign{}), "", window<AllCampaignWindow>(), closeTop},
        {route(CampaignInfo{.chapter = 1}), "", window<CampaignInfoWindow>(), closeTop},
        {route(HomePage{}), "", scene<HomePageScene>(), [](RouteOpenings&) {}},
        {route(Settings{}), "", window<SystemSetWindow>(), closeTop},
        {route(Help{}), "", window<HelpWindow>(), closeTop},
        {routeAfter(
             [](RouteOpenings& rig) { return Chat{.tab = Chat::kPrivateTab, .privateTarget = rig.rival().name}; }),
         "a private line to a rival", showingTheRival(window<ChatWindow>(Chat::kPrivateTab)), closeTop},
        {route(Mail{}), "", window<MailWindow>(), closeTop},
        {routeAfter([](RouteOpenings& rig) { return MailTo{rig.rival().name}; }), "a rival",
         showingTheRival(window<SendMailWindow>()), closeTop},
        {route(AllianceMail{}), "", showingText(window<SendMailWindow>(), texts::social::kWholeAlliance), closeTop},
        {routeAfter([](RouteOpenings& rig) {
             const auto rival = rig.rival();
             return PlayerCard{rival.id, rival.name};
         }),
         "a rival", showingTheRival(popUp<ChatInfoPopView>()), hidePopUp},
        {routeAfter([](RouteOpenings& rig) { return ArenaReport{rig.arenaRecord()}; }), "", window<FightReportWindow>(),
         closeTop},
        {route(routes::Vip{}), "", window<VIPWindow>(), closeTop},
        {routeAfter([](RouteOpenings&) {
             const TimeLimitBuyInfo& sale = ActivityManager::get().timeLimitBuyInfo;
             return Bag{.hasTimeLimitedShop = true, .tab = Bag::kSaleTab, .saleSid = sale.getSid()};
         }),
         "the sale's goods fetched by the window", window<PropWindow>(Bag::kSaleTab), closeTop},
        {route(Lab{}), "", window<LabWindow>(), closeTop},
        {route(Lab{.replacesTop = true}), "in place of the profile", window<LabWindow>(0, true), closeTop,
         under<PlayerInfo>},
        {routeAfter([](RouteOpenings& rig) { return WorldCellInfo{rig.rival().city}; }), "a rival's city",
         popUp<HomePageWorldCellInfo>(), hidePopUp},
        {routeAfter([](RouteOpenings& rig) { return WorldCellInfo{rig.resourcePoint()}; }), "a resource point",
         popUp<HomePageWorldCellInfo>(), hidePopUp},
        {routeAfter([](RouteOpenings& rig) { return Scouted{scoutedRival(rig)}; }), "a rival's city",
         showingTheRival(window<ScoutMainWindow>()), closeTop},
        {routeAfter([](RouteOpenings& rig) {
             anAttackOnItsWay(rig);
             return Warnings{};
         }),
         "an attack on its way", popUp<WarnPopWindow>(), hidePopUp},
    };
    // The tabs each route opens on.
    const auto tabbed = [&](std::vector<int> tabs, auto way, auto opens) {
        for (const int tab : tabs) openings.push_back({way(tab), tabName(tab), opens(tab), closeTop});
    };
    const auto windowOn = []<class W>(std::type_identity<W>) { return [](int tab) { return window<W>(tab); }; };
    tabbed(
        {AllianceHasNot::kListTab, AllianceHasNot::kInvitationsTab, AllianceHasNot::kCreateTab},
        [](int tab) { return route(AllianceHasNot{.tab = tab}); },
        windowOn(std::type_identity<AllianceHasNotWindow>{}));
    tabbed(
        {Arena::kChallengeTab, Arena::kSquadTab, Arena::kRankingTab}, [](int tab) { return arenaOn({.tab = tab}); },
        windowOn(std::type_identity<ArenaWindow>{}));
    tabbed(
        {Army::kMarchesTab, Army::kRepairTab}, [](int tab) { return route(Army{.tab = tab}); },
        windowOn(std::type_identity<ArmyWindow>{}));
    tabbed(
        {AircraftFactory::kConstructionTab, AircraftFactory::kProductionTab, AircraftFactory::kOrdersTab},
        [](int tab) { return route(AircraftFactory{.location = at::planeOne, .tab = tab}); },
        [](int tab) { return showingTheBuildingAt(window<AircraftFactoryWindow>(tab), at::planeOne); });
    tabbed(
        {Warehouse::kResourcesTab, Warehouse::kBuffsTab, Warehouse::kBuildingsTab},
        [](int tab) { return route(Warehouse{.tab = tab}); }, windowOn(std::type_identity<WarehousestorageWindow>{}));
    tabbed(
        {PlayerInfo::kProfileTab, PlayerInfo::kSkillsTab, PlayerInfo::kSocialTab},
        [](int tab) { return route(PlayerInfo{.tab = tab}); }, windowOn(std::type_identity<PlayerInfoWindow>{}));
    tabbed(
        {Chat::kWorldTab, Chat::kAllianceTab}, [](int tab) { return route(Chat{.tab = tab}); },
        windowOn(std::type_identity<ChatWindow>{}));
    tabbed({Rank::kPowerTab, Rank::kCampaignTab, Rank::kHonourTab}, rankOn, windowOn(std::type_identity<RankWindow>{}));
    tabbed(
        {Bag::kBagTab, Bag::kShopTab}, [](int tab) { return route(Bag{.tab = tab}); },
        windowOn(std::type_identity<PropWindow>{}));
    tabbed(
        {Tasks::kMainTab, Tasks::kDailyTab}, [](int tab) { return route(Tasks{.tab = tab}); },
        windowOn(std::type_identity<TaskWindow>{}));
    // The arena's level-up way in puts the arena in the place of the window on top.
    openings.push_back({arenaOn({.tab = Arena::kSquadTab, .replacesTop = true}), "in place of the profile",
                        window<ArenaWindow>(Arena::kSquadTab, true), closeTop, under<PlayerInfo>});
    return openings;
}

/// The store's routes, on a build that takes payments.
std::vector<RouteOpening> storeRoutes() {
    using namespace routes;
    return {
        {route(Store{}), "", window<IAPWindow>(), closeTop},
        {route(StoreWindow{}), "", window<IAPWindow>(), closeTop},
        {route(StoreWindow{.replacesTop = true}), "in place of the VIP levels", window<IAPWindow>(0, true), closeTop,
         under<routes::Vip>},
        {route(ResetDoubleRecharge{}), "", popUp<ResetDoubleRechargePopWindow>(), hidePopUp},
    };
}

/// One way into each route, for the players whose whole game the other tests walk.
std::vector<RouteOpening> oneOfEach(const std::vector<RouteOpening>& openings) {
    std::set<std::string> seen;
    std::vector<RouteOpening> firsts;
    for (const RouteOpening& opening : openings)
        if (seen.insert(opening.route).second) firsts.push_back(opening);
    return firsts;
}

// The entries' names come from the types of the routes they follow (but for the ways in by taps), so a declared route
// that no entry follows is missed here, whatever an entry's other words say.
TEST(RouteOpeningList, NamesEveryDeclaredRoute) {
    std::set<std::string> listed;
    std::set<std::pair<std::string, std::string>> ways;
    for (const auto& list : {everyRoute(), storeRoutes()})
        for (const RouteOpening& opening : list) {
            listed.insert(opening.route);
            EXPECT_TRUE(ways.insert({opening.route, opening.variant}).second)
                << "two ways in alike: " << opening.route << " " << opening.variant;
        }
    const std::set<std::string> declared = routesInHeaders();
    std::vector<std::string> unfollowed;
    std::vector<std::string> undeclared;
    std::ranges::set_difference(declared, listed, std::back_inserter(unfollowed));
    std::ranges::set_difference(listed, declared, std::back_inserter(undeclared));
    EXPECT_THAT(unfollowed, testing::IsEmpty()) << "declared routes that no entry follows";
    EXPECT_THAT(undeclared, testing::IsEmpty()) << "entries of routes that no header declares";
}

TEST_F(RouteOpenings, EveryRouteOpensItsWindowAndItsCloseGivesTheHomePageBack) {
    play();
    given(devserver::seedFullPlayer);
    runFor(2);
    follow(everyRoute());
}

TEST_F(RouteOpenings, AWayInWhoseRouteNothingBindsFailsTheCheck) {
    play();
    const std::vector<RouteOpening> every = everyRoute();
    const auto way = [&every](std::string_view route) {
        return *std::ranges::find(every, route, &RouteOpening::route);
    };
    // A table that binds the task window and not the laboratory, in place of the application's.
    RouteTable table;
    bindTaskRoutes(table);
    log.expectError("nothing is bound to the route morvask::routes::Lab");
    EXPECT_NONFATAL_FAILURE(follow({way("Tasks"), way("Lab")}), "1 of 2 ways in failed:\n  Lab:");
}

TEST_F(RouteOpenings, APlayerWithoutAnAllianceOrAResearchCentreIsLedToWhereOneIsFoundedOrBuilt) {
    using namespace routes;
    play();
    ASSERT_FALSE(AllianceManager::get().hasAlliance());
    ASSERT_EQ(BuildingsInfoMgr::get().getBuilding(at::study), nullptr);
    follow({
        {route(Chat{.tab = Chat::kAllianceTab}), "the alliance tab",
         withPopUp<AboutAlliancePopWindow>(window<ChatWindow>(Chat::kWorldTab)),
         [](RouteOpenings& rig) {
             rig.hidePopUp();
             rig.closeTop();
         }},
        {route(Building{.location = at::study, .sid = BuildingKind::ResearchCentre}), "the research centre to build",
         showingTheBuildingAt(window<BuildingWindow>(1), at::study), [](RouteOpenings& rig) { rig.closeTop(); }},
    });
}

TEST_F(RouteOpenings, TheStoresRoutesOpenTheirWindowsOnABuildThatTakesPayments) {
    settings.platform = TargetPlatform::Ios;
    play();
    given(devserver::seedFullPlayer);
    runFor(2);
    follow(storeRoutes());
}

/// What a new commander who has skipped the guide, or played it to its end, has no way into yet: why not, and what the
/// player's taps meet where the way in would be.
struct OutOfReach {
    std::set<std::string> routes;
    /// Of `everyWindow`.
    std::set<std::string> windows;
    /// Taps where the way in stands and checks what they meet: a refusal shown, with nothing changed; or, where no tap
    /// reaches a refusal, that what keeps the way closed holds.
    std::function<void(RouteOpenings&)> meet;
    /// The windows come into reach once the player holds accessories and leads an alliance, and are opened then.
    bool comesWithAccessoriesAndAnAlliance = false;
};

std::vector<OutOfReach> outOfANewPlayersReach() {
    return {
        // A scout costs more gold than the player holds: the cell's scout is refused before it is sent, and no report
        // comes.
        {{"Scouted"}, {"scout report"}, [](RouteOpenings& rig) { rig.scoutARivalWithoutTheGold(); }},
        // No tap reaches a replay: until it sends a march, no battle the player has fought leaves a report in the
        // mailbox (the campaign's, the arena's and the lines' do not), so the reports tab lists none. Once its first
        // march has fought, the replay is followed from that report (`replayOfTheFirstMarch`).
        {{"MailReplayFight"}, {}, [](RouteOpenings& rig) { rig.expectNoReportToReplay(); }},
        // The member windows open only for a member: every way in leads a player in no alliance to the alliances
        // window or to founding; the alliance building, below its command centre level, says what opens it.
        {{},
         {"alliance", "alliance members", "alliance other", "alliance science", "alliance shop", "alliance settings",
          "member panel", "alliance details", "dismissal", "donation call editor", "donation", "alliance applications"},
         [](RouteOpenings& rig) { rig.tapTheAllianceBuilding(); },
         true},
        // Level-up and reform open from an accessory's details, and the player holds no accessory: a slot, locked
        // below its level, says when it opens.
        {{},
         {"accessory level-up", "accessory reform"},
         [](RouteOpenings& rig) { rig.tapALockedAccessorySlot(); },
         true},
    };
}

std::set<std::string> routesOutOfANewPlayersReach() {
    std::set<std::string> routes;
    for (const OutOfReach& out : outOfANewPlayersReach()) routes.insert(out.routes.begin(), out.routes.end());
    return routes;
}
std::set<std::string> windowsOutOfANewPlayersReach() {
    std::set<std::string> windows;
    for (const OutOfReach& out : outOfANewPlayersReach()) windows.insert(out.windows.begin(), out.windows.end());
    return windows;
}
/// Those that come into reach with accessories and an alliance.
std::set<std::string> windowsThatComeWithAccessoriesAndAnAlliance() {
    std::set<std::string> windows;
    for (const OutOfReach& out : outOfANewPlayersReach())
        if (out.comesWithAccessoriesAndAnAlliance) windows.insert(out.windows.begin(), out.windows.end());
    return windows;
}

/// Each of `outOfANewPlayersReach`: what the player's taps meet there. One that fails does not stop the others.
void meetWhatIsOutOfReach(RouteOpenings& rig) {
    std::vector<std::string> failed;
    for (const OutOfReach& out : outOfANewPlayersReach()) {
        const std::string why = RouteOpenings::failuresOf([&] {
            closeAll(rig);
            out.meet(rig);
        });
        if (!why.empty())
            failed.push_back(fmt::format("{}:{}", fmt::join(out.routes.empty() ? out.windows : out.routes, ", "), why));
    }
    closeAll(rig);
    if (!failed.empty()) ADD_FAILURE() << fmt::format("out of reach, met wrongly:\n  {}", fmt::join(failed, "\n  "));
}

/// The ways into each route that the player has, one of each.
std::vector<RouteOpening> withinANewPlayersReach() {
    std::vector<RouteOpening> openings = oneOfEach(everyRoute());
    const std::set<std::string> outOfReach = routesOutOfANewPlayersReach();
    std::erase_if(openings, [&outOfReach](const RouteOpening& way) { return outOfReach.contains(way.route); });
    // Below the lines' opening level the server refuses their fights: the player reads why and is back where the
    // fight was asked for.
    for (RouteOpening& way : openings) {
        if (way.route != "SupplyLineFight" && way.route != "TransportLineFight") continue;
        way.opens = refusedBattle();
        way.leave = [](RouteOpenings& rig) { rig.leaveTheRefusal(); };
    }
    return openings;
}

/// The replay of the player's first march, played from its report as the report's play button plays it; the report
/// and the mailbox under it stand as they were once the battle is over.
RouteOpening replayOfTheFirstMarch() {
    return {byTaps("MailReplayFight", [](RouteOpenings& rig) { rig.tap("btnPlay"); }), "from the first march's report",
            battle(), endBattle, [](RouteOpenings& rig) { rig.openTheFirstMarchsReport(); }};
}

/// What windows show of a new commander's own state.
std::map<std::string, OwnState> aNewPlayersOwn() {
    const auto buildingAt = [](int location) -> OwnState {
        return [location](RouteOpenings& rig) {
            return rig.expectShown(BuildingSite{location, BuildingsInfoMgr::get().getBuilding(location)->sid}.name());
        };
    };
    return {
        {"commander", [](RouteOpenings& rig) { return rig.expectShown(XMLDecoder::escape(UserInfo::get().name)); }},
        {"command centre", buildingAt(at::center)},
        {"hangar", buildingAt(at::planeOne)},
        // The first item held, in its row with its count.
        {"bag",
         [](RouteOpenings& rig) -> std::string {
             for (const auto& [sid, info] : PropsInfoMgr::get().getPropInfos()) {
                 const int count = PropsInfoMgr::get().getPlayerPropByID(sid);
                 if (count > 0)
                     return rig.expectShown(Language::get(texts::store::kOwned, count), fmt::format("prop{}", sid));
             }
             return "the player holds no item";
         }},
        // Its first slot, locked at the player's level, with the level that opens it.
        {"accessories",
         [](RouteOpenings& rig) -> std::string {
             constexpr int kFirstSlot = 1;
             if (PlayerInstance::get().getPlayerLevel() >= slotLevelLock(kFirstSlot)) return "the first slot is open";
             return rig.expectShown(Language::get(texts::accessory::kSlotUnlockLevel, slotLevelLock(kFirstSlot)),
                                    fmt::format("slot1_{}", kFirstSlot));
         }},
        // What founding needs beside what the player holds.
        {"founding",
         [](RouteOpenings& rig) {
             const auto resource = static_cast<ResourceId>(GameCfg::ALLIANCE_CREATE_NEED.resourceId);
             return rig.expectShown(UnitConversion::unitTrans(PlayerInstance::get().getResource(resource)),
                                    "allianceNeed");
         }},
        // The player's own row on the ladder, at its place.
        {"arena challenges",
         [](RouteOpenings& rig) {
             return rig.expectShown(XMLDecoder::escape(UserInfo::get().name),
                                    fmt::format("opponent{}", ArenaInfoMgr::get().getRank()));
         }},
        // The latest of the fights that the routes played, naming the other side.
        {"arena records",
         [](RouteOpenings& rig) -> std::string {
             const auto& records = ArenaInfoMgr::get().getFightRecordList();
             if (!records || records->empty()) return "the player has no arena record";
             const auto& [id, record] = *records->rbegin();
             return rig.expectShown(XMLDecoder::escape(record.title), fmt::format("record{}", id));
         }},
        // The task that the window recommends, by its name.
        {"main tasks",
         [](RouteOpenings& rig) -> std::string {
             const auto task = TaskMainNode::chooseRecommended(TaskManager::get().getPlayerMainTask());
             if (!task) return "the player holds no main task";
             return rig.expectShown(TaskManager::getTaskNameBySid(*task));
         }},
    };
}

TEST_F(RouteOpenings, EveryRouteAndWindowWorksForAPlayerWhoSkippedTheGuideAtItsFirstTip) {
    server.newPlayersMeetTheGuide(devserver::kFirstGuideStep);
    play();
    skipFromTheFirstTip();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(savedStep(), devserver::kGuideOver);
    expectAPlainHomePage();
    follow(withinANewPlayersReach());
    std::set<std::string> outOfReach = windowsOutOfANewPlayersReach();
    // Skipped, the guide built no plant.
    outOfReach.insert("plant");
    // Before the window list sends a march, whose battle leaves a report.
    meetWhatIsOutOfReach(*this);
    openEveryWindow(outOfReach, aNewPlayersOwn());
    // The window list sent the first march: the replay of its battle is in reach now.
    follow({replayOfTheFirstMarch()});
    openEveryPopUpInAWindow(windowsThatComeWithAccessoriesAndAnAlliance());
}

TEST_F(RouteOpenings, EveryRouteAndWindowWorksForAPlayerWhoPlayedTheWholeGuide) {
    server.newPlayersMeetTheGuide(devserver::kFirstGuideStep);
    play();
    meetTheWholeGuide();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(savedStep(), devserver::kGuideOver);
    expectAPlainHomePage();
    follow(withinANewPlayersReach());
    // Before the window list sends a march, whose battle leaves a report.
    meetWhatIsOutOfReach(*this);
    openEveryWindow(windowsOutOfANewPlayersReach(), aNewPlayersOwn());
    // The window list sent the first march: the replay of its battle is in reach now.
    follow({replayOfTheFirstMarch()});
    openEveryPopUpInAWindow(windowsThatComeWithAccessoriesAndAnAlliance());
}

}  // namespace
}  // namespace morvask::test
