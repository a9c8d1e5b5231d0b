/*
 * Drives the arena window by taps and compares three things: the squad on the board, the squad and
 * opponents the model holds, and the requests the server has counted. Tests start either off the
 * ladder, where the window keeps to the squad tab until a first save, or on it with 100 aircraft
 * on each position. Delays, refusals and dropped replies are arranged through server.next, which
 * has to come before the tap that sends the request.
 */
#include <gmock/gmock.h>

#include "base/event_types.h"
#include "net/request_layer.h"
#include "screens/arena/challenge/arena_challenge_view.h"
#include "screens/arena/fight_record/fight_record_list_window.h"
#include "screens/arena/rank/arena_rank_view.h"
#include "screens/arena/team_set/arena_team_set_view.h"
#include "screens/common/squad/aircraft_select_item.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/window_manager.h"

#include "arena_screen_test.h"
#include "screens/arena/arena_texts.h"

namespace morvask::test {
namespace {

namespace keys = texts::arena;

class ArenaWindowTest : public ArenaScreenTest {
public:
    // These are public because the tab test names them as &ArenaWindowTest::showsChallenge and so
    // on. A TEST_F body is a derived class, and C++ does not let it form such a pointer to a
    // protected member through the base's name.
    bool showsChallenge() const { return !all<ArenaChallengeView>().empty(); }
    bool showsSquad() const { return !all<ArenaTeamSetView>().empty(); }
    bool showsRanking() const { return !all<ArenaRankView>().empty(); }
};

TEST_F(ArenaWindowTest, EachTabOfTheRouteOpensTheWindowOnIt) {
    givenOnLadder();
    const std::vector<std::pair<int, bool (ArenaWindowTest::*)() const>> tabs{
        {routes::Arena::kChallengeTab, &ArenaWindowTest::showsChallenge},
        {routes::Arena::kSquadTab, &ArenaWindowTest::showsSquad},
        {routes::Arena::kRankingTab, &ArenaWindowTest::showsRanking}};
    for (const auto& [tab, isShown] : tabs) {
        SCOPED_TRACE(tab);
        // Without this the previous round's window would stay open, and its view could satisfy the
        // check for this tab.
        WindowManager::clear();
        openArena(tab);
        EXPECT_EQ(topWindow(), "ArenaWindow");
        EXPECT_TRUE((this->*isShown)());
    }
}

TEST_F(ArenaWindowTest, OffTheLadderTheWindowKeepsToTheSquadUntilTheFirstSaveBringsTheOpponents) {
    givenHangar();
    openArena();
    EXPECT_TRUE(showsSquad());
    EXPECT_EQ(board(), Squad{});
    EXPECT_TRUE(shows("Power: 0"));
    EXPECT_EQ(server.count<protocol::GetArenaTeam>(), 0) << "nothing is held on the server yet";

    // The toast is looked for straight after the tap; the short run then gives a tab change time
    // to show if the refusal did not hold.
    for (const char* refused : {"Challenge", "Ranking"}) {
        tap(refused);
        EXPECT_TRUE(says(keys::kSetUpSquadFirst)) << refused;
        runFor(0.1);
        EXPECT_TRUE(showsSquad()) << refused;
        EXPECT_FALSE(showsChallenge() || showsRanking()) << refused;
    }
    runFor(1);

    // An empty squad is turned down before anything is sent, so the server's count stays at zero.
    choose("save");
    EXPECT_TRUE(says(keys::kEmptySquad));
    EXPECT_EQ(server.count<protocol::SaveArenaTeam>(), 0);
    choose("OK");

    choose("maxPower");
    EXPECT_EQ(board(), PlayerInstance::get().getMaxFightTeam());
    // The whole power, not the short form that the army shows.
    const auto power = static_cast<std::int64_t>(std::floor(PlayerInstance::get().getTeamFight(board())));
    EXPECT_GT(power, 10'000);
    EXPECT_TRUE(shows("Power: " + std::to_string(power)));
    // The save is answered at once and the opponents only 3 seconds later. That gap lets the test
    // see the state in between: the toast is up, the base information is still empty and the squad
    // tab is still shown.
    server.next<protocol::GetArenaInfo>({.delaySeconds = 3});
    tap("save");
    runUntil("the save's reply", [&] { return says(keys::kSquadSaved); });
    EXPECT_FALSE(arena().getBaseInfo()) << "the toast comes at once, before the opponents";
    EXPECT_TRUE(showsSquad());
    runUntil("the opponents", [&] { return arena().getBaseInfo().has_value(); });
    runFor(0.1);
    EXPECT_TRUE(showsChallenge());
    EXPECT_EQ(arena().getTeam(), PlayerInstance::get().getMaxFightTeam());
}

TEST_F(ArenaWindowTest, MaxPowerLogsTheSquadItChoseEvenWhereItStandsAlready) {
    givenHangar();
    openArena();
    setLogsControls(true);
    choose("maxPower");
    choose("maxPower");
    setLogsControls(false);
    // The log holds other lines as well, so only those in which the board names its squad are
    // kept: two taps, two lines.
    std::vector<std::string> squads;
    std::ranges::copy_if(log.lines(), std::back_inserter(squads), [](const std::string& line) {
        return line.find("<ArmyFormSet>: the squad is ") != line.npos;
    });
    ASSERT_EQ(squads.size(), 2U) << "the second tap rightly changes nothing, and still says what it chose";
    EXPECT_EQ(squads[0], squads[1]);
    // The expected text ends in a comma so that the whole count must match, not just its first
    // digits.
    const protocol::AircraftSlot first = board()[0];
    EXPECT_THAT(squads[0], testing::HasSubstr(fmt::format("the squad is {}x{},", first.sid, first.count)));
}

TEST_F(ArenaWindowTest, ASaveWhoseOpponentsAreRefusedStaysOnTheSquad) {
    givenHangar();
    openArena();
    choose("maxPower");
    // The refusal is meant for the request that follows the save, not for the save itself. The
    // squad is therefore held by the model, but there are no opponents to move on to.
    server.next<protocol::GetArenaInfo>({.refusal = ReturnCode::UNKNOW_ERROR});
    choose("save");
    EXPECT_TRUE(shows(ErrorCode::getErrInfo(ReturnCode::UNKNOW_ERROR)));
    EXPECT_TRUE(arena().getTeam().has_value()) << "the squad is saved";
    runFor(1);
    EXPECT_TRUE(showsSquad());
}

TEST_F(ArenaWindowTest, AMuchWeakerSquadAsksFirstAndAReSaveOnTheLadderStaysOnTheSquad) {
    givenOnLadder();
    openArena(routes::Arena::kSquadTab);
    EXPECT_EQ(board(), fullSquad(kKind, 100)) << "the held squad is fetched";
    EXPECT_EQ(server.count<protocol::GetArenaTeam>(), 1);

    // Counted from here, because givenOnLadder has already sent a save of its own.
    const int saves = server.count<protocol::SaveArenaTeam>();
    // Two of six positions fewer: two thirds of the power.
    choose(onBoard(1));
    choose(onBoard(2));
    choose("save");
    EXPECT_TRUE(says(keys::kMuchWeaker));
    choose("Cancel");
    EXPECT_EQ(server.count<protocol::SaveArenaTeam>(), saves);
    // Cancel sent nothing, so the saved squad is still the full one and the same board is asked
    // about again. OK then saves the four remaining positions, and later saves are measured
    // against those.
    choose("save");
    choose("OK");
    EXPECT_EQ(server.count<protocol::SaveArenaTeam>(), saves + 1) << "saved once the question has closed";
    EXPECT_EQ(arena().getTeam(), board());

    // One of the four fewer leaves three quarters of the saved power: still asks.
    choose(onBoard(3));
    choose("save");
    EXPECT_TRUE(says(keys::kMuchWeaker));
    choose("Cancel");
    // Five of six against the first four is more: no question.
    choose(onBoard(1));
    choose("OK");
    choose("save");
    EXPECT_FALSE(says(keys::kMuchWeaker));
    EXPECT_EQ(server.count<protocol::SaveArenaTeam>(), saves + 2);
    runFor(1);
    EXPECT_TRUE(showsSquad()) << "the window had the opponents before";
}

TEST_F(ArenaWindowTest, AnUnansweredSaveLiftsTheMaskAndKeepsTheBoardAndTheHeldSquad) {
    givenOnLadder();
    openArena(routes::Arena::kSquadTab);
    choose(onBoard(1));
    const Squad shown = board();
    const int saves = server.count<protocol::SaveArenaTeam>();
    // The server counts this save but its answer never arrives. The board then shows five
    // positions, while the model must go on holding the six that were saved before.
    server.next<protocol::SaveArenaTeam>({.drop = true});
    choose("save");
    // Time first passes the request's timeout, when the mask must be gone, and then the give-up
    // time, by which a repeated request would have shown in the count.
    runFor(RequestLane::TIMEOUT_SECOND + 1);
    EXPECT_FALSE(RequestLayer::get().isMasked());
    runFor(RequestLane::kGiveUpSeconds);
    EXPECT_EQ(server.count<protocol::SaveArenaTeam>(), saves + 1) << "sent once";
    EXPECT_EQ(board(), shown);
    EXPECT_EQ(arena().getTeam(), fullSquad(kKind, 100));
    EXPECT_FALSE(says(keys::kSquadSaved));
    EXPECT_EQ(server.count<protocol::GetArenaInfo>(), 1) << "only the opening asked";
}

TEST_F(ArenaWindowTest, TheBoardKeepsItsBookingsWhenTheHangarShrinksBelowIt) {
    givenOnLadder();
    openArena(routes::Arena::kSquadTab);
    choose(onBoard(6));
    // Another screen sent 250 of them away: 500 stand on five positions, 2750 idle.
    hangar().at(kKind) = {kKind, 250};
    // The assignment above changes the model without telling anyone, so the event is sent by hand
    // for the open window to notice. With 500 booked and 250 owned nothing is free, and the picker
    // must come up empty rather than the board losing aircraft.
    AircraftManager::get().dispatchEvent(AircraftManager::EVT_TYPE_AIRCRAFT_REFRESH);
    tap(onBoard(6));
    settle();
    EXPECT_TRUE(all<AircraftSelectItem>().empty()) << "every idle one is on the board already";
    choose("Cancel");

    // A tab away and back reads the hangar again and keeps what is booked.
    choose("Ranking");
    // No event this time: coming back to the tab has to be enough. Of 700 owned, 500 are booked on
    // five positions, which leaves 200 for the sixth, or fewer if a position takes less.
    hangar().at(kKind) = {kKind, 700};
    choose("Squad");
    tap(onBoard(6));
    settle();
    ASSERT_EQ(all<AircraftSelectItem>().size(), 1U);
    EXPECT_EQ(textOf("count"), std::to_string(std::min(200, PlayerInstance::get().getMaxAircraftCount())));
}

TEST_F(ArenaWindowTest, TheSwitchEventActsOnlyWhileTheWindowIsOnTop) {
    givenOnLadder();
    openArena(routes::Arena::kSquadTab);
    WindowManager::open<FightRecordListWindow>();
    settle();
    // The record list lies on top here, so the arena window must ignore the event, and must not
    // catch up on it once the list has closed.
    CommonBroadcast::get().dispatchEvent(EVT_TYPE_SWITCH_VIEW, routes::Arena::kChallengeTab);
    WindowManager::close(WindowManager::getCurrentWindow());
    settle();
    EXPECT_TRUE(showsSquad());

    CommonBroadcast::get().dispatchEvent(EVT_TYPE_SWITCH_VIEW, routes::Arena::kChallengeTab);
    settle();
    EXPECT_TRUE(showsChallenge());
}

TEST_F(ArenaWindowTest, ClosingDropsTheOpponentsAndTheRanking) {
    givenOnLadder();
    openArena(routes::Arena::kRankingTab);
    // Makes sure the ranking had arrived; otherwise its absence after closing would prove nothing.
    ASSERT_TRUE(arena().getRankInfo().has_value());
    WindowManager::close(WindowManager::getCurrentWindow());
    settle();
    EXPECT_FALSE(arena().getBaseInfo());
    EXPECT_FALSE(arena().getRankInfo());
}

}  // namespace
}  // namespace morvask::test
