/*
 * Plays the opening steps of the beginners' guide as a player would, and reads the saved step
 * number back after each stage. Every test enters at a chosen step through playFromStep, then
 * closes tips and taps pointed controls in the order the guide offers them, with runUntil waiting
 * for the screen that follows. Besides the straight path, the tests cover refused fight requests,
 * lost connections, remembered squads and skipping. The saved step is the main evidence, since it
 * decides where a player resumes.
 */
#include "game/campaign/battles_info_mgr.h"
#include "game/player/player_instance.h"
#include "guide_journey.h"
#include "protocol/campaign/campaign_messages.h"
#include "rules/campaign/campaign_progress.h"
#include "screens/battle/fight_window.h"
#include "screens/common/guide/army_guide.h"
#include "screens/common/guide/campaign_guide.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/home_page_link.h"
#include "screens/common/squad/team_set_view.h"
#include "support/battles.h"

namespace morvask::test {
namespace {

using namespace guide;

// The helpers read the client's state afresh at each call, so the lambdas handed to runUntil see
// every change as the frames go by.
class GuideOpening : public GuideJourney {
protected:
    HomeView view() const { return HomePageLink::get().getSwitchView(); }
    bool isFighting() const { return !all<FightWindow>().empty(); }
    // With no window open this gives an empty string, so a comparison with a class name simply
    // fails and nothing is read through a null window.
    std::string topWindow() const {
        const auto window = WindowManager::getCurrentWindow();
        return window ? window->getClassName() : "";
    }
};

TEST_F(GuideOpening, ShowsTheWorldMapAndSavesOnArrivalThenPlaysTheFirstBattle) {
    playFromStep(1);
    ASSERT_TRUE(isRunning());
    runUntil([this] { return !findAll("guideTipBox").empty(); });
    runFor(0.5);
    screenshot("guide/tip_world");
    closeTip("ug_guide_2_world");
    runFor(1);
    screenshot("guide/pointer_switch");
    // Both taps go to screen positions while the pointer stands on the switch button. No window
    // opening and the step staying at 1 show that neither got through.
    tap(find("uiChapterBtn")->getWorldBox().centre());
    tap(find("uiRoleBtn")->getWorldBox().centre());
    runFor(1);
    EXPECT_EQ(WindowManager::getLength(), 0) << "beside the opening, the bar's buttons take no tap";
    EXPECT_EQ(savedStep(), 1);

    tapPointed(TGR_HOMEPAGE_SWITCH_BUTTON);
    runUntil("the world map", [this] { return view() == HomeView::World; });
    // The step goes from 1 to 2 on arrival at the world map, before the next tip is closed, so a
    // player who drops out here does not repeat the switch.
    EXPECT_EQ(savedStep(), 2);
    closeTip("ug_guide_2_base");
    // The same trigger serves the way back: the one button switches from the base to the world and
    // from the world to the base.
    tapPointed(TGR_HOMEPAGE_SWITCH_BUTTON);
    runUntil("the base", [this] { return view() == HomeView::Base; });

    // No tap leads here: the return to the base is enough to start the battle.
    runUntil("the first battle", [this] { return isFighting(); });
    closeTip("ug1200");
    // The battle counts as over once the text ug1201 shows. Its window is still open then, so the
    // step is still 2; it becomes 3 only after that tip is closed and the window has gone.
    playUntilOver(*this, *this, [this] { return shows(Language::get("ug1201")); });
    EXPECT_EQ(savedStep(), 2) << "saved once the battle is left";
    closeTip("ug1201");
    runUntil("the battle's window to close", [this] { return !isFighting(); });
    EXPECT_EQ(savedStep(), 3);
}

TEST_F(GuideOpening, ALostConnectionAfterTheWorldMapResumesAtTheFirstBattle) {
    playFromStep(1);
    closeTip("ug_guide_2_world");
    tapPointed(TGR_HOMEPAGE_SWITCH_BUTTON);
    runUntil("the world map", [this] { return view() == HomeView::World; });
    // The connection goes while the world map is on show, yet the new login lands on the base. The
    // guide then goes straight to the battle without asking for the switch again.
    loseConnectionAndLogInAgain();
    ASSERT_TRUE(isRunning());
    EXPECT_EQ(view(), HomeView::Base);
    runUntil("the first battle", [this] { return isFighting(); });
    closeTip("ug1200");
}

TEST_F(GuideOpening, TheFirstChapterOpensPastTheListAndItsBattleIsSetUpAndFought) {
    playFromStep(3);
    closeTip("ug1202");
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    runUntil("the chapter", [this] { return topWindow() == "CampaignInfoWindow"; });
    EXPECT_EQ(WindowManager::getLength(), 1) << "never the list of chapters";

    runFor(1);
    screenshot("guide/pointer_tile");
    tapPointed(TGR_CHAPTER_1_BATTLE_1);
    runFor(1);
    screenshot("guide/pointer_attack");
    // Choosing the tile and opening the set-up save nothing: the step stays 3 until the fight
    // button's tap brings the battle.
    EXPECT_EQ(savedStep(), 3);
    tapPointed(TGR_ARMY_SET_FIGHT_BUTTON);
    runUntil("the battle", [this] { return isFighting(); });
    EXPECT_EQ(savedStep(), 4) << "saved as the battle's record comes, before it is played";
    playUntilOver(*this, *this, [this] { return !findAll("uiCloseButton").empty(); });
    runFor(2);
    tap("uiCloseButton");
    runUntil("the battle's window to close", [this] { return !isFighting(); });
    EXPECT_TRUE(BattlesInfoMgr::get().isBattleFinished(1)) << "the starting squad wins, which opens the second battle";
}

TEST_F(GuideOpening, AFailedFightRequestPointsAtTheFightButtonAgain) {
    playFromStep(3);
    closeTip("ug1202");
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    tapPointed(TGR_CHAPTER_1_BATTLE_1);
    // The refusal is laid ready before the tap, because the tap is what sends the request. It
    // answers one request only, so the second tap below gets its battle.
    server.next<protocol::GetChapterFightData>({.refusal = ReturnCode::LACK_OF_ENERGY});
    tapPointed(TGR_ARMY_SET_FIGHT_BUTTON);
    // An absence cannot be waited for with runUntil, so three seconds are given in which a wrongly
    // started battle would show.
    runFor(3);
    EXPECT_FALSE(isFighting());
    EXPECT_EQ(savedStep(), 3);
    tapPointed(TGR_ARMY_SET_FIGHT_BUTTON);
    runUntil("the battle", [this] { return isFighting(); });
    EXPECT_EQ(savedStep(), 4);
    // One refused request and one accepted make 2.
    EXPECT_EQ(server.count<protocol::GetChapterFightData>(), 2);
}

TEST_F(GuideOpening, WithASquadRememberedTheFirstBattleStartsFromItsTile) {
    playFromStep(3);
    closeTip("ug1202");
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    // The squad has to be remembered before the tile is tapped, as that tap decides between
    // fighting at once and opening the set-up.
    BattlesInfoMgr::get().setTeam(PlayerInstance::get().getMaxFightTeam());
    tapPointed(TGR_CHAPTER_1_BATTLE_1);
    runUntil("the battle", [this] { return isFighting(); });
    EXPECT_EQ(savedStep(), 4);
    // All full-screen windows are searched, not just the top one, since a set-up window lying
    // beneath the battle would escape topWindow.
    EXPECT_TRUE(std::ranges::none_of(all<AbstractFullScreenWindow>(), [](const auto& window) {
        return window->getClassName() == "ArmyWindow";
    })) << "no squad set-up";
}

// A remembered squad that the player no longer holds (aircraft lost in a battle whose answer did not come) is refused
// at every tap on the tile, which fought with it again: the tile was pointed at round and round. After a refusal the
// squad is set up anew.
TEST_F(GuideOpening, ARememberedSquadThatIsRefusedIsSetUpAnewAtTheNextTap) {
    playFromStep(3);
    closeTip("ug1202");
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    // This is a copy, so the change of count below touches the remembered squad alone and not what
    // the player holds.
    protocol::AircraftSlotList gone = PlayerInstance::get().getMaxFightTeam();
    // An occupied slot is needed, for only there does a raised count overstate aircraft the player
    // has: a slot of 20 would ask for 120.
    const auto held = std::ranges::find_if(gone, [](const protocol::AircraftSlot& slot) { return !slot.empty(); });
    ASSERT_NE(held, gone.end());
    held->count += 100;
    BattlesInfoMgr::get().setTeam(gone);
    tapPointed(TGR_CHAPTER_1_BATTLE_1);
    runFor(3);
    EXPECT_FALSE(isFighting());
    EXPECT_EQ(savedStep(), 3);
    // The same tile now opens the set-up, so the fight button has to be tapped as well. The 2
    // requests counted at the end are the refused one from the tile and this one.
    tapPointed(TGR_CHAPTER_1_BATTLE_1);
    tapPointed(TGR_ARMY_SET_FIGHT_BUTTON);
    runUntil("the battle", [this] { return isFighting(); });
    EXPECT_EQ(savedStep(), 4);
    EXPECT_EQ(server.count<protocol::GetChapterFightData>(), 2);
}

TEST_F(GuideOpening, AnEmptySquadIsFilledAtTheMaximumPowerButtonBeforeTheFight) {
    playFromStep(3);
    closeTip("ug1202");
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    // A squad remembered empty: the tile opens the set-up view with nothing on the board.
    BattlesInfoMgr::get().setTeam(protocol::AircraftSlotList{});
    tapPointed(TGR_CHAPTER_1_BATTLE_1);
    // The control is looked up at each call, so the wait and the later checks use whatever is
    // pointed at by then.
    const auto maxPower = [this] { return pointed(TGR_ARMY_SET_MAX_FIGHT_BUTTON); };
    awaitPointer(maxPower, "the maximum power button");
    EXPECT_EQ(topWindow(), "ArmyWindow");
    const auto board = all<TeamSetView>();
    ASSERT_EQ(board.size(), 1);
    EXPECT_TRUE(board.front()->getTeam().isEmpty());
    runFor(1);
    screenshot("guide/pointer_max_power");
    EXPECT_TRUE(shows(Language::get("ugG_tip_3")));
    expectFingerOn(maxPower(), "the maximum power button");
    expectVeilHolds(maxPower(), "the maximum power button");

    tap(pointed(TGR_ARMY_SET_FIGHT_BUTTON)->getWorldBox().centre());
    runFor(1);
    EXPECT_EQ(server.count<protocol::GetChapterFightData>(), 0) << "beside the opening, the fight button takes no tap";

    tapPointed(TGR_ARMY_SET_MAX_FIGHT_BUTTON);
    EXPECT_FALSE(board.front()->getTeam().isEmpty()) << "the strongest squad stands on the board";
    tapPointed(TGR_ARMY_SET_FIGHT_BUTTON);
    runUntil("the battle", [this] { return isFighting(); });
    EXPECT_EQ(server.count<protocol::GetChapterFightData>(), 1);
    EXPECT_EQ(savedStep(), 4);
    std::vector<int> saves;
    // Comparing the whole list checks number and value together: a repeated save would give {4, 4}
    // and fail, where savedStep alone would still read 4.
    for (const auto& save : server.heard<protocol::SetGuideStepIndex>()) saves.push_back(save.position);
    EXPECT_EQ(saves, std::vector<int>{4}) << "the step's save reached the server once";
}

TEST_F(GuideOpening, TheSecondChapterBattleResumesInItsChapterAfterALostConnection) {
    playFromStep(6);
    closeTip("ug1202");
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    runUntil("the chapter", [this] { return topWindow() == "CampaignInfoWindow"; });
    // The server's record is changed before the relogin, so the new login brings the client a
    // finished first battle, which opens the second.
    change([](devserver::Player& player) { campaign::setBattleFinished(player.record().battlesInfo, 1, 3); });
    loseConnectionAndLogInAgain();
    closeTip("ug1202");
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    tapPointed(TGR_CHAPTER_1_BATTLE_2);
    tapPointed(TGR_ARMY_SET_FIGHT_BUTTON);
    runUntil("the battle", [this] { return isFighting(); });
    EXPECT_EQ(savedStep(), 7);
}

TEST_F(GuideOpening, SkippingOnTheWorldMapBringsTheBaseBackAndLeadsToTheName) {
    playFromStep(1);
    closeTip("ug_guide_2_world");
    tapPointed(TGR_HOMEPAGE_SWITCH_BUTTON);
    runUntil("the world map", [this] { return view() == HomeView::World; });
    closeTip("ug_guide_2_base");
    runUntil("the pointer's tip", [] { return BGMgr::get().getHollowMask()->floatTip() != nullptr; });
    runFor(0.5);
    // On a pointer the skip button is a child of the floating tip, hence the wait for floatTip
    // before it is reached.
    tap(BGMgr::get().getHollowMask()->floatTip()->child("guideSkip"));
    runFor(0.5);
    tap("uiConfirmButton");
    runFor(1);
    EXPECT_EQ(view(), HomeView::Base);
    EXPECT_TRUE(find<Widget>("uiSwitchBtn")->isEnabled());
    // Skipping jumps from step 2 to 14, the step that asks for the name, rather than ending the
    // guide.
    EXPECT_EQ(savedStep(), 14);
    EXPECT_TRUE(shows(Language::get("ug1217")));
}

TEST_F(GuideOpening, SkippingBeforeTheFirstBattleEndsItAtOnceAndLeadsToTheName) {
    playFromStep(2);
    runUntil("the first battle", [this] { return isFighting(); });
    runUntil([this] { return !findAll("guideTipBox").empty(); });
    runFor(0.5);
    tap("guideSkip");
    runFor(0.5);
    tap("uiConfirmButton");
    runFor(2);
    EXPECT_FALSE(isFighting());
    EXPECT_EQ(savedStep(), 14);
    EXPECT_TRUE(shows(Language::get("ug1217")));
    // ug1201 is the tip shown when this battle is played out, so its absence shows the battle was
    // cut short.
    EXPECT_FALSE(shows(Language::get("ug1201")));
}

TEST_F(GuideOpening, SkippingInTheChapterClosesItAndFreesTheCampaignButton) {
    playFromStep(3);
    closeTip("ug1202");
    tapPointed(TGR_HOMEPAGE_CHATPER_BUTTON);
    runUntil("the pointer's tip", [this] {
        const auto mask = BGMgr::get().getHollowMask();
        // The tile must be the control followed: a tip alone could still be the one from the
        // chapter button on the home page.
        return mask && mask->followed() == pointed(TGR_CHAPTER_1_BATTLE_1) && mask->floatTip() != nullptr;
    });
    runFor(0.5);
    tap(BGMgr::get().getHollowMask()->floatTip()->child("guideSkip"));
    runFor(0.5);
    tap("uiConfirmButton");
    runFor(1);
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_EQ(savedStep(), 14);
}

}  // namespace
}  // namespace morvask::test
