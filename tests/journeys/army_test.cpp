/*
 * Plays the army screens as a player would: picking squads, saving formations, repairing, setting
 * the defence and sending marches. The veteran set-up fixes the hangar and the gems on the server,
 * so later expectations can name exact numbers. The tests then tap widgets by name or by shown
 * text, and compare the board on the form with the client's own singletons. Steps within a test
 * build on each other, so reordering them changes what the later numbers mean. The parameterised
 * fixture at the end tours the same screens once per language.
 */
#include "devserver/player/player.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/world/army_task_queue_manager.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/results/fight_result_panel.h"
#include "screens/campaign/battle_item.h"
#include "screens/campaign/campaign_item.h"
#include "screens/common/squad/army_form_set.h"
#include "services/language.h"
#include "support/battles.h"
#include "support/city_test.h"
#include "support/world_screen_test.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

class ArmyJourney : public WorldScreenTest {
protected:
    /// With aircraft of many kinds, some of them damaged.
    void playAsVeteran(PixelSize screen = kShortScreen) {
        play(screen);
        given([](devserver::Player player) {
            CityTest::enrich(player);
            player.profile().level = 60;
            player.profile().gems = 900;
            // Emptying the box first makes the counts below the entire hangar, whatever the player
            // started with.
            player.city().aircraftBox = {};
            for (const int sid : {1, 2, 7, 8, 10, 11, 13, 16, 17, 18, 19, 20}) {
                player.city().aircraftBox.idle.of(sid) = 120;
            }
            // Kind 6 is damaged but has no idle aircraft, so repairing it must leave exactly 45 in
            // the hangar.
            player.city().aircraftBox.repair.numBySid = {{1, 3}, {6, 45}, {20, 300}};
        });
    }

    // Looks the text up by its key, so the same tap works in every language.
    void tapText(const char* key) { tapAndRest(Language::get(key)); }

    void openFirstBattle() {
        tapAndRest("uiChapterBtn");
        runFor(1);
        tapAndRest(all<CampaignItem>().at(0));
        tapAndRest(all<BattleItem>().at(0));
    }

    // Ends on the attack form for a level 1 point, from which uiFightButton sends the march.
    void aimAtAResourcePoint() {
        tapAndRest("uiSwitchBtn");
        visit(pointOfLevel(1).cell());
        tapAndRest("btnAttack");
    }

    // Needs an army form on screen. Tests keep the result to compare it with a later board.
    protocol::AircraftSlotList board() const { return all<ArmyFormSet>().at(0)->getTeam(); }
    static AircraftBox& hangar() { return AircraftManager::get().aircraftBox; }
    static PlayerInstance& player() { return PlayerInstance::get(); }
    static std::string topWindow() { return WindowManager::getCurrentWindow()->getClassName(); }
};

TEST_F(ArmyJourney, PicksASquadBuysEnergyAndWinsACampaignBattle) {
    playAsVeteran();
    // With no energy, the first tap on the fight button has to offer a purchase instead of
    // starting the battle.
    given([](const devserver::Player& player) { player.profile().pvePoint = 0; });
    openFirstBattle();
    tapAndRest("formLoc1");
    tapAndRest("formLoc1");
    tap("aircraft7");
    tapAndRest("OK");
    const protocol::AircraftSlotList squad = board();
    EXPECT_EQ(squad[0], (protocol::AircraftSlot{7, 120}));

    tapAndRest("uiFightButton");
    screenshot("army/buy_energy");
    tapAndRest("uiConfirmButton");
    EXPECT_GT(player().getPlayerEnergy(), 0);
    // The purchase costs 5 of the 900 gems given at the start.
    EXPECT_EQ(player().getDiamond(), 895);
    // Buying does not start the battle: the army window is still up, so the fight button is tapped
    // a second time.
    EXPECT_EQ(topWindow(), "ArmyWindow");

    tapAndRest("uiFightButton");
    runUntil([&] { return all<FightLoading>().empty(); });
    // Leaving the fight window also ends the wait, so it does not hang on a result panel that
    // never comes.
    playUntilOver(*this, *this, [&] { return !all<FightResultPanel>().empty() || topWindow() != "fightWindow"; });
    runFor(1);
    tapAndRest("uiCloseButton");
    runFor(2);
    EXPECT_TRUE(BattlesInfoMgr::get().isBattleFinished(1));

    tapAndRest(all<BattleItem>().at(1));
    // The next battle's form must open with the squad picked for the first one.
    EXPECT_EQ(board(), squad);
}

TEST_F(ArmyJourney, SavesAFormationAndLoadsItAfterALogin) {
    playAsVeteran();
    openFirstBattle();
    tapAndRest("formLoc2");
    const protocol::AircraftSlotList saved = board();
    tapAndRest("btnInfo");
    tapAndRest("Overwrite");
    EXPECT_TRUE(shows("x120"));

    relogin();
    // The login must not bring the saved board back by itself, or the tap on Use would prove
    // nothing.
    EXPECT_NE(board(), saved);
    tapAndRest("Use");
    EXPECT_EQ(board(), saved);

    // Changes the board again, so that the default formation has something to replace.
    tapAndRest("Max Power");
    EXPECT_NE(board(), saved);
    tapAndRest("uiDefaultFormation");
    EXPECT_EQ(board(), saved);
}

TEST_F(ArmyJourney, RepairsAndSetsTheDefence) {
    playAsVeteran();
    tapAndRest("uiDefenceArmyBtn");
    tapAndRest("Repair");
    tapAndRest(find("damaged6")->child("moneyFixSingleButton"));
    EXPECT_EQ(hangar().getNum(6), 45);
    tapAndRest("moneyFixAllButton");
    // After the single repair, 3 of kind 1 and 300 of kind 20 are still damaged; this button
    // clears both.
    EXPECT_EQ(hangar().getRepairNum(), 0);

    tapAndRest("Squad");
    tapAndRest("Max Power");
    const protocol::AircraftSlotList defence = board();
    // Kind 20 now has 120 + 300 = 420 aircraft, and the slot is filled to the player's limit.
    EXPECT_EQ(defence[0], (protocol::AircraftSlot{20, player().getMaxAircraftCount()}));
    tapAndRest("closeButton");
    // After a new login the defence comes from the server, which shows that it was stored there.
    relogin();
    EXPECT_EQ(hangar().getDefend(), defence);

    // An edit that is still open when the game is quit.
    tapAndRest("uiDefenceArmyBtn");
    tapAndRest("Clear");
}

TEST_F(ArmyJourney, AttacksAResourcePointCollectsAndRecalls) {
    playAsVeteran();
    aimAtAResourcePoint();
    tapAndRest("uiFightButton");
    EXPECT_EQ(WindowManager::getLength(), 0);
    // The march takes all 120 of kind 20; the last line of the test expects the same 120 back.
    EXPECT_EQ(hangar().getNum(20), 0);

    tapAndRest("armyTask");
    EXPECT_TRUE(shows("Outbound"));
    tapAndRest("marchSpeedUp");
    tapAndRest("uiConfirmButton");
    runFor(2);
    EXPECT_LT(player().getDiamond(), 900);
    skip(600);
    EXPECT_TRUE(shows("Gathering"));
    runFor(2);
    screenshot("army/gathering");

    tapAndRest("marchRecall");
    EXPECT_TRUE(shows(Language::get("uc229")));
    tapAndRest("uiConfirmButton");
    EXPECT_TRUE(shows("Returning"));
    skip(3600);
    runFor(2);
    EXPECT_TRUE(shows("Marches: 0/"));
    EXPECT_FALSE(shows("Returning"));
    EXPECT_EQ(hangar().getNum(20), 120);
}

TEST_F(ArmyJourney, AnAttackFromAScoutReportEndsOnTheMap) {
    playAsVeteran();
    tapAndRest("uiSwitchBtn");
    visit(pointOfLevel(1).cell());
    tapAndRest("btnInvest");
    tapAndRest("uiConfirmButton");
    tapAndRest("reAttack");
    tapAndRest("uiPlayerOrNpc");
    tapAndRest("uiFightButton");
    EXPECT_EQ(WindowManager::getLength(), 0);

    // The march just sent is the first entry. Skipping its travel time brings it to its target, so
    // the list should then show it on the way back.
    const ArmyTaskQueueItem& march = ArmyTaskQueueManager::get().getTaskInfos().begin()->second;
    skip(static_cast<double>(march.movingCost));
    tapAndRest("armyTask");
    EXPECT_TRUE(shows("Returning"));
}

class ArmyPictures : public ArmyJourney, public testing::WithParamInterface<std::string> {};

TEST_P(ArmyPictures, ShowEveryScreen) {
    // The language is set before the game starts, so every screen is built in it.
    device.locale = GetParam();
    playAsVeteran(GetParam() == "zh_CN" ? kTallScreen : kShortScreen);
    const auto picture = [this](const char* name) {
        screenshot(fmt::format("army/{}/{}", GetParam(), name));
        EXPECT_LE(Engine::get().composeFrame().stats().drawCalls, 40) << name;
        expectReadsWell(name);
    };
    tapAndRest("uiDefenceArmyBtn");
    picture("defence");
    tapAndRest("formLoc1");
    picture("picker");
    tapText("ug102");
    tapText("ug303");
    picture("repair");
    tapAndRest("closeButton");

    aimAtAResourcePoint();
    picture("march");
    tapAndRest("btnInfo");
    tapText("uc954");
    rest();
    picture("formations");
    tapText("uc955");
    tapAndRest("uiFightButton");
    runFor(1);
    tapAndRest("armyTask");
    picture("marches");
    tapAndRest("marchInfo");
    picture("march_detail");
    // Two windows are stacked here: the march's details, then the list of marches.
    tapAndRest("closeButton");
    tapAndRest("closeButton");

    openFirstBattle();
    picture("campaign");
}

INSTANTIATE_TEST_SUITE_P(ArmyLanguages, ArmyPictures, testing::Values("en_GB", "zh_CN", "zh_TW"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace morvask::test
