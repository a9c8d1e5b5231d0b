#include "game/arena/arena_requests.h"
#include "game/error_code.h"
#include "game/player/user_info.h"
#include "screens/arena/arena_routes.h"
#include "screens/arena/challenge/arena_challenge_view.h"
#include "screens/arena/fight_record/fight_record_list_window.h"
#include "screens/arena/rank/arena_rank_view.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_routes.h"
#include "support/battle_screen_test.h"
#include "support/rest.h"
#include "support/second_client.h"
#include "support/typed_names.h"

namespace morvask::test {
namespace {

constexpr int kStrongKind = 20;
constexpr int kWeakestKind = 1;
/// Beside every pop-up.
constexpr Vec2 kBesideThePopUps{5, 120};

/// Steps until what it is given holds, the test's way or the other client's.
using Wait = std::function<void(const std::function<bool()>&)>;

/// Holds once the screen has come to rest with `isThere` holding.
std::function<bool()> restedWith(std::function<bool()> isThere) {
    return [isThere = std::move(isThere), rest = ComeToRest{}]() mutable {
        const bool rested = rest();
        return rested && isThere();
    };
}

/// From the arena's opponents, as a player climbs the ladder: challenges the one at that place, skips the fight to its
/// result, leaves that by a tap beside it, and waits for the place won.
void challengeAt(Stage& stage, const Wait& waitUntil, int place) {
    const std::string row = "opponent" + std::to_string(place);
    waitUntil(restedWith([&] { return !stage.findAll(row).empty(); }));
    stage.tap(stage.find(row)->child("challenge"));
    waitUntil([&] { return stage.all<FightLoading>().empty() && !stage.findAll("uiSkipFightButton").empty(); });
    stage.tap("uiSkipFightButton");
    waitUntil(restedWith([&] { return !stage.all<FightResultPanel>().empty(); }));
    stage.tap(kBesideThePopUps);
    waitUntil(
        restedWith([&] { return stage.all<FightResultPanel>().empty() && ArenaInfoMgr::get().getRank() == place; }));
}

/// On the ranking tab, as a player reads further down: once the places loaded are all drawn (each row comes a moment
/// after the last), the list is pulled past its end and the row that loads more tapped, until that place is drawn.
void loadRankingTo(Stage& stage, const Wait& waitUntil, int place) {
    constexpr int kMostPages = 10;
    constexpr int kMostPulls = 20;
    constexpr Vec2 kPull{0, 600};
    const auto placeRow = [](int at) { return "place" + std::to_string(at); };
    const auto loaded = [] {
        const auto& ranking = ArenaInfoMgr::get().getRankInfo();
        const int held = ranking ? static_cast<int>(ranking->rankList.size()) : 0;
        return std::min(held, ArenaRankView::RANK_MAX_LENGTH);
    };
    const std::string row = placeRow(place);
    const auto isDrawn = [&stage](const std::string& name) { return !stage.findAll(name).empty(); };
    int drawn = 0;
    for (int page = 0; page < kMostPages; ++page) {
        waitUntil(restedWith([&] { return isDrawn(row) || (loaded() > drawn && isDrawn(placeRow(loaded()))); }));
        if (isDrawn(row)) return;
        drawn = loaded();
        // A pull past the end asks for the next page by itself.
        for (int pull = 0;
             pull < kMostPulls && isDrawn("loadMore") && !isDrawn(row) && !Stage::isReachable(stage.find("loadMore"));
             ++pull) {
            stage.drag("places", kPull);
            waitUntil(ComeToRest{});
        }
        if (isDrawn("loadMore") && !isDrawn(row)) stage.tap("loadMore");
    }
}

/// The other client's climb and reading of the ranking, as the test's own.
[[maybe_unused]] const bool kTaughtTheLadder = [] {
    const auto waitOn = [](SecondClientSide& side) {
        return [&side](const std::function<bool()>& isDone) { side.waitRealTime(isDone); };
    };
    teachSecondClients("challenge", [waitOn](SecondClientSide& side, const std::vector<std::string>& words) {
        challengeAt(side.stage(), waitOn(side), std::stoi(words.at(1)));
        return std::string{};
    });
    teachSecondClients("ranking", [waitOn](SecondClientSide& side, const std::vector<std::string>& words) {
        loadRankingTo(side.stage(), waitOn(side), std::stoi(words.at(1)));
        return std::string{};
    });
    return true;
}();

/// Two players, each with a whole client of their own, on one arena ladder.
class ArenaTwoClients : public BattleScreenTest {
protected:
    /// The fight report is the social feature's.
    ArenaTwoClients() {
        bindArenaRoutes(routeTable);
        bindSocialRoutes(routeTable);
    }

    /// So many idle aircraft of one kind, and nothing else.
    static void giveHangar(devserver::Player& player, int kind, int count) {
        player.city().aircraftBox = {};
        player.city().aircraftBox.idle.of(kind) = count;
    }

    /// As the arena building does: the base information first, then the tab that its answer allows.
    void openArena(int tab = routes::Arena::kChallengeTab) {
        const ReturnCode state = run(GetArenaInfoCommand{}).state;
        open(routes::Arena{.tab = state == ReturnCode::SUCCESS ? tab : routes::Arena::kSquadTab});
        waitForRest();
    }
    /// The fight played on to its result, and the result come to rest.
    void playToTheResult() {
        tap("uiSkipFightButton");
        playUntilOver(*this, *this, [&] { return !all<FightResultPanel>().empty() || topWindow() != "fightWindow"; });
        waitForRest();
    }

    std::string nameIn(const Handle<Node>& row) const { return textOf(row->child("name")); }
};

/// The places the player wins in two challenges from the foot of the ladder, past the first fight, each twelve ahead:
/// inside the hundred that the ranking shows. The other climbs from one place further down.
constexpr int kFirstClimb = 109;
constexpr int kSecondClimb = 97;
constexpr const char* kOwnPlace = "place97";
constexpr const char* kOthersPlace = "place98";

TEST_F(ArenaTwoClients, AChallengeOfTheOthersSquadIsOneFightInBothRecords) {
    SecondClient other{*this, server, "other"};
    // A single weak aircraft defends, so that the challenge is won.
    change(other.playerId(), [](devserver::Player& player) { giveHangar(player, kWeakestKind, 1); });
    other.renameTo(kOtherTypedName);
    given([](devserver::Player& player) {
        renameCommander(player, kTypedName);
        giveHangar(player, kStrongKind, 3'000);
    });

    // The other sets up a squad, by taps; the saved squad enters the ladder and the window goes to the opponents,
    // the other's own row among them.
    other.open("arena");
    other.tap("maxPower");
    other.tap("save");
    other.waitFor(kOtherTypedName);

    // So does the player, one place further down.
    openArena();
    tap("maxPower");
    tap("save");
    runUntil("the opponents", [&] { return !all<ArenaChallengeItem>().empty(); });
    waitForRest();
    const auto rival = find<ArenaChallengeItem>("opponent121");
    ASSERT_EQ(rival->getData().playerId.number(), other.playerId());
    EXPECT_EQ(nameIn(rival), kOtherTypedName);
    EXPECT_EQ(nameIn(find("opponent122")), kTypedName) << "the player's own row";
    screenshot("journeys/arena/opponents");

    // The challenge, played to its end.
    tap(rival->child("challenge"));
    waitForCoverToLift();
    playToTheResult();
    tap(kOutside);
    waitForRest();
    ASSERT_EQ(topWindow(), "ArenaWindow");
    runUntil("the places to change and the fight to be among the records", [] {
        const auto& records = ArenaInfoMgr::get().getFightRecordList();
        return ArenaInfoMgr::get().getRank() == 121 && records && records->size() == 1;
    });
    const std::int64_t fight = ArenaInfoMgr::get().getFightRecordList()->begin()->first;
    const std::string row = "record" + std::to_string(fight);
    tap("records");
    waitForRest();
    EXPECT_THAT(textOf(find(row)->child("title")), testing::HasSubstr(kOtherTypedName));
    EXPECT_EQ(textOf(find(row)->child("rankChange")), "↑1");
    const std::string date = textOf(find(row)->child("date"));

    // The defender's records, fetched as the arena opens, hold the same fight seen from the other side.
    other.closeWindows();
    other.open("arena");
    other.tap("records");
    other.waitForNode(row);
    EXPECT_THAT(other.textOf(row), testing::HasSubstr(kTypedName));
    EXPECT_THAT(other.textOf(row), testing::HasSubstr("↓1"));
    EXPECT_THAT(other.textOf(row), testing::HasSubstr(date));
    other.screenshot("journeys/arena/other_records");

    // Both reports name both sides as they named themselves.
    tap(row);
    runUntil("the report", [&] { return !all<FightReportWindow>().empty(); });
    waitForRest();
    EXPECT_EQ(textOf("attackerName"), kTypedName);
    EXPECT_EQ(textOf("defenderName"), kOtherTypedName);
    other.tap(row);
    other.waitForNode("attackerName");
    EXPECT_EQ(other.textOf("attackerName"), kTypedName);
    EXPECT_EQ(other.textOf("defenderName"), kOtherTypedName);

    // The two climb into the places the ranking shows, the player with its squad, the other with a squad saved again
    // from a hangar grown meanwhile; the ranking lists both, on either side.
    WindowManager::clear();
    openArena();
    const Wait waitUntil = [this](const std::function<bool()>& isDone) { runUntil("the arena", isDone); };
    for (const int place : {kFirstClimb, kSecondClimb}) challengeAt(*this, waitUntil, place);
    change(other.playerId(), [](devserver::Player& player) { giveHangar(player, kStrongKind, 3'000); });
    other.login();
    other.open(fmt::format("arena {}", routes::Arena::kSquadTab));
    other.tap("maxPower");
    other.tap("save");
    other.closeWindows();
    other.open("arena");
    for (const int place : {kFirstClimb + 1, kSecondClimb + 1}) other.ask(fmt::format("challenge\t{}", place));
    WindowManager::clear();
    openArena(routes::Arena::kRankingTab);
    loadRankingTo(*this, waitUntil, kSecondClimb + 1);
    EXPECT_EQ(nameIn(find(kOwnPlace)), kTypedName);
    EXPECT_EQ(nameIn(find(kOthersPlace)), kOtherTypedName);
    screenshot("journeys/arena/ranking");
    other.closeWindows();
    other.open(fmt::format("arena {}", routes::Arena::kRankingTab));
    other.ask(fmt::format("ranking\t{}", kSecondClimb + 1));
    EXPECT_THAT(other.textOf(kOwnPlace), testing::HasSubstr(kTypedName));
    EXPECT_THAT(other.textOf(kOthersPlace), testing::HasSubstr(kOtherTypedName));
}

}  // namespace
}  // namespace morvask::test
