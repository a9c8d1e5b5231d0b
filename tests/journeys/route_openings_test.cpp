#include "devserver/seeds.h"
#include "game/arena/arena_info_mgr.h"
#include "game/arena/arena_requests.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/player/player_instance.h"
#include "home_journey.h"
#include "rules/buildings/locations.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/fight_window.h"
#include "screens/battle/results/fight_result_panel.h"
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
#include "screens/guide/create_player_window.h"
#include "support/battles.h"
#include "support/declared_routes.h"
#include "support/log_watch.h"
#include "support/windows.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/communication_waiting_mask.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

namespace at = fixedBldLocation;

class RouteOpenings;

/// A declared route, followed with what a player's tap would give it, and how its window is left again.
struct RouteOpening {
    std::string route;
    std::function<void(RouteOpenings&)> open;
    /// By the window's own way out: its close, the pop-up's hiding, or the end of a battle.
    std::function<void(RouteOpenings&)> leave;
};

/// Every window and pop-up that is open, top last, with the running scene: what a route changes and its close
/// must give back.
struct Screen {
    const Scene* scene = nullptr;
    std::vector<std::string> windows;
    std::size_t popUps = 0;

    friend bool operator==(const Screen&, const Screen&) = default;
};

class RouteOpenings : public HomeJourney {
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
    /// A battle report of the mailbox that can be replayed.
    std::int64_t replayableReport() {
        run(GetMailListCommand{});
        for (const auto& [id, info] : MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos) {
            if (!std::holds_alternative<protocol::FightMailInfo>(info)) continue;
            run(ReadMailCommand{MailBoxIndex::Reports, id});
            if (MailManager::get().mailContentBox.mailFightReportContents.at(id).isplayBack) return id;
        }
        ADD_FAILURE() << "the seeded mailbox has no report that replays";
        return 0;
    }

    /// Follows each route from the home page, and checks that it opens something, logs no error, and that leaving
    /// it gives the home page back as it was.
    void follow(const std::vector<RouteOpening>& openings) {
        for (const RouteOpening& opening : openings) {
            SCOPED_TRACE(opening.route);
            closeAll(*this);
            const Screen before = now();
            {
                LogWatch log;
                opening.open(*this);
                // A window that waits for a reply opens once it has come, however long the machine takes.
                runUntil("the route's window", [&] { return now() != before; });
                runFor(kSettleSeconds);
                opening.leave(*this);
            }
            EXPECT_EQ(now().windows, before.windows) << "its close left the windows changed";
            EXPECT_EQ(now().popUps, before.popUps) << "its close left a pop-up";
        }
    }

    /// Plays the beginners' guide to its end as a new player would: each tip tapped away, each pointed control tapped
    /// through its opening, a name for the commander, each chapter battle left by its result's close and each reward
    /// by a tap beside it.
    void playTheGuideThrough() {
        constexpr int kMostMoves = 5000;
        bool isNamed = false;
        for (int move = 0; move < kMostMoves && guide::isRunning(); ++move) {
            runFor(kGuideMoveSeconds);
            // A request's mask would take the tap.
            if (!all<CommunicationWaitingMask>().empty()) continue;
            const auto names = all<CreatePlayerWindow>();
            if (!findAll("guideTipBox").empty()) {
                tap(Vec2{320, 300});
            } else if (!names.empty() && !isNamed) {
                fillIn("roleNameInput", "Quillwing");
                tap(find("roleOk")->getWorldBox().centre());
                isNamed = true;
            } else if (const std::optional<Vec2> opening = pointedOpening()) {
                tap(*opening);
            } else if (const auto results = all<FightResultPanel>(); !results.empty()) {
                tap(results.front()->child("uiCloseButton")->getWorldBox().centre());
            } else if (!isVeiled() && !all<AbstractAlter>().empty()) {
                tap(Vec2{320, 20});
            }
        }
        ASSERT_FALSE(guide::isRunning()) << "the guide has not ended";
        runFor(kSettleSeconds);
    }
    /// Opens each window of the churn's list once, as other screens open it, and closes it again.
    void openEveryWindow() {
        for (const WindowOpening& window : everyWindow()) {
            SCOPED_TRACE(window.name);
            closeAll(*this);
            window.prepare(*this);
            const int nodesBefore = Node::liveCount();
            window.open(*this);
            runFor(kSettleSeconds);
            EXPECT_GT(Node::liveCount(), nodesBefore) << "nothing opened";
            closeAll(*this);
            EXPECT_EQ(WindowManager::getLength(), 0);
            EXPECT_TRUE(all<AbstractAlter>().empty());
        }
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
    /// The skip offered on the guide's first tip, confirmed.
    void skipTheGuideAtItsFirstTip() {
        runUntil("the guide's first tip", [&] { return !findAll("guideTipBox").empty(); });
        runFor(0.5);
        tap("guideSkip");
        runFor(0.5);
        tap("uiConfirmButton");
        runFor(kSettleSeconds);
    }
    /// The middle of the veil's one opening, once it lies over the control that the guide points at.
    static std::optional<Vec2> pointedOpening() {
        const auto mask = BGMgr::get().getHollowMask();
        if (!mask || !mask->getParent() || !mask->followed() || mask->getHollowAreas().size() != 1) return {};
        const HollowMask::Polygon& points = mask->getHollowAreas().front();
        Vec2 sum;
        for (const Vec2 point : points) sum = sum + point;
        const Vec2 middle = sum / static_cast<double>(points.size());
        if (!mask->followed()->getWorldBox().contains(middle)) return {};
        return middle;
    }
    static bool isVeiled() {
        const auto mask = BGMgr::get().getHollowMask();
        return mask && mask->getParent();
    }
    int savedGuideStep() {
        sync();
        int step = -1;
        onServer([&](devserver::Context player) { step = devserver::Player{player}.profile().guideIndex; });
        return step;
    }

    static constexpr double kSettleSeconds = 1;
    static constexpr double kGuideMoveSeconds = 0.5;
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

/// A window of the churn's list, opened as it opens it.
std::function<void(RouteOpenings&)> asTheChurn(std::string_view window) {
    return [window = std::string{window}](RouteOpenings& rig) {
        const WindowOpening& opening = windowNamed(window);
        opening.prepare(rig);
        opening.open(rig);
    };
}

protocol::AircraftSlotList bestSquad() {
    return PlayerInstance::get().getMaxFightTeam();
}

/// Every route but the store's, which the desktop build refuses.
std::vector<RouteOpening> everyRoute() {
    using namespace routes;
    const auto route = [](auto target) { return [target](RouteOpenings&) { open(target); }; };
    return {
        {"AccessoryDraw", route(AccessoryDraw{}), closeTop},
        {"AccessorySystem", route(AccessorySystem{}), closeTop},
        {"Activities", route(Activities{}), closeTop},
        {"LuckyLottery", route(LuckyLottery{}), closeTop},
        {"Alliance", route(Alliance{}), closeTop},
        {"AllianceHasNot", route(AllianceHasNot{}), closeTop},
        {"JoinAllianceOffer", route(JoinAllianceOffer{}), hidePopUp},
        {"Arena", asTheChurn("arena challenges"), closeTop},
        {"Army", route(Army{}), closeTop},
        {"ArmyForBattle", route(ArmyForBattle{.battleSid = 1}), closeTop},
        {"ArmyForTransportLine", route(ArmyForTransportLine{.id = 2}), closeTop},
        {"ArmyForSupplyLine", route(ArmyForSupplyLine{.sid = 3}), closeTop},
        {"ArmyForMarch", asTheChurn("squad for a march"), closeTop},
        {"ChapterFight",
         [](RouteOpenings&) {
             open(ChapterFight{1, bestSquad()});
         },
         endBattle},
        {"SupplyLineFight",
         [](RouteOpenings&) {
             open(SupplyLineFight{3, bestSquad()});
         },
         endBattle},
        {"TransportLineFight",
         [](RouteOpenings&) {
             open(TransportLineFight{2, bestSquad()});
         },
         endBattle},
        {"ArenaChallengeFight", [](RouteOpenings& rig) { open(ArenaChallengeFight{rig.arenaRival()}); }, endBattle},
        {"ArenaReplayFight", [](RouteOpenings& rig) { open(ArenaReplayFight{rig.arenaRecord()}); }, endBattle},
        {"MailReplayFight", [](RouteOpenings& rig) { open(MailReplayFight{rig.replayableReport()}); }, endBattle},
        {"SharedReplayFight", [](RouteOpenings&) { open(SharedReplayFight{.fightData = sixAgainstSixRecord(7)}); },
         endBattle},
        {"FirstFight", route(FirstFight{}), [](RouteOpenings& rig) { rig.watchFirstBattle(); }},
        {"Building", route(Building{.location = at::center}), closeTop},
        {"AircraftFactory", route(AircraftFactory{.location = at::planeOne}), closeTop},
        {"ResourceChooser", route(ResourceChooser{.location = kEmptyPlot}), closeTop},
        {"Warehouse", route(Warehouse{}), closeTop},
        {"Campaign", route(Campaign{}), closeTop},
        {"CampaignInfo", route(CampaignInfo{.chapter = 1}), closeTop},
        {"HomePage", route(HomePage{}), [](RouteOpenings&) {}},
        {"PlayerInfo", route(PlayerInfo{}), closeTop},
        {"Settings", route(Settings{}), closeTop},
        {"Help", route(Help{}), closeTop},
        {"Chat", route(Chat{}), closeTop},
        {"Mail", route(Mail{}), closeTop},
        {"MailTo", route(MailTo{"Baron"}), closeTop},
        {"AllianceMail", route(AllianceMail{}), closeTop},
        {"Rank", route(Rank{}), closeTop},
        {"PlayerCard", asTheChurn("player card"), hidePopUp},
        {"ArenaReport", [](RouteOpenings& rig) { open(ArenaReport{rig.arenaRecord()}); }, closeTop},
        {"Vip", route(routes::Vip{}), closeTop},
        {"Bag", route(Bag{}), closeTop},
        {"Lab", route(Lab{}), closeTop},
        {"Tasks", route(Tasks{}), closeTop},
        {"WorldCellInfo", asTheChurn("world cell"), hidePopUp},
        {"Scouted", asTheChurn("scout report"), closeTop},
        {"Warnings", route(Warnings{}), hidePopUp},
    };
}

/// The store's routes, on a build that takes payments.
std::vector<RouteOpening> storeRoutes() {
    using namespace routes;
    return {
        {"Store", [](RouteOpenings&) { open(Store{}); }, closeTop},
        {"StoreWindow", [](RouteOpenings&) { open(StoreWindow{}); }, closeTop},
        {"ResetDoubleRecharge", [](RouteOpenings&) { open(ResetDoubleRecharge{}); }, hidePopUp},
    };
}

TEST(RouteOpeningList, NamesEveryDeclaredRoute) {
    std::set<std::string> listed;
    for (const auto& list : {everyRoute(), storeRoutes()})
        for (const RouteOpening& opening : list) EXPECT_TRUE(listed.insert(opening.route).second) << opening.route;
    EXPECT_EQ(listed, routesInHeaders());
}

TEST_F(RouteOpenings, EveryRouteOpensItsWindowAndItsCloseGivesTheHomePageBack) {
    play();
    given(devserver::seedFullPlayer);
    runFor(2);
    follow(everyRoute());
}

TEST_F(RouteOpenings, TheStoresRoutesOpenTheirWindowsOnABuildThatTakesPayments) {
    settings.platform = TargetPlatform::Ios;
    play();
    given(devserver::seedFullPlayer);
    runFor(2);
    follow(storeRoutes());
}

TEST_F(RouteOpenings, EveryRouteAndWindowWorksForAPlayerWhoSkippedTheGuideAtItsFirstTip) {
    server.newPlayersMeetTheGuide(devserver::kFirstGuideStep);
    play();
    skipTheGuideAtItsFirstTip();
    playTheGuideThrough();
    EXPECT_EQ(savedGuideStep(), devserver::kGuideOver);
    expectAPlainHomePage();
    given(devserver::seedFullPlayer);
    runFor(2);
    follow(everyRoute());
    openEveryWindow();
}

TEST_F(RouteOpenings, EveryRouteAndWindowWorksForAPlayerWhoPlayedTheWholeGuide) {
    server.newPlayersMeetTheGuide(devserver::kFirstGuideStep);
    play();
    playTheGuideThrough();
    EXPECT_EQ(savedGuideStep(), devserver::kGuideOver);
    expectAPlainHomePage();
    given(devserver::seedFullPlayer);
    runFor(2);
    follow(everyRoute());
    openEveryWindow();
}

}  // namespace
}  // namespace morvask::test
