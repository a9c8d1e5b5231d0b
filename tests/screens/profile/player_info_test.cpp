/*
 * Checks the player info window tab by tab: which page is made at opening, which waits for its
 * first showing, and when the skills tab carries its mark. State is set on the test server or
 * directly in PropsInfoMgr, and the results are read from named nodes on the stage. The friends'
 * page comes from a callback registered in player_info_pages, which lasts from one stage to the
 * next. A last pass opens the profile and its popups in each open language on a short and a tall
 * screen.
 */
#include <algorithm>

#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "profile_screen_test.h"
#include "rules/game_cfg.h"
#include "screens/common/player_info_pages.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/profile/player_info/player_info_skill.h"
#include "screens/profile/player_info/player_info_window.h"
#include "screens/profile/player_info/promote_command_window.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "ui/buttons/button.h"
#include "ui/tabs/switch_button_container.h"

namespace morvask::test {
namespace {

using protocol::StateKey;

class PlayerInfoScreens : public PopupTest {
protected:
    // Both routes lead to recorders instead of windows, so following one leaves the player info
    // window as the screen under test.
    PlayerInfoScreens() {
        routeTable.bind<routes::Vip>([this] { ++vipVisits; });
        routeTable.bind<routes::Bag>([this](const routes::Bag& bag) { bagTabs.push_back(bag.tab); });
    }

    Handle<PlayerInfoWindow> openInfo(int tab = routes::PlayerInfo::kProfileTab) {
        const auto window = openWindow<PlayerInfoWindow>(tab);
        rest();
        return window;
    }
    void givenCommander(int level, int command, std::int64_t gems, int books) {
        given([&](devserver::Player& player) {
            player.profile().level = level;
            player.profile().dominanceLevel = command;
            player.profile().gems = gems;
            setProps(player, propSid::kCommandBook, books);
        });
    }
    std::int64_t diamonds() const { return PlayerInstance::get().getDiamond(); }

    int vipVisits = 0;
    std::vector<int> bagTabs;
};

TEST_F(PlayerInfoScreens, OpensOnTheProfileWithTheLevelUpButtonAlreadyMade) {
    const auto window = openInfo();
    EXPECT_EQ(window->getClassName(), "PlayerInfoWindow");
    EXPECT_TRUE(find("playerInfoIntroduce"));
    EXPECT_TRUE(find("dominanceAdd"));
    // The skills page must be absent here for the find after the tab tap to prove that the tap
    // made it.
    EXPECT_TRUE(findAll("playerInfoSkill").empty()) << "made when first shown";
    EXPECT_TRUE(shows(PlayerInstance::get().getPlayerName()));
    EXPECT_TRUE(shows("Rank: No Rank"));
    expectReadsWell("profile");
    screenshot("profile/player_info");

    tap(Language::get("uy31"));
    rest();
    runFor(1.3);
    EXPECT_TRUE(find("playerInfoSkill"));
    EXPECT_EQ(all<PlayerInfoSkillItem>().size(), 12U);
    screenshot("profile/skills");
    tap(Language::get("uy30"));
    rest();
    // Visibility is asked for as well, since the page was made at opening and its mere existence
    // would not show that the tab brought it back.
    EXPECT_TRUE(find("playerInfoIntroduce")->isVisible());
}

TEST_F(PlayerInfoScreens, TheSkillsTabOpensAloneAndAnyOtherTabOpensTheFriends) {
    openInfo(routes::PlayerInfo::kSkillsTab);
    EXPECT_TRUE(find("playerInfoSkill"));
    EXPECT_TRUE(findAll("playerInfoIntroduce").empty()) << "the profile waits for its tab";

    // Before the friends' feature gives its page the tab is empty, and says nothing of it.
    startStage();
    openInfo(routes::PlayerInfo::kSocialTab);
    EXPECT_TRUE(findAll("playerInfoIntroduce").empty());

    // Counts the calls of the page callback. The loop opens the window twice, so 2 means one page
    // made per opening.
    int made = 0;
    player_info_pages::setSocialPage([&](Size size) {
        ++made;
        auto page = make<Layout>(size);
        page->setName("socialPage");
        return NodePtr{page};
    });
    // 7 has no button of its own, yet the window falls back to the friends' page for it.
    for (const int tab : {routes::PlayerInfo::kSocialTab, 7}) {
        startStage();
        openInfo(tab);
        EXPECT_TRUE(find("socialPage")) << tab;
        EXPECT_TRUE(findAll("playerInfoIntroduce").empty()) << tab;
        // A tab that is not there is shown by none pressed.
        const auto pressed = std::ranges::count_if(all<AbstractSwitchButton>(),
                                                   [](const auto& button) { return !button->isTouchEnabled(); });
        EXPECT_EQ(pressed, tab == routes::PlayerInfo::kSocialTab ? 1 : 0) << tab;
    }
    EXPECT_EQ(made, 2);
    // The callback holds a reference to the local counter, so it has to be taken out before this
    // test returns.
    player_info_pages::setSocialPage({});
}

TEST_F(PlayerInfoScreens, TheSkillsTabIsMarkedWhileASkillCanBeRaised) {
    given([](devserver::Player& player) {
        player.profile().level = 5;
        setProps(player, propSid::kSkillChip, 0);
    });
    openInfo();
    EXPECT_TRUE(findAll("tabMark2").empty());
    // The window stays open while the count changes, so the mark has to follow the props by
    // itself. At level 5 a single chip is enough to bring it, and going back to 0 takes it away.
    PropsInfoMgr::get().setPlayerPropByID(propSid::kSkillChip, 1);
    EXPECT_TRUE(find("tabMark2"));
    PropsInfoMgr::get().setPlayerPropByID(propSid::kSkillChip, 0);
    EXPECT_TRUE(findAll("tabMark2").empty());
}

TEST_F(PlayerInfoScreens, EveryLanguageAndHeightFits) {
    for (const LanguageRow& language : openLanguages()) {
        // The language is loaded before the stage starts, so that the window is built with the new
        // texts. A language is loaded once and serves both screen heights.
        LanguageUtils::get().init(language);
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        for (const PixelSize screen : {kShortScreen, kTallScreen}) {
            startStage(screen);
            const std::string suffix = LanguageUtils::get().getCode() + (screen == kTallScreen ? "_tall" : "");
            openInfo();
            expectReadsWell("profile " + suffix);
            screenshot("profile/player_info_" + suffix);
            // Only the first pair names its type; the others take it over from there.
            for (const auto& [button, name] :
                 {std::pair{"dominanceAdd", "promote"}, {"reputationAdd", "reputation"}, {"changeHead", "heads"}}) {
                tap(button);
                rest();
                screenshot(fmt::format("profile/{}_{}", name, suffix));
                expectReadsWell(fmt::format("{} {}", name, suffix));
                // The next button lies on the profile, so the popup has to go before the loop taps
                // it.
                closePopups();
            }
        }
    }
}

}  // namespace
}  // namespace morvask::test
