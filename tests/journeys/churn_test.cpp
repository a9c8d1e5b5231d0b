#include "base/event.h"
#include "base/scheduler.h"
#include "game/connection/return_to_login.h"
#include "game/player/player_instance.h"
#include "home_journey.h"
#include "rules/buildings/locations.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/fight_window.h"
#include "screens/battle/results/fight_result_panel.h"
#include "screens/common/bar_routes.h"
#include "screens/common/building_routes.h"
#include "screens/common/fight_routes.h"
#include "screens/common/routes.h"
#include "screens/common/world_routes.h"
#include "screens/world/bookmarks/home_page_world_collection_view.h"
#include "support/city_test.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

namespace at = fixedBldLocation;

constexpr int kWindowRounds = 100;
constexpr int kLoginRounds = 20;
/// Long enough for a window's opening or closing effect and the requests it sends.
constexpr double kSettleSeconds = 1;
/// After entering the game, for what the home page shows a while later, such as the secretary's hint.
constexpr double kArrivalSeconds = 5;

/// What stays alive between frames. A screen that forgets to let go of something makes one of these grow with every
/// round, while the home page itself changes only a little as time passes: when a gift is ready a badge comes and its
/// countdown ends, one node more and one timer less.
struct Census {
    int nodes = Node::liveCount();
    int listeners = EventDispatcher::liveListenerCount();
    int timers = Scheduler::get().pendingCount();

    /// Whether the two differ by no more than the home page's own changes.
    friend bool operator==(const Census& a, const Census& b) {
        constexpr int kDriftNodes = 4;
        constexpr int kDriftOthers = 2;
        return std::abs(a.nodes - b.nodes) <= kDriftNodes && std::abs(a.listeners - b.listeners) <= kDriftOthers &&
               std::abs(a.timers - b.timers) <= kDriftOthers;
    }
};

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.nodes << " nodes, " << census.listeners << " listeners, " << census.timers << " timers";
}

/// What a scout saw of a city, as the mail keeps it.
ScoutReport scoutedCity() {
    protocol::ScoutInfo seen;
    seen.id = 5;
    seen.scoutType = ScoutType::City;
    seen.targetName2 = "Baron";
    seen.robResources = {{1500, 20, 30, 40, 50}};
    seen.defendAircrafts[0] = {17, 120};
    return {seen, {20, 30, 9001}};
}

/// Every window that the home page and the world map open, each the way other screens open it. The battle comes on top.
const std::vector<std::pair<std::string, std::function<void()>>>& everyWindow() {
    static const std::vector<std::pair<std::string, std::function<void()>>> windows{
        {"command centre", [] { open(routes::Building{.location = at::center}); }},
        {"research centre", [] { open(routes::Building{.location = at::study, .tab = 2}); }},
        {"warehouse building", [] { open(routes::Building{.location = at::storeOne}); }},
        {"plant", [] { open(routes::Building{.location = kFirstPlantSlot}); }},
        {"empty plot", [] { open(routes::ResourceChooser{.location = kFirstPlantSlot + 1}); }},
        {"hangar", [] { open(routes::AircraftFactory{.location = at::planeOne}); }},
        {"modify factory", [] { open(routes::AircraftFactory{.location = at::make}); }},
        {"warehouse", [] { open(routes::Warehouse{}); }},
        {"queues", [] { open(routes::Warehouse{.tab = 3}); }},
        {"army", [] { open(routes::Army{}); }},
        {"marches", [] { open(routes::Army{.tab = 2}); }},
        {"repair", [] { open(routes::Army{.tab = 3}); }},
        {"squad for a battle", [] { open(routes::ArmyForBattle{.battleSid = 1}); }},
        {"campaign", [] { open(routes::Campaign{}); }},
        {"chapter", [] { open(routes::CampaignInfo{.chapter = 1}); }},
        {"warnings", [] { open(routes::Warnings{}); }},
        {"bookmarks", [] { WindowManager::open<HomePageWorldCollectionView>(); }},
        {"scout report", [] { open(routes::Scouted{scoutedCity()}); }},
    };
    return windows;
}

class ChurnJourney : public HomeJourney {
protected:
    /// The first battle, skipped to its result.
    void fight() {
        open(routes::ChapterFight{.chapterSid = 1, .aircraftList = PlayerInstance::get().getMaxFightTeam()});
        runUntil([this] { return !all<FightWindow>().empty() && all<FightLoading>().empty(); });
        tap("uiSkipFightButton");
        runUntil([this] { return !all<FightResultPanel>().empty(); });
    }

    void openAndClose(const std::function<void()>& openWindow) {
        openWindow();
        runFor(kSettleSeconds);
        WindowManager::popAll();
        for (const auto& alter : all<AbstractAlter>()) alter->hide();
        runFor(kSettleSeconds);
    }
};

TEST_F(ChurnJourney, OpeningAndClosingEveryWindowLeavesNothingBehind) {
    play();
    given(makeBase);
    runFor(kArrivalSeconds);
    auto windows = everyWindow();
    windows.emplace_back("battle", [this] { fight(); });
    for (const auto& [name, openWindow] : windows) {
        SCOPED_TRACE(name);
        openAndClose(openWindow);  // the first opening may fill caches that are meant to stay
        ASSERT_EQ(WindowManager::getLength(), 0);
        ASSERT_TRUE(all<AbstractAlter>().empty());
        const Census before;
        for (int round = 0; round < kWindowRounds; ++round) openAndClose(openWindow);
        EXPECT_EQ(Census{}, before);
    }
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
    const Census before;
    for (int round = 0; round < kLoginRounds; ++round) comeBack();
    EXPECT_EQ(Census{}, before);
}

}  // namespace
}  // namespace morvask::test
