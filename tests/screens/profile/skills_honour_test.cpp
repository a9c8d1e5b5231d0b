/*
 * Checks the skills tab, the honour shop, the rank pages and the lines of the profile that follow
 * the honour manager. Tests first shape the player on the dev server, then open the window, tap,
 * and read the result from the client's singletons, the texts on screen and the count of messages
 * sent. Routes to the bag and the rank boards end in the fixture, which notes the tab asked for
 * and opens nothing. Prices and balances are often set to match exactly, so a wrong charge shows
 * up at once.
 */
#include "game/honour/honor_manager.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "profile_screen_test.h"
#include "protocol/honour/honour_messages.h"
#include "protocol/player/profile_messages.h"
#include "protocol/rank/rank_messages.h"
#include "protocol/states/settings_messages.h"
#include "rules/game_cfg.h"
#include "rules/honour/honour_tables.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/profile/honor/honor_shop_window.h"
#include "screens/profile/honor/military_rank_window.h"
#include "screens/profile/player_info/player_info_skill.h"
#include "screens/profile/player_info/player_info_window.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "ui/buttons/button.h"

namespace morvask::test {
namespace {

// Handed to runFor() after the skills tab opens. The tests look for rows by name, so all of them
// must be there first.
constexpr double kAllSkillRows = 1.3;
// The skill behind the nodes "skillAdd1" and "skillInfo1"; the latter is written out in a test and
// has to change along with this id.
constexpr int kHit = 1;

// Takes over the bag and rank routes before any window opens. A tap that leads there adds a tab to
// a list, and comparing the whole list shows both the right tab and that the route was opened only
// once.
class SkillsAndHonour : public PopupTest {
protected:
    SkillsAndHonour() {
        routeTable.bind<routes::Bag>([this](const routes::Bag& bag) { bagTabs.push_back(bag.tab); });
        routeTable.bind<routes::Rank>([this](const routes::Rank& rank) { rankTabs.push_back(rank.tab); });
    }

    void openSkills() {
        openWindow<PlayerInfoWindow>(routes::PlayerInfo::kSkillsTab);
        runFor(kAllSkillRows);
    }
    void openProfile() {
        openWindow<PlayerInfoWindow>(routes::PlayerInfo::kProfileTab);
        rest();
    }
    // This and the two getters below read the client's copy, so they also check that a reply or
    // push has arrived.
    int skill(int id) const { return PlayerInstance::get().getPlayerSkillLevelByID(id); }
    int chips() const { return PlayerInstance::get().getSkillPoint(); }
    std::int64_t diamonds() const { return PlayerInstance::get().getDiamond(); }
    std::string add(int id) const { return "skillAdd" + std::to_string(id); }

    std::vector<int> bagTabs;
    std::vector<int> rankTabs;
};

TEST_F(SkillsAndHonour, ChipsRaiseASkillAndDiamondsPayForTheMissingOnes) {
    const int chipPrice = Prop_temp.at(propSid::kSkillChip).price;
    given([&](devserver::Player& player) {
        player.profile().level = 10;
        // Just enough for the two chips that level 2 takes. With the one chip in hand, the first
        // raise is free and the second leaves no diamonds.
        player.profile().gems = 2 * chipPrice;
        setProps(player, propSid::kSkillChip, 1);
    });
    openSkills();
    EXPECT_TRUE(shows("Skill Chips: 1"));
    choose(add(kHit));
    EXPECT_EQ(skill(kHit), 1);
    EXPECT_TRUE(shows(PlayerInstance::getPlayerSkillNameByID(kHit) + " Lv.1 reached!"));
    EXPECT_EQ(chips(), 0);
    EXPECT_TRUE(shows("Skill Chips: 0"));

    // Level 1 to 2 takes two chips: both are bought.
    choose(add(kHit));
    ASSERT_EQ(all<DiamondPopInfo>().size(), 1U);
    EXPECT_TRUE(shows(std::to_string(2 * chipPrice)));
    choose("uiConfirmButton");
    EXPECT_EQ(skill(kHit), 2);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(server.count<protocol::SetPayTip>(), 0) << "the box was left unticked";

    // The third raise finds neither chips nor diamonds. The count stays at the two earlier raises,
    // so the shortage is noticed before anything is sent.
    choose(add(kHit));
    EXPECT_EQ(server.count<protocol::SkillLevelUp>(), 2) << "short of diamonds, the store is offered";
}

TEST_F(SkillsAndHonour, ASkillAtTheCommanderLevelTakesNoTap) {
    given([](devserver::Player& player) {
        player.profile().level = 1;
        player.city().skills.levels[kHit] = 1;
        // Plenty of chips, so that only the commander level can be what disables the button.
        setProps(player, propSid::kSkillChip, 50);
    });
    openSkills();
    EXPECT_FALSE(find<Button>(add(kHit))->isEnabled());
    // Skill 2 is still at level 0, below the commander's level 1, and so can be raised.
    EXPECT_TRUE(find<Button>(add(2))->isEnabled());
    tap(add(kHit));
    rest();
    EXPECT_EQ(server.count<protocol::SkillLevelUp>(), 0);
    choose("skillInfo1");
    EXPECT_TRUE(shows("Commander level needed: 2"));
}

TEST_F(SkillsAndHonour, TheResetAsksEveryTimeAndGivesTheChipsBack) {
    given([](devserver::Player& player) {
        player.profile().level = 10;
        // Exactly the price of one reset, which is why the diamonds are at 0 afterwards.
        player.profile().gems = GameCfg::GET_RESERT_GEMS;
        setProps(player, propSid::kSkillChip, 0);
    });
    openSkills();
    // No skill has been raised yet, so the tap ends in a notice and no request.
    choose("btnReset");
    EXPECT_TRUE(shows(Language::get("fy1004")));
    EXPECT_EQ(server.count<protocol::SkillReset>(), 0);

    // Levels 1, 2 and 3 took one, two and three chips, so the reset has to return 6.
    given([](devserver::Player& player) { player.city().skills.levels[kHit] = 3; });
    openSkills();
    choose("btnReset");
    choose("uiConfirmButton");
    EXPECT_EQ(server.count<protocol::SkillReset>(), 1);
    EXPECT_EQ(skill(kHit), 0);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(chips(), 6) << "by push";

    choose("btnBuy");
    EXPECT_EQ(bagTabs, std::vector{routes::Bag::kShopTab});
}

TEST_F(SkillsAndHonour, TheShopSellsForMedalsAndLocksByTheSeniorLevel) {
    given([](devserver::Player& player) {
        player.city().seniorDLevel = 0;
        // Enough for a single command book, so that one purchase brings the player to zero.
        setProps(player, propSid::kMedal, 10);
    });
    openProfile();
    choose("honourShop");
    runFor(2);
    EXPECT_TRUE(shows("Honor Medals: 10"));
    screenshot("profile/honour_shop");
    // The items come first; command books cost 10 medals.
    choose("exchange6");
    EXPECT_EQ(server.count<protocol::ExchangeHonorGoods>(), 1);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kMedal), 0);
    EXPECT_TRUE(shows("Honor Medals: 0"));
    // Grey is not the same as disabled here: the button still takes the tap, explains what is
    // missing and sends nothing.
    EXPECT_TRUE(find<Button>("exchange6")->getIsGray());
    choose("exchange6");
    EXPECT_TRUE(shows(Language::get("uc1006")));
    EXPECT_EQ(server.count<protocol::ExchangeHonorGoods>(), 1);

    choose("honourTab2");
    runFor(1);
    // The lock is a sibling of the exchange button, so it is looked for under their common parent.
    EXPECT_TRUE(find("exchange2")->getParent()->findChild("goodsLock")) << "needs senior command level 3";
    EXPECT_FALSE(find("exchange1")->getParent()->findChild("goodsLock"));
    screenshot("profile/honour_shop_accessories");
}

TEST_F(SkillsAndHonour, TheBoardsOpenOnHonourAfterThePowerBoardIsFetched) {
    openProfile();
    choose("honourBoards");
    // The ranking is requested once on the way, and the boards still open on the honour tab.
    EXPECT_EQ(server.count<protocol::SendRank>(), 1);
    EXPECT_EQ(rankTabs, std::vector{routes::Rank::kHonourTab});
}

TEST_F(SkillsAndHonour, TheRanksTurnBetweenTheRulesAndTheTable) {
    for (const LanguageRow& language : openLanguages()) {
        LanguageUtils::get().init(language);
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        for (const PixelSize screen : {kShortScreen, kTallScreen}) {
            startStage(screen);
            const std::string suffix = LanguageUtils::get().getCode() + (screen == kTallScreen ? "_tall" : "");
            const auto window = openWindow<MilitaryRankWindow>();
            // There are two pages, and an arrow appears only where there is a page to turn to:
            // right on the first, left on the second.
            EXPECT_EQ(window->pageIndex(), 0);
            EXPECT_TRUE(find("rankArrowRight"));
            EXPECT_TRUE(findAll("rankArrowLeft").empty());
            screenshot("profile/ranks_rules_" + suffix);
            choose("rankArrowRight");
            runFor(1);
            EXPECT_EQ(window->pageIndex(), 1);
            EXPECT_TRUE(find("rankArrowLeft"));
            EXPECT_TRUE(findAll("rankArrowRight").empty());
            expectReadsWell("ranks " + suffix);
            screenshot("profile/ranks_table_" + suffix);
            // A new stage clears away the window of the step before, so each picture shows one
            // screen alone.
            startStage(screen);
            openProfile();
            screenshot("profile/honour_" + suffix);
            choose("honourShop");
            runFor(2);
            expectReadsWell("honour shop " + suffix);
            screenshot("profile/honour_shop_" + suffix);
            startStage(screen);
            openSkills();
            expectReadsWell("skills " + suffix);
            screenshot("profile/skills_" + suffix);
        }
    }
    // The loop ends on whichever language is last. The texts checked below are English, so that
    // language is loaded again, with both sets of files.
    for (const LanguageRow& language : openLanguages()) {
        if (language.code == "en") LanguageUtils::get().init(language);
    }
    LanguageUtils::get().loadFirstFiles();
    LanguageUtils::get().loadSecondFiles();
    startStage();
    openWindow<MilitaryRankWindow>();
    choose("rankArrowRight");
    runFor(1);
    // The y axis points up, so the greater value stands higher on the page.
    EXPECT_GT(find("rank14")->getWorldBox().y, find("rank13")->getWorldBox().y) << "the highest rank first";
    EXPECT_THAT(textOf("rank12"), testing::HasSubstr("10"));
    EXPECT_THAT(textOf("rank11"), testing::HasSubstr("Any"));
}

TEST_F(SkillsAndHonour, TheRankLineMovesBesideItsBadge) {
    openProfile();
    EXPECT_TRUE(findAll("rankBadge").empty());
    // Set on the manager while the window is open: the badge and the line must follow without it
    // being opened again.
    HonorManager::get().setMilitaryRank(1);
    EXPECT_TRUE(find("rankBadge"));
    EXPECT_TRUE(shows("Rank: " + Language::get(MilitaryRank_temp.at(1).name)));
    HonorManager::get().setMilitaryRank(15);
    EXPECT_TRUE(findAll("rankBadge").empty()) << "a rank without a row is none";
    EXPECT_TRUE(shows("Rank: No Rank"));
}

TEST_F(SkillsAndHonour, ASeniorLevelPastTheTableShowsTheExtraThatTheSquadsCount) {
    openProfile();
    // Five levels past the last row. The extra stays at the last row's value, and the label must
    // show the same figure that the manager returns.
    HonorManager::get().setSeniorDLevel(topSeniorDLevel() + 5);
    EXPECT_TRUE(shows(fmt::format("Extra aircraft per position: +{}", HonorManager::get().getAddSoliders())));
    EXPECT_EQ(HonorManager::get().getAddSoliders(), SeniorDLevel_temp.at(topSeniorDLevel()).addSoldiers);
}

}  // namespace
}  // namespace morvask::test
