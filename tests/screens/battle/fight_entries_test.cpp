/*
 * Enters battles through their routes against the test server, brings them to a result or breaks
 * them off, and checks what is left behind: windows, energy, stars, music and the number of
 * requests the server saw. The usual path is to prepare a squad or a server answer, enter, wait
 * for or skip to the result, and leave by a chosen control. Server answers are arranged before the
 * entry that will meet them. The fixture gathers the announced completions, so a test can tell a
 * finished battle from one that never came about. The guided tests add a step that holds the
 * continuations until the test calls them.
 */
#include "engine/nodes/color_layer.h"
#include "engine/render/texture_cache.h"
#include "game/arena/arena_requests.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/campaign/campaign_requests.h"
#include "game/connection/net_manager.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "game/states/daily_states.h"
#include "game/strengthening/transport_line_manager.h"
#include "game/supply/supply_line_manager.h"
#include "net/request_layer.h"
#include "protocol/strengthening/strengthening_messages.h"
#include "protocol/supply/supply_messages.h"
#include "protocol/world/march_messages.h"
#include "rules/battle/battle_tables.h"
#include "rules/campaign/campaign_progress.h"
#include "screens/battle/entries/abstract_enter_fight_play_command.h"
#include "screens/battle/fight_window.h"
#include "screens/common/guide/abstract_guide_step.h"
#include "screens/common/guide/battle_guide.h"
#include "screens/common/routes/accessory_routes.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/routes/battle_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/profile_routes.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "support/battle_screen_test.h"
#include "support/mirror.h"
#include "ui/audio_manager.h"
#include "ui/res/res_loader.h"
#include "ui/res/sound_res.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;
using enum FightType;

/// One Banshee, which loses every battle.
const protocol::AircraftSlotList kLoneAircraft{{{{1, 1}}}};

// Adds nothing to its base but the constructors, so a test can put a named window under a battle
// and see by that name which one is on top afterwards.
class PlainWindow : public AbstractFullScreenWindow {
public:
    using AbstractFullScreenWindow::AbstractFullScreenWindow;
};

class FightEntries : public BattleScreenTest {
protected:
    FightEntries() {
        // Completions are kept in the order of their announcement, so an ElementsAre with one type
        // also fails when the same battle is announced twice.
        CommonBroadcast::get().addEventListener(EVENT_FIGHT_COMPLETE, this,
                                                [this](FightType type) { completed.push_back(type); });
    }

    static int energy() { return PlayerInstance::get().getPlayerEnergy(); }

    // Fits only battles entered with no other window beneath them, since a window left below would
    // give topWindow a name.
    void expectNoTraceOfABattle() {
        EXPECT_EQ(topWindow(), "");
        EXPECT_TRUE(all<FightLoading>().empty());
        EXPECT_TRUE(all<AbstractEnterFightPlayCommand>().empty());
    }

    // Saves the team before asking for the rivals, then returns the player with the smallest rank
    // number: of ranks 8, 3 and 5 it picks 3. The rank list must not be empty, as ranges::min has
    // no result for an empty range.
    PlayerId enterTheArena(const protocol::AircraftSlotList& team) {
        run(SaveArenaTeamCommand{{team}});
        const auto rivals = run(GetArenaInfoCommand{}).reply.rankList;
        return std::ranges::min(rivals, {}, &protocol::ArenaRankEntry::rank).playerId;
    }

    std::vector<FightType> completed;
};

TEST_F(FightEntries, ACampaignBattlePlaysToItsEndInPlaceOfTheArmyWindow) {
    // Music other than the battle's has to play first, otherwise the check at the end could not
    // tell that it was brought back.
    AudioManager::get().playMusic(SoundRes::MUSIC_GENERAL);
    openWindow<PlainWindow>("Below");
    openWindow<PlainWindow>("ArmyWindow");
    const int energyBefore = energy();

    open(routes::ChapterFight{1, fullSquad(1, 3)});
    runFor(0.42);
    screenshot("battle/cover");
    waitForCoverToLift();
    screenshot("battle/opening");
    // Two windows were open before the entry and two are open now: the battle took the place of
    // "ArmyWindow" instead of lying on top of it, which would make three.
    EXPECT_EQ(WindowManager::getLength(), 2);
    EXPECT_TRUE(shows("Round 0/20"));
    EXPECT_EQ(AudioManager::get().getCurrentMusicUrl(), SoundRes::MUSIC_BATTLE);
    // The energy is gone as soon as the battle opens, while the stage counts as finished only
    // later. Between these two checks the models hold a battle that is paid for but not yet
    // settled.
    EXPECT_EQ(energy(), energyBefore - 1);
    EXPECT_FALSE(BattlesInfoMgr::get().isBattleFinished(1));

    waitForResult();
    screenshot("battle/victory");
    EXPECT_TRUE(shows("Attacker: 18"));
    EXPECT_EQ(findAll("wonStar").size(), BattlesInfoMgr::get().getStar(1));

    leaveBy(kOutside);
    EXPECT_EQ(topWindow(), "Below");
    EXPECT_THAT(completed, ElementsAre(FIGHT_TYPE_CHAPTER));
    EXPECT_EQ(AudioManager::get().getCurrentMusicUrl(), SoundRes::MUSIC_GENERAL);
    expectMirrorMatchesLogin(*this);
}

TEST_F(FightEntries, ReplaysKeepTheStarsAndGrantNothingAgain) {
    enter(routes::ChapterFight{1, givenAVeteran()});
    skipToResult();
    // The second round starts a replay from the result of a replay, not from that of the original
    // battle.
    for (int replay = 0; replay < 2; ++replay) {
        leaveBy("Replay");
        waitForCoverToLift();
        // A replay that opened over the old window instead of replacing it would make this two.
        EXPECT_EQ(WindowManager::getLength(), 1);
        EXPECT_EQ(AudioManager::get().getCurrentMusicUrl(), SoundRes::MUSIC_BATTLE);
        skipToResult();
        EXPECT_EQ(findAll("wonStar").size(), 3);
    }
    leaveBy("uiCloseButton");
    // Three showings end in one completion. It is announced when the player leaves for good and
    // carries the type of the last showing, so the chapter type does not appear.
    EXPECT_THAT(completed, ElementsAre(FIGHT_TYPE_REPLAY));
    // One request for three showings: the replays run from the record that the first entry
    // fetched.
    EXPECT_EQ(server.count<protocol::GetChapterFightData>(), 1);
    expectNoTraceOfABattle();
    expectMirrorMatchesLogin(*this);
}

TEST_F(FightEntries, OnlyTheCloseButtonIsFollowedByTheLevelUp) {
    const auto squad = givenAVeteran();
    for (const bool byButton : {false, true}) {
        enter(routes::ChapterFight{1, squad});
        // Sets the level-up mark by hand while the battle is open, so the test does not depend on
        // how much experience a win brings. It is set in both rounds, so only the way of leaving
        // differs between them.
        PlayerInstance::get().setPlayerLvlDiff(true);
        skipToResult();
        leaveBy(byButton ? Target{"uiCloseButton"} : Target{kOutside});
        runFor(0.5);
        EXPECT_EQ(static_cast<bool>(shows("Level Up!")), byButton);
    }
}

TEST_F(FightEntries, ADefeatCostsNoEnergyAndItsShortcutsLeadOn) {
    std::vector<std::string> opened;
    // The handlers only write down where a shortcut leads and open no window, which is why the
    // check for an empty window stack can follow each shortcut.
    routeTable.bind<routes::AccessorySystem>([&] { opened.push_back("accessories"); });
    routeTable.bind<routes::Building>(
        [&](const routes::Building& to) { opened.push_back(fmt::format("building {}/{}", to.location, to.tab)); });
    routeTable.bind<routes::AircraftFactory>(
        [&](const routes::AircraftFactory& to) { opened.push_back(fmt::format("hangar {}/{}", to.location, to.tab)); });
    routeTable.bind<routes::PlayerInfo>(
        [&](const routes::PlayerInfo& to) { opened.push_back(fmt::format("player {}", to.tab)); });
    routeTable.bind<routes::Army>([&](const routes::Army& to) { opened.push_back(fmt::format("army {}", to.tab)); });
    const int energyBefore = energy();

    for (const char* shortcut : {"Accessory", "Research", "Produce", "Command", "Skills", "Repair"}) {
        enter(routes::ChapterFight{1, kLoneAircraft});
        skipToResult();
        // True in the first round only, because each shortcut adds an entry to the list. One
        // picture of the defeat is enough.
        if (opened.empty()) screenshot("battle/defeat");
        leaveBy(shortcut);
        expectNoTraceOfABattle();
    }
    // Stands in the order of the shortcuts above: "Research" gives building 4/2, "Produce" gives
    // hangar 2/2, "Command" and "Skills" give two tabs of the same player route, and "Repair"
    // gives army 3.
    EXPECT_THAT(opened, ElementsAre("accessories", "building 4/2", "hangar 2/2", "player 1", "player 2", "army 3"));
    // Six battles were lost by now, so a cost of even one energy for a defeat would show here.
    EXPECT_EQ(energy(), energyBefore);
    EXPECT_FALSE(BattlesInfoMgr::get().isBattleFinished(1));
}

TEST_F(FightEntries, SupplyAndTransportWinsLeaveTheModelsAsTheServerHasThem) {
    const auto squad = givenAVeteran();
    enter(routes::SupplyLineFight{2, squad});
    skipToResult();
    screenshot("battle/victory_supply");
    EXPECT_EQ(findAll("wonStar").size(), 3);
    leaveBy(kOutside);
    EXPECT_TRUE(SupplyLineManager::get().judgeSupplyIsFinishBySid(2));
    // The squad that fought is remembered as the selection for the supply lines, slot for slot.
    EXPECT_EQ(SupplyLineManager::get().getSelCampaign(), squad);

    enter(routes::TransportLineFight{1, squad});
    skipToResult();
    // A transport win shows no stars, unlike the supply win above; its trace in the models is the
    // challenge count.
    EXPECT_TRUE(findAll("wonStar").empty());
    leaveBy(kOutside);
    EXPECT_EQ(TransportLineManager::get().getHasChallengeCount(1), 1);
    expectMirrorMatchesLogin(*this);
}

TEST_F(FightEntries, ALineThatTheServerRefusesANewCommanderShowsWhyOverTheCloudsAndReturnsThePlayer) {
    // A new commander stands below the level at which the supply and transport lines open.
    const int energyBefore = energy();
    // Runs one refused entry from the closed clouds to the empty screen. An empty picture name
    // leaves out the reading check and the screenshot but keeps the other checks.
    const auto refused = [&](const std::function<void()>& enterTheLine, const std::string& picture) {
        enterTheLine();
        runUntil("the refusal", [&] { return shows(Language::get("ug419")); });
        // The extra second gives the clouds time to open wrongly. Checked at once, they might
        // merely not have begun to move.
        runFor(1);
        EXPECT_FALSE(all<FightLoading>().empty()) << "the clouds stay closed under the refusal";
        EXPECT_TRUE(all<FightWindow>().empty());
        if (!picture.empty()) {
            expectReadsWell(picture);
            screenshot(picture);
        }
        tap("uiConfirmButton");
        waitForCoverToLift();
        expectNoTraceOfABattle();
    };
    for (const LanguageRow& language : openLanguages()) {
        LanguageUtils::get().init(language);
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        for (const PixelSize screen : {kShortScreen, kTallScreen}) {
            // The stage is built anew for each size after the language files are loaded, so both
            // pictures of a language show its own texts.
            startStage(screen);
            refused(
                [] {
                    open(routes::SupplyLineFight{3, kLoneAircraft});
                },
                fmt::format("battle/line_refused_{}{}", LanguageUtils::get().getCode(),
                            screen == kTallScreen ? "_tall" : ""));
        }
    }
    // The transport line is tried once, in the last language and on the tall screen that the loops
    // leave behind; its refusal has the same text.
    refused([] { open(routes::TransportLineFight{2, kLoneAircraft}); }, "");
    // Two screen sizes for each open language make six only with three languages, so this number
    // changes when a language is opened or closed.
    EXPECT_EQ(server.count<protocol::ChallengeSupplyLine>(), 6);
    EXPECT_EQ(server.count<protocol::ChallengeTrans>(), 1);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(energy(), energyBefore);
    EXPECT_FALSE(SupplyLineManager::get().judgeSupplyIsFinishBySid(3));
    EXPECT_EQ(TransportLineManager::get().getHasChallengeCount(2), 0);
}

TEST_F(FightEntries, ALostArenaFightPaysOnceAndItsRecordIsFetchedOnce) {
    enter(routes::ArenaChallengeFight{enterTheArena(kLoneAircraft)});
    skipToResult();
    EXPECT_FALSE(shows("Repair")) << "nothing is lost in the arena";
    // Read after the first result and compared at the end, when a replay and two showings of the
    // record have had the chance to pay again.
    const std::int64_t points = ArenaInfoMgr::get().getIntegral();
    EXPECT_GT(points, 0);
    leaveBy("Replay");
    waitForCoverToLift();
    skipToResult();
    leaveBy(kOutside);
    // The replay in between does not count as a second arena fight.
    EXPECT_EQ(DailyStates::get().getArenaFightNum(), 1);

    // Takes the first key of the record list. The list must have been delivered and hold at least
    // one record, which the fight above provides.
    const std::int64_t recordId = ArenaInfoMgr::get().getFightRecordList().value().begin()->first;
    run(GetChallengeFightReportCommand{{recordId}});
    // Shows the same record twice; the count after the loop allows one ArenaChallengeFightPlayBack
    // request for both.
    for (int showing = 0; showing < 2; ++showing) {
        enter(routes::ArenaReplayFight{recordId});
        skipToResult();
        leaveBy(kOutside);
    }
    EXPECT_EQ(server.count<protocol::ArenaChallengeFightPlayBack>(), 1);
    EXPECT_EQ(ArenaInfoMgr::get().getIntegral(), points);
    expectMirrorMatchesLogin(*this);
}

TEST_F(FightEntries, AResultThatDiffersFromTheServersEndsInAnAlertAndNoPanel) {
    protocol::FightInitData record = firstFightData();
    // Changes only the recorded winner, so the battle plays as before but its outcome no longer
    // agrees with the record.
    record.winner = 1;
    enter(routes::SharedReplayFight{.fightData = record});
    // Waits for either ending. If the panel came up instead of the alert, the wait would still
    // stop and the checks below would name the difference.
    playUntilOver(*this, *this, [&] { return !feedback.alerts.empty() || !all<FightResultPanel>().empty(); });
    EXPECT_EQ(feedback.alerts.at(0).text, Language::get("ug400"));
    // Answers the alert as a player would. The panel must stay away after this too, hence the wait
    // before the next check.
    feedback.alerts[0].onClosed(true);
    runFor(kPopUpSeconds);
    EXPECT_TRUE(all<FightResultPanel>().empty());
    expectNoTraceOfABattle();
}

TEST_F(FightEntries, ARecordWithAnAircraftThatTheTablesLackIsRefused) {
    protocol::FightInitData record = firstFightData();
    // Puts an aircraft kind without a table row into the second camp; the rest of the record stays
    // valid, so this slot alone causes the refusal.
    record.camp2.aircrafts[4] = {.sid = 99, .count = 5};
    log.expectError("FightErr");
    open(routes::SharedReplayFight{.fightData = record});
    runUntil([&] { return shows(Language::get("ug420")); });
    tap("uiConfirmButton");
    waitForCoverToLift();
    expectNoTraceOfABattle();
    EXPECT_TRUE(completed.empty());
}

TEST_F(FightEntries, EveryFailureBeforeTheBattleLiftsTheCover) {
    const routes::ChapterFight fight{1, kLoneAircraft};
    // Covers the failures that show a passing message: the text follows from the return code, and
    // nothing has to be tapped before the clouds lift.
    const auto expectToast = [&](ReturnCode state) {
        open(fight);
        runUntil([&] { return shows(ErrorCode::getErrInfo(state)); });
        waitForCoverToLift();
        expectNoTraceOfABattle();
    };

    server.next<protocol::GetChapterFightData>({.refusal = ReturnCode::LACK_OF_ENERGY});
    expectToast(ReturnCode::LACK_OF_ENERGY);

    log.expectError("NetErr");
    server.next<protocol::GetChapterFightData>({.cut = true});
    expectToast(ReturnCode::UNKNOW_ERROR);

    // Not handled by expectToast, because this refusal stands in a box and the clouds lift only
    // after its button is tapped.
    open(routes::MailReplayFight{404});
    runUntil([&] { return shows(Language::get("ug420")); });
    runFor(2);
    screenshot("battle/replay_refused");
    tap("uiConfirmButton");
    waitForCoverToLift();
    expectNoTraceOfABattle();

    // Closes the connection itself and therefore stands last, behind the cases whose request must
    // reach the server.
    NetManager::get().close();
    sync();
    expectToast(ReturnCode::UNKNOW_ERROR);
    EXPECT_TRUE(completed.empty());
}

// Closed, the clouds hide the window below them: the frames leave it out until they open again, here over a refusal.
TEST_F(FightEntries, TheClosedCloudsLeaveTheWindowBelowOutOfTheFrameUntilTheyOpen) {
    constexpr Color kRed{255, 0, 0};
    const auto below = openWindow<PlainWindow>("Below");
    // The plain red fills the whole window, so a single pixel at the centre tells at the end
    // whether the window is drawn again.
    below->add<ColorLayer>(kRed, visibleSize());
    const auto triangles = [] { return Engine::get().composeFrame().stats().triangles; };
    // The delay keeps the clouds closed for a while. A refusal that came at once could open them
    // before the triangles are counted.
    server.next<protocol::GetChapterFightData>({.refusal = ReturnCode::LACK_OF_ENERGY, .delaySeconds = 1});
    open(routes::ChapterFight{1, kLoneAircraft});
    runFor(FightLoading::kMoveSeconds + 0.1);
    const int covered = triangles();
    // Hiding the window by hand must not change the count. If its layer were still drawn under the
    // clouds, the number would fall here.
    below->setVisible(false);
    EXPECT_EQ(triangles(), covered);
    // Has to be shown again before the clouds open, or the pixel check at the end would look at a
    // window that the test itself had hidden.
    below->setVisible(true);

    runUntil([&] { return shows(ErrorCode::getErrInfo(ReturnCode::LACK_OF_ENERGY)); });
    waitForCoverToLift();
    EXPECT_GT(triangles(), 0);
    EXPECT_EQ(pixelAt(visibleSize().centre()), kRed);
}

TEST_F(FightEntries, AClosedConnectionEndsTheEntryUnlessTheRecordHasArrived) {
    // Logs in first because the call before it left the connection closed. The seconds decide how
    // far the entry has come when the connection goes.
    const auto closeAfter = [&](double seconds) {
        login();
        open(routes::ChapterFight{1, kLoneAircraft});
        runFor(seconds);
        sync();
        NetManager::get().close();
        waitForCoverToLift();
    };

    closeAfter(0.05);
    expectNoTraceOfABattle();
    // Shows that the first close fell before the request went out; 0.05 seconds is too early for
    // it.
    EXPECT_EQ(server.count<protocol::GetChapterFightData>(), 0);

    // With its reply dropped, the entry is still waiting after 20 seconds, so the close meets a
    // request that was sent but not answered.
    server.next<protocol::GetChapterFightData>({.drop = true});
    closeAfter(20);
    expectNoTraceOfABattle();

    // Half a second is enough for the record to arrive. From then on the battle needs no
    // connection and plays to its result.
    closeAfter(0.5);
    waitForResult();
    EXPECT_TRUE(shows("Attacker: 1"));
}

TEST_F(FightEntries, ARecordThatNeverComesOnALiveConnectionEndsTheEntryWhenTheRequestIsGivenUp) {
    // The connection stays up, so no close ends the entry; a reply after the give-up would no longer reach it.
    const std::vector<std::pair<std::function<void()>, std::string>> entries{
        {[this] {
             server.next<protocol::GetChapterFightData>({.drop = true});
             open(routes::ChapterFight{1, kLoneAircraft});
         },
         ErrorCode::getErrInfo(ReturnCode::UNKNOW_ERROR)},
        {[this] {
             server.next<protocol::ChallengeTrans>({.drop = true});
             open(routes::TransportLineFight{1, kLoneAircraft});
         },
         Language::get("ug419")},
    };
    for (const auto& [start, failure] : entries) {
        SCOPED_TRACE(failure);
        start();
        // Stops one second short of the limit, so the cover is checked while the request is still
        // waiting for its reply.
        runFor(RequestLane::kGiveUpSeconds - 1);
        EXPECT_FALSE(all<FightLoading>().empty()) << "the cover stays while the request still stands";
        runUntil("the failure", [&] { return shows(failure); });
        // The transport refusal comes in a box that must be confirmed, the chapter failure as a
        // message without a button, so the tap depends on what is shown.
        if (findAll("uiConfirmButton").size() == 1) tap("uiConfirmButton");
        waitForCoverToLift();
        expectNoTraceOfABattle();
    }
    EXPECT_TRUE(completed.empty());
    // The next battle is not disturbed by the one given up.
    enter(routes::ChapterFight{1, kLoneAircraft});
    waitForResult();
    EXPECT_TRUE(shows("Attacker: 1"));
}

TEST_F(FightEntries, ALoginDuringTheBattleDoesNotDoubleItsAward) {
    enter(routes::ChapterFight{1, givenAVeteran()});
    // The login brings the player as the server has it, with the award of this battle already in
    // it. A result that added it again would leave the models above a fresh login.
    login();
    skipToResult();
    leaveBy(kOutside);
    expectMirrorMatchesLogin(*this);
}

TEST_F(FightEntries, WhatTheServerTellsInWholeDuringTheBattleHoldsItsAwardAlready) {
    // The server grants the award with the battle's reply, the result grants it to the models: what the server tells in
    // whole in between, as a march that comes home tells the resources and the idle aircraft, holds it already. The
    // rest of the award is still the result's to grant.
    const auto squad = givenAVeteran();
    // Wins one stage while the server pushes part of the player's state. The sync before the skip
    // matters: the push has to arrive before the result is granted.
    const auto wonWhileTold = [&](int stage, const std::function<void(const devserver::Player&)>& tell) {
        enter(routes::ChapterFight{stage, squad});
        change(tell);
        sync();
        skipToResult();
        leaveBy(kOutside);
        expectMirrorMatchesLogin(*this);
    };
    {
        SCOPED_TRACE("a march's return, in the first win of experience, steel and five aircraft");
        wonWhileTold(1, [](const devserver::Player& player) {
            player.context().push(protocol::BackForcePush{404, player.city().aircraftBox.idle, player.resourceState()});
        });
    }
    {
        SCOPED_TRACE("one kind of aircraft, in the first win of experience, oil and five of them");
        wonWhileTold(2, [](const devserver::Player& player) { player.pushAircraft(1); });
    }
    change([](const devserver::Player& player) {
        // Marks stages 3 to 15 as won with three stars on the server, 1 and 2 having been won
        // above, so that 16 is next. The login afterwards carries this over to the models.
        for (int sid = 3; sid < 16; ++sid) campaign::setBattleFinished(player.record().battlesInfo, sid, 3);
    });
    login();
    {
        SCOPED_TRACE("resources, diamonds and an item, in the first win of experience, titanium, diamonds and it");
        wonWhileTold(16, [](const devserver::Player& player) {
            player.pushResources();
            player.pushDiamonds();
            player.pushProp(200);
        });
    }
    {
        SCOPED_TRACE("the level, in a win of experience and titanium");
        // Stage 8 is among those marked as won above, so this is a repeated win and brings no
        // first-win award.
        wonWhileTold(8, [](const devserver::Player& player) { player.pushLevel(); });
    }
}

TEST_F(FightEntries, AReplayPlaysAlthoughTheConnectionClosesUnderItsClouds) {
    enter(routes::ChapterFight{1, kLoneAircraft});
    skipToResult();
    tap("Replay");
    // The connection may close only once the clouds of the replay are up; closed earlier, it would
    // fall into the finished battle.
    runUntil([&] { return !all<FightLoading>().empty(); });
    NetManager::get().close();
    waitForCoverToLift();
    tap("uiSkipFightButton");
    runFor(kPopUpSeconds);
    leaveBy("uiCloseButton");
    expectNoTraceOfABattle();
}

TEST_F(FightEntries, ABattleWhoseWindowWasClosedLeavesTheNextOneAlone) {
    const auto squad = givenAVeteran();
    enter(routes::ChapterFight{1, squad});
    WindowManager::clear();
    // Gives a battle that went on without its window half a minute to bring up a panel.
    runFor(30);
    EXPECT_TRUE(all<FightResultPanel>().empty());

    enter(routes::ChapterFight{1, squad});
    skipToResult();
    // Exactly one: a late panel from the closed battle would make it two.
    EXPECT_EQ(all<FightResultPanel>().size(), 1);
    leaveBy(kOutside);
    expectNoTraceOfABattle();
}

TEST_F(FightEntries, ABattleClosedBeforeItsEndKeepsTheResultThatTheServerSettled) {
    const auto squad = givenAVeteran();
    // As skipping the guide pops every window, and as a scene's windows go without their effects.
    const std::vector<std::pair<const char*, std::function<void()>>> closers{
        {"popped", [] { WindowManager::popAll(); }},
        {"removed", [] { WindowManager::clear(); }},
    };
    for (const auto& [how, close] : closers) {
        SCOPED_TRACE(how);
        // Each round expects one completion of its own, so the one from the round before must go.
        completed.clear();
        enter(routes::ChapterFight{1, squad});
        // Stops the test if no battle window is open, as closing nothing would prove nothing.
        ASSERT_EQ(topWindow(), "fightWindow");
        close();
        runFor(kPopUpSeconds);
        EXPECT_TRUE(all<FightResultPanel>().empty());
        expectNoTraceOfABattle();
        // The stars are granted although no result was ever shown: closing the window settles the
        // battle in place of the panel.
        EXPECT_EQ(BattlesInfoMgr::get().getStar(1), 3);
        EXPECT_THAT(completed, ElementsAre(FIGHT_TYPE_CHAPTER));
        expectMirrorMatchesLogin(*this);
    }
}

TEST_F(FightEntries, WhatTheOpeningDoesNotShowComesAfterTheCloudsAndABattleLeftBeforeDropsIt) {
    // Two pictures that only later parts of a battle use stand for everything that is loaded after
    // the opening.
    const std::vector<std::string> later{"res/images/fightEffect/aircraftExp.png",
                                         "res/images/fightEffect/fightVictoryEff.png"};
    const auto loaded = [&] {
        return std::ranges::count_if(later,
                                     [](const std::string& path) { return TextureCache::get().find(path) != nullptr; });
    };
    const auto squad = givenAVeteran();
    enter(routes::ChapterFight{1, squad});
    EXPECT_EQ(loaded(), 0);
    // Nothing is even queued when the clouds have lifted; the queue fills with the next frame.
    // This keeps the later pictures from prolonging the entry.
    EXPECT_EQ(ResLoader::get().getRemaining(), 0);
    step();
    // Without a filled queue the pop below would have nothing to drop, and the zeros after it
    // would hold for the wrong reason.
    ASSERT_GT(ResLoader::get().getRemaining(), 0);
    WindowManager::popAll();
    runFor(1);
    EXPECT_EQ(ResLoader::get().getRemaining(), 0);
    EXPECT_EQ(loaded(), 0);
    expectNoTraceOfABattle();

    // A battle that stays has it all a few frames in, and its panel has its animations.
    enter(routes::ChapterFight{1, squad});
    runFor(0.5);
    EXPECT_EQ(loaded(), 2);
    skipToResult();
    EXPECT_EQ(all<FightResultPanel>().size(), 1);
    leaveBy(kOutside);
    // Leaving the battle also gives the later pictures back, so the cache no longer finds them.
    EXPECT_EQ(loaded(), 0);
}

/// Keeps what the entries hand to the guide.
class HoldingStep : public AbstractGuideStep {
public:
    // Keeps a reference, not a copy, so the list must outlive the step.
    explicit HoldingStep(std::vector<Callback<>>& held) : held_{held} {}

    void start() override {
        // Both events feed one list, so an index means order of arrival: in the first battle 0 is
        // the start and 1 the end.
        for (const auto event : {guide::EVT_FIRST_FIHGT_START_PREV, guide::EVT_CHAPTER_FIGHT_COMPLETE}) {
            on(event, [this](const Callback<>& next) { held_.push_back(next); });
        }
    }

private:
    std::vector<Callback<>>& held_;
};

class GuidedFights : public FightEntries {
protected:
    GuidedFights() {
        guideMgr.emplace(std::vector<BGMgr::Step>{{[this] { return std::make_shared<HoldingStep>(held); }}});
        guideMgr->init(1);
        guideMgr->start();
        guideMgr->hideHollowMask();
    }

    std::vector<Callback<>> held;
};

TEST_F(GuidedFights, TheFirstBattleWaitsForTheGuideAtBothEndsAndShowsNoPanel) {
    enter(routes::FirstFight{});
    // Five seconds pass and the battle is still at round 0, because the continuation held for its
    // start has not been called.
    runFor(5);
    EXPECT_TRUE(shows("Round 0/20"));
    EXPECT_TRUE(shows("Black Wing"));
    EXPECT_FALSE(shows("Skip"));

    held.at(0)();
    // Lets the battle run for up to 120 seconds and stops early once the second continuation
    // arrives. If it never does, held.at(1) below throws.
    for (int second = 0; second < 120 && held.size() < 2; ++second) runFor(1);
    EXPECT_EQ(topWindow(), "fightWindow");
    held.at(1)();
    EXPECT_THAT(completed, ElementsAre(FIGHT_TYPE_FIRST));
    EXPECT_TRUE(feedback.alerts.empty());
    expectNoTraceOfABattle();
}

TEST_F(GuidedFights, TheGuideCanSkipTheFirstBattle) {
    Callback<> skipBattle;
    enter(routes::FirstFight{{this, [&](const Callback<>& skip) { skipBattle = skip; }}});
    skipBattle();
    // Takes the newest continuation, so it does not matter whether one from the start is still
    // held before it.
    held.back()();
    expectNoTraceOfABattle();
}

TEST_F(GuidedFights, AGuidedCampaignBattleCannotBeReplayed) {
    enter(routes::ChapterFight{1, fullSquad(1, 3)});
    skipToResult();
    leaveBy("Replay");
    EXPECT_EQ(topWindow(), "fightWindow") << "the tap neither replays nor closes";
    leaveBy("uiCloseButton");
    // The battle reached its result without a continuation being called, unlike the first battle,
    // so the one called here belongs to its end.
    held.at(0)();
    expectNoTraceOfABattle();
}

}  // namespace
}  // namespace morvask::test
