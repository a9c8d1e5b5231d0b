#include "devserver/arena/arena_state.h"
#include "game/arena/arena_requests.h"
#include "game/error_code.h"
#include "game/player/user_info.h"
#include "screens/arena/arena_routes.h"
#include "screens/arena/challenge/arena_challenge_view.h"
#include "screens/arena/fight_record/fight_record_list_window.h"
#include "screens/common/routes/arena_routes.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_routes.h"
#include "support/battle_screen_test.h"
#include "support/second_client.h"
#include "support/typed_names.h"

namespace morvask::test {
namespace {

constexpr int kStrongKind = 20;
constexpr int kWeakestKind = 1;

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

    // The two climb to the top of the ladder; its ranking lists both, on either side.
    const devserver::Id player = playerId();
    onServer([&](devserver::Context me) {
        auto& order = devserver::ArenaLadder::of(me).order;
        std::erase(order, player);
        std::erase(order, other.playerId());
        order.insert(order.begin(), {player, other.playerId()});
    });
    WindowManager::clear();
    openArena(routes::Arena::kRankingTab);
    runUntil("the first places", [&] { return !findAll("place2").empty(); });
    EXPECT_EQ(nameIn(find("place1")), kTypedName);
    EXPECT_EQ(nameIn(find("place2")), kOtherTypedName);
    screenshot("journeys/arena/ranking");
    other.closeWindows();
    other.open("arena 3");
    other.waitForNode("place2");
    EXPECT_THAT(other.textOf("place1"), testing::HasSubstr(kTypedName));
    EXPECT_THAT(other.textOf("place2"), testing::HasSubstr(kOtherTypedName));
}

}  // namespace
}  // namespace morvask::test
