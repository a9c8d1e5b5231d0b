#include <gmock/gmock.h>

#include "game/aircraft/aircraft_manager.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/world/army_task_queue_manager.h"
#include "home_journey.h"
#include "screens/army/squad/army_form_set.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/results/fight_result_panel.h"
#include "screens/campaign/battle_item.h"
#include "screens/campaign/campaign_item.h"
#include "screens/common/world_routes.h"
#include "support/world_test.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

class ArmyJourney : public HomeJourney {
protected:
    /// A veteran with one aircraft kind of each tier and class, some of them damaged.
    void playAsVeteran(PixelSize screen = kShortScreen) {
        play(screen);
        given([](devserver::Player& player) {
            player.profile().level = 60;
            player.profile().gems = 900;
            player.city().money = 9e6;
            player.city().aircraftBox = {};
            for (const int sid : {1, 2, 7, 8, 10, 11, 13, 16, 17, 18, 19, 20}) {
                player.city().aircraftBox.idle.of(sid) = 120;
            }
            player.city().aircraftBox.repair.numBySid = {{1, 3}, {6, 45}, {20, 300}};
        });
    }

    /// Taps, and waits for the replies, windows and pop-ups that follow.
    void choose(const Target& control) {
        tap(control);
        runFor(1);
    }
    void chooseText(const char* key) { choose(Language::get(key)); }

    void openFirstBattle() {
        choose("uiChapterBtn");
        runFor(1);
        choose(all<CampaignItem>().at(0));
        choose(all<BattleItem>().at(0));
    }

    void aimAtAResourcePoint() {
        open(routes::ArmyForMarch{nearestPoint(*this, 1)});
        runFor(1);
    }

    protocol::AircraftSlotList board() const { return all<ArmyFormSet>().at(0)->getTeam(); }
    static AircraftBox& hangar() { return AircraftManager::get().aircraftBox; }
    static PlayerInstance& player() { return PlayerInstance::get(); }
    static std::string topWindow() { return WindowManager::getCurrentWindow()->getClassName(); }
};

TEST_F(ArmyJourney, PicksASquadBuysEnergyAndWinsACampaignBattle) {
    playAsVeteran();
    given([](devserver::Player& player) { player.profile().pvePoint = 0; });
    openFirstBattle();
    choose("formLoc1");
    choose("formLoc1");
    tap("aircraft7");
    choose("OK");
    const protocol::AircraftSlotList squad = board();
    EXPECT_EQ(squad[0], (protocol::AircraftSlot{7, 120}));

    choose("uiFightButton");
    screenshot("army/buy_energy");
    choose("uiConfirmButton");
    EXPECT_GT(player().getPlayerEnergy(), 0);
    EXPECT_EQ(player().getDiamond(), 895);
    EXPECT_EQ(topWindow(), "ArmyWindow");

    choose("uiFightButton");
    runUntil([&] { return all<FightLoading>().empty(); });
    while (all<FightResultPanel>().empty() && topWindow() == "fightWindow") runFor(0.5);
    runFor(1);
    choose("uiCloseButton");
    runFor(2);
    EXPECT_TRUE(BattlesInfoMgr::get().isBattleFinished(1));

    choose(all<BattleItem>().at(1));
    EXPECT_EQ(board(), squad);
}

TEST_F(ArmyJourney, SavesAFormationAndLoadsItAfterALogin) {
    playAsVeteran();
    openFirstBattle();
    choose("formLoc2");
    const protocol::AircraftSlotList saved = board();
    choose("btnInfo");
    choose("Overwrite");
    EXPECT_TRUE(shows("x120"));

    relogin();
    EXPECT_NE(board(), saved);
    choose("Use");
    EXPECT_EQ(board(), saved);

    choose("Max Power");
    EXPECT_NE(board(), saved);
    choose("uiDefaultFormation");
    EXPECT_EQ(board(), saved);
}

TEST_F(ArmyJourney, RepairsAndSetsTheDefence) {
    playAsVeteran();
    choose("uiDefenceArmyBtn");
    choose("Repair");
    choose(find("damaged6")->child("moneyFixSingleButton"));
    EXPECT_EQ(hangar().getNum(6), 45);
    choose("moneyFixAllButton");
    EXPECT_EQ(hangar().getRepairNum(), 0);

    choose("Squad");
    choose("Max Power");
    const protocol::AircraftSlotList defence = board();
    EXPECT_EQ(defence.countOf(20), 420);
    choose("closeButton");
    relogin();
    EXPECT_EQ(hangar().getDefend(), defence);

    // An edit that is still open when the game is quit.
    choose("uiDefenceArmyBtn");
    choose("Clear");
}

TEST_F(ArmyJourney, AttacksAResourcePointCollectsAndRecalls) {
    playAsVeteran();
    aimAtAResourcePoint();
    choose("uiFightButton");
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_EQ(hangar().getNum(20), 0);

    choose("armyTask");
    EXPECT_TRUE(shows("Outbound"));
    choose("marchSpeedUp");
    choose("uiConfirmButton");
    runFor(2);
    EXPECT_LT(player().getDiamond(), 900);
    skip(600);
    EXPECT_TRUE(shows("Gathering"));
    runFor(2);
    screenshot("army/gathering");

    choose("marchRecall");
    EXPECT_TRUE(shows(Language::get("uc229")));
    choose("uiConfirmButton");
    EXPECT_TRUE(shows("Returning"));
    skip(3600);
    runFor(2);
    EXPECT_TRUE(shows("Marches: 0/"));
    EXPECT_FALSE(shows("Returning"));
    EXPECT_EQ(hangar().getNum(20), 120);
}

class ArmyPictures : public ArmyJourney, public testing::WithParamInterface<std::string> {};

TEST_P(ArmyPictures, ShowEveryScreen) {
    device.locale = GetParam();
    playAsVeteran(GetParam() == "zh_CN" ? kTallScreen : kShortScreen);
    const auto picture = [this](const char* name) { screenshot(fmt::format("army/{}/{}", GetParam(), name)); };
    choose("uiDefenceArmyBtn");
    picture("defence");
    choose("formLoc1");
    picture("picker");
    chooseText("ug102");
    chooseText("ug303");
    picture("repair");
    choose("closeButton");

    aimAtAResourcePoint();
    picture("march");
    choose("btnInfo");
    chooseText("uc954");
    runFor(1);
    picture("formations");
    chooseText("uc955");
    choose("uiFightButton");
    runFor(1);
    choose("armyTask");
    picture("marches");
    choose("marchInfo");
    picture("march_detail");
    choose("closeButton");
    choose("closeButton");

    openFirstBattle();
    picture("campaign");
}

INSTANTIATE_TEST_SUITE_P(ArmyLanguages, ArmyPictures, testing::Values("en_GB", "zh_CN", "zh_TW"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace morvask::test
