/*
 * Plays one story per language: the sixth battle is lost with a single aircraft, won with a stock
 * of 3000 of another kind, replayed, and the star box it fills is claimed. The server's player is
 * seeded first, then the helpers lead from the chapter to the battle, the board and the result.
 * The steps build on each other, so the order of the body matters.
 */
#include "devserver/player/player.h"
#include "game/campaign/battles_info_mgr.h"
#include "rules/campaign/campaign_progress.h"
#include "screens/battle/fight_loading.h"
#include "screens/battle/fight_window.h"
#include "screens/battle/results/fail_cvs.h"
#include "screens/battle/results/victory_cvs.h"
#include "screens/campaign/battle_item.h"
#include "screens/campaign/campaign_item.h"
#include "screens/campaign/campaign_star_award_item.h"
#include "screens/common/squad/army_form_set.h"
#include "services/language.h"
#include "support/battles.h"
#include "support/city_test.h"
#include "support/world_screen_test.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

/// The campaign, by touch only, from the home page, in each language.
class CampaignJourney : public WorldScreenTest, public testing::WithParamInterface<std::string> {
protected:
    /// Five battles of the first chapter won with all their stars: one star short of the first box.
    void playWithHangar(std::map<int, int> idle) {
        // The locale has to be in place before the client starts.
        device.locale = GetParam();
        play(GetParam() == "zh_CN" ? kTallScreen : kShortScreen);
        given([idle = std::move(idle)](devserver::Player player) {
            CityTest::enrich(player);
            player.profile().level = 60;
            // Five battles at 3 stars make 15, so a win of the sixth with even 1 star reaches the
            // 16 of the first box.
            for (int sid = 1; sid <= 5; ++sid) campaign::setBattleFinished(player.record().battlesInfo, sid, 3);
            // Emptied first, so that the hangar holds just the aircraft the test names.
            player.city().aircraftBox = {};
            for (const auto& [sid, count] : idle) player.city().aircraftBox.idle.of(sid) = count;
        });
    }

    void openSixthBattle() {
        tapAndRest("uiChapterBtn");
        runFor(1);
        tapAndRest(all<CampaignItem>().at(0));
        // Counted from 0: the item at 5 is battle 6.
        tapAndRest(all<BattleItem>().at(5));
    }

    /// Puts the aircraft of a kind on the first position, in place of what stood there.
    void putOnBoard(int sid) {
        // An occupied position takes one tap more, to clear it before the next tap asks for an
        // aircraft.
        if (!all<ArmyFormSet>().at(0)->getTeam()[0].empty()) tapAndRest("formLoc1");
        tapAndRest("formLoc1");
        tap(fmt::format("aircraft{}", sid));
        tapAndRest(Language::get("ug101"));
    }

    /// Fights with the squad on the board, and skips to the result panel.
    void fightAndSkip() {
        tapAndRest("uiFightButton");
        runUntil([&] { return all<FightLoading>().empty(); });
        runFor(1);
        picture(fmt::format("battle_{}", ++battles_));
        tap("uiSkipFightButton");
        // Also ends when the fight window goes without a result, so that the test fails on its
        // missing panel rather than here.
        playUntilOver(*this, *this, [&] { return !all<FightResultPanel>().empty() || all<FightWindow>().empty(); });
        rest();
    }

    void picture(const std::string& name) {
        screenshot(fmt::format("journeys/campaign/{}/{}", GetParam(), name));
        expectReadsWell(name);
    }

    static std::string topWindow() {
        const auto top = WindowManager::getCurrentWindow();
        return top ? top->getClassName() : "";
    }

private:
    // Numbers the pictures, battle_1 for the loss and battle_2 for the win.
    int battles_ = 0;
};

TEST_P(CampaignJourney, LosesSkipsReplaysWinsAndClaimsAStarBox) {
    playWithHangar({{1, 1}});
    openSixthBattle();
    putOnBoard(1);
    fightAndSkip();
    ASSERT_EQ(all<FailCvs>().size(), 1);
    picture("lost");
    tapAndRest("uiCloseButton");
    EXPECT_FALSE(BattlesInfoMgr::get().isBattleFinished(6));
    EXPECT_EQ(topWindow(), "CampaignInfoWindow");
    // Not grey means not yet claimed, and no glow means not yet to be claimed.
    EXPECT_EQ(all<CampaignStarAwardItem>().at(0)->getIsGray(), false);
    EXPECT_TRUE(findAll("glow").empty());

    // The chapter window stays through the login.
    given([](const devserver::Player& player) { player.city().aircraftBox.idle.of(20) = 3000; });
    // The chapter is still open, so the battle is tapped directly instead of through
    // openSixthBattle.
    tapAndRest(all<BattleItem>().at(5));
    putOnBoard(20);
    fightAndSkip();
    ASSERT_EQ(all<VictoryCvs>().size(), 1);
    picture("won");
    // Kept to show that the replay leaves the stars as they were.
    const int stars = BattlesInfoMgr::get().getStar(6);
    EXPECT_GE(stars, 1);

    tapAndRest(Language::get("ug421"));
    runUntil([&] { return all<FightLoading>().empty(); });
    runFor(1);
    picture("replay");
    tap("uiSkipFightButton");
    playUntilOver(*this, *this, [&] { return !all<FightResultPanel>().empty() || all<FightWindow>().empty(); });
    rest();
    ASSERT_EQ(all<VictoryCvs>().size(), 1);
    tapAndRest("uiCloseButton");
    EXPECT_EQ(topWindow(), "CampaignInfoWindow");
    EXPECT_EQ(BattlesInfoMgr::get().getStar(6), stars);
    EXPECT_EQ(findAll("glow").size(), 1);
    picture("chapter_after_wins");

    tapAndRest(all<CampaignStarAwardItem>().at(0));
    picture("claimed");
    EXPECT_TRUE(all<CampaignStarAwardItem>().at(0)->getIsGray());
    // Chapter 1, and its first box, counted from 0.
    EXPECT_TRUE(BattlesInfoMgr::get().getStarAwardIsGet(1, 0));
    EXPECT_TRUE(findAll("glow").empty());
}

INSTANTIATE_TEST_SUITE_P(CampaignLanguages, CampaignJourney, testing::Values("en_GB", "zh_CN", "zh_TW"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace morvask::test
