/*
 * Walks the alliance windows against the dev server, taking a picture and a readability check at
 * each stop, and then tests the popup that offers an alliance to join. The walk reloads the
 * language, restarts the stage for a screen size and visits the member's windows before the
 * outsider's. Its steps lean on the window the previous step left open, so moving one usually
 * means moving its neighbours. The offer tests put the player's centre level or membership in
 * place before opening the popup, since its buttons depend on them.
 */
#include "alliance_screen_test.h"
#include "devserver/seeds.h"
#include "game/states/set_states.h"
#include "protocol/alliance/alliance_messages.h"
#include "screens/alliance/home/home_page_alliance_pop_window.h"
#include "screens/alliance/list/alliance_list_view.h"
#include "screens/alliance/member/alliance_member_view.h"
#include "screens/alliance/science/alliance_science_window.h"
#include "screens/alliance/shop/alliance_shop_window.h"
#include "screens/common/popups/award_views.h"
#include "services/language_utils.h"

namespace morvask::test {
namespace {

using enum ReturnCode;
namespace keys = texts::alliance;

class AllianceLooksTest : public AllianceScreenTest {
protected:
    // Lets the screen run on before the picture, so what was just opened can finish appearing.
    // With code "en" and a tall screen, "shop" is saved as alliance/en_tall_shop.
    void shoot(const std::string& name) {
        runFor(1.5);
        screenshot(fmt::format("alliance/{}_{}_{}", LanguageUtils::get().getCode(), screen_, name));
        expectReadsWell(name);
    }
    void setCentreLevel(int level) {
        given([level](devserver::Player& player) {
            devserver::placeBuilding(player, fixedBldLocation::center, BuildingKind::CommandCentre, level);
        });
    }

    // Part of every picture's name. The walk sets it before the first picture of a pass; otherwise
    // the tall pass would reuse the short pass's names.
    std::string screen_ = "short";
};

TEST_F(AllianceLooksTest, EveryWindowInEveryLanguageOnBothScreens) {
    // Old enough to donate, rich enough for every step.
    given([](devserver::Player& player) {
        player.profile().level = 30;
        player.resources().money = 100'000'000;
    });
    ally(AlliancePost::LEADER, AlliancePost::MEMBER);
    run(GetAllianceRankListCommand{{1, true}});
    for (const LanguageRow& language : openLanguages()) {
        // The texts are loaded before the stage starts, so the windows built afterwards take them
        // in the new language.
        LanguageUtils::get().init(language);
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        for (const PixelSize screen : {kShortScreen, kTallScreen}) {
            screen_ = screen == kShortScreen ? "short" : "tall";
            startStage(screen);
            const auto member = openMemberWindow();
            shoot("information");
            tap("allianceSettingsButton");
            shoot("settings");
            closePopups();
            member->selectTab(AllianceWindow::kMembersTab);
            shoot("members");
            tap(find("member" + std::to_string(otherId()))->child("memberInfo"));
            shoot("member_panel");
            closePopups();
            // The contribution and application pages are switched through the view itself, so this
            // handle has to be taken while the members tab is open.
            const auto pages = all<AllianceMemberView>().at(0);
            pages->switchContributionListView();
            shoot("contribution");
            pages->switch2ApplyListView();
            shoot("applications");
            member->selectTab(AllianceWindow::kOtherTab);
            shoot("other");
            tap("allianceLook");
            shoot("details");
            closePopups();
            tap(text(keys::kDismissTab));
            shoot("dismissal");
            closePopups();
            member->selectTab(AllianceWindow::kInformationTab);
            tap("allianceScienceButton");
            shoot("science");
            tap(find("science1")->child("scienceToggle"));
            shoot("science_open");
            tap(find("need1")->child("needDonate"));
            shoot("donation");
            closePopups();
            tap("editDonationCall");
            shoot("donation_call");
            closePopups();
            // The shop button sits on the alliance window, so the walk clears the science window
            // and opens the alliance afresh.
            WindowManager::popAll();
            open(routes::Alliance{});
            runFor(1);
            tap("allianceShopButton");
            shoot("shop");
            WindowManager::popAll();
            const auto outsider = follow<AllianceHasNotWindow>(routes::AllianceHasNot{});
            shoot("list");
            outsider->selectTab(AllianceHasNotWindow::kInvitationsTab);
            shoot("invitations");
            outsider->selectTab(AllianceHasNotWindow::kCreateTab);
            shoot("create");
            WindowManager::popAll();
            open(routes::JoinAllianceOffer{});
            shoot("offer");
            closePopups();
        }
    }
}

TEST_F(AllianceLooksTest, TheOfferLeadsAnOutsiderToTheListOrFoundingFromCentreLevelFive) {
    // Level 4 is the last level refused and level 5 the first accepted, so the two halves pin the
    // limit from both sides.
    setCentreLevel(4);
    open(routes::JoinAllianceOffer{});
    rest();
    EXPECT_TRUE(find("offerJoin")->isShown());
    EXPECT_TRUE(find("offerClaim")->getIsGray());
    tap("offerJoin");
    rest();
    EXPECT_TRUE(shows(text(keys::kCentreTooLow)));
    EXPECT_TRUE(all<AllianceHasNotWindow>().empty());
    closePopups();

    // The same player is raised by one level, so nothing but the centre level explains the
    // different outcome.
    setCentreLevel(5);
    open(routes::JoinAllianceOffer{});
    rest();
    tap("offerCreate");
    runFor(1);
    EXPECT_TRUE(all<HomePageAlliancePopWindow>().empty());
    ASSERT_EQ(all<AllianceHasNotWindow>().size(), 1u);
    EXPECT_EQ(all<AllianceListView>().size(), 0u) << "it opens on the founding tab";
}

TEST_F(AllianceLooksTest, AMemberClaimsTheOfferOnce) {
    // The own post comes first and the other player's second, so here the other one leads.
    ally(AlliancePost::MEMBER, AlliancePost::LEADER);
    open(routes::JoinAllianceOffer{});
    rest();
    EXPECT_TRUE(findAll("offerJoin").empty()) << "a member is offered only the award";
    // Armed before the tap, the refusal meets the first claim; the second claim gets the server's
    // real answer.
    server.next<protocol::GetAllianceAward>({.refusal = OTHER});
    tap("offerClaim");
    rest();
    EXPECT_EQ(all<HomePageAlliancePopWindow>().size(), 1u) << "a refusal keeps the offer";
    closePopups();
    open(routes::JoinAllianceOffer{});
    rest();
    tap("offerClaim");
    rest();
    EXPECT_TRUE(SetStates::get().joinAllianceAward.getState());
    EXPECT_TRUE(all<HomePageAlliancePopWindow>().empty());
}

}  // namespace
}  // namespace morvask::test
