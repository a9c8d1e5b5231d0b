/*
 * Checks the window shown to a player without an alliance, with its list, founding and invitation
 * tabs, and the moment it gives way to the member window. The other side is played by a second
 * player: foundOthers gives that player an alliance, and byOther sends messages in that player's
 * name. Fetched pages live in the manager's ranking, which the shown rows are compared with.
 * Request counts prove that nothing is fetched or sent twice, or sent at all when the client
 * should refuse by itself. An outcome set with next applies to one coming request, so it is set
 * before the tap.
 */
#include "alliance_screen_test.h"
#include "game/player/player_instance.h"
#include "net/request_layer.h"
#include "protocol/alliance/alliance_messages.h"
#include "screens/alliance/create/create_alliance_view.h"
#include "screens/alliance/invite/alliance_invite_view.h"
#include "screens/alliance/list/alliance_list_view.h"
#include "screens/common/routes/alliance_routes.h"
#include "services/language_utils.h"

namespace morvask::test {
namespace {

using enum ReturnCode;
namespace keys = texts::alliance;

class AllianceEntryTest : public AllianceScreenTest {
protected:
    Handle<AllianceHasNotWindow> openHasNot(int tab = routes::AllianceHasNot::kListTab) {
        return follow<AllianceHasNotWindow>(routes::AllianceHasNot{tab}, 3);
    }
    // Returns the live ranking and not a copy, so a test that needs an earlier size must store it
    // first.
    AllianceRankBox& ranking() { return manager().allianceBox.allianceRankBox; }
};

TEST_F(AllianceEntryTest, TheListFetchesItsFirstPageAndAddsTheRowsOneByOne) {
    open(routes::AllianceHasNot{});
    sync();
    // Two and a half row intervals end between two additions, so the count is read while the list
    // is partly filled and not on the edge of a step.
    runFor(AllianceListView::kRowSeconds * 2.5);
    const auto rows = all<AllianceListItem>();
    EXPECT_GT(rows.size(), 0u);
    EXPECT_LT(rows.size(), ranking().rList.size()) << "one row at a time";
    runFor(AllianceListView::kRowSeconds * 12);
    EXPECT_EQ(all<AllianceListItem>().size(), ranking().rList.size()) << "those below the view come at once";
    EXPECT_EQ(all<AllianceListItem>().back()->getOpacity(), 255) << "and without the fade";
    EXPECT_EQ(server.count<protocol::GetAllianceRankList>(), 1);
    screenshot("alliance/list");
    expectReadsWell("the alliance list");
    EXPECT_TRUE(all<CreateAllianceView>().empty());
    EXPECT_TRUE(all<AllianceInviteView>().empty()) << "a tab's view is made when it is first chosen";
}

TEST_F(AllianceEntryTest, AWaitForTheScreensRestLastsUntilThePagesRowsAreIn) {
    open(routes::AllianceHasNot{});
    waitForRest();
    // With a single row, the comparison below could pass without any waiting, so the page must
    // hold at least two.
    ASSERT_GT(ranking().rList.size(), 1u);
    EXPECT_EQ(all<AllianceListItem>().size(), ranking().rList.size());
}

// Opening on another tab must not build the list or fetch its page; the first choice of the list
// tab does both, and choosing it again does neither.
TEST_F(AllianceEntryTest, TheCreateTabOpensAloneAndTheListFetchesWhenChosen) {
    const auto window = openHasNot(routes::AllianceHasNot::kCreateTab);
    ASSERT_TRUE(window);
    EXPECT_EQ(all<CreateAllianceView>().size(), 1u);
    EXPECT_TRUE(all<AllianceListView>().empty());
    EXPECT_EQ(server.count<protocol::GetAllianceRankList>(), 0);
    window->selectTab(AllianceHasNotWindow::kListTab);
    sync();
    runFor(3);
    EXPECT_EQ(server.count<protocol::GetAllianceRankList>(), 1);
    window->selectTab(AllianceHasNotWindow::kListTab);
    sync();
    EXPECT_EQ(server.count<protocol::GetAllianceRankList>(), 1) << "the shown tab again changes nothing";
}

TEST_F(AllianceEntryTest, ASearchShowsOneRowOutsideTheListAndCancellingShowsEveryRowAgain) {
    openHasNot();
    // Stored now so that the later checks can tell whether a search changed the fetched list or
    // only the rows on screen.
    const std::size_t held = ranking().rList.size();
    // A name of spaces counts as empty and is answered in the client, which the request count of 0
    // confirms.
    fillIn("allianceSearchInput", "   ");
    tap("allianceSearch");
    rest();
    EXPECT_TRUE(shows(text(keys::kEnterAName)));
    EXPECT_EQ(server.count<protocol::SearchAlliance>(), 0);
    closePopups();

    // A search without a result leaves the rows in place, so there is nothing to cancel
    // afterwards.
    fillIn("allianceSearchInput", "No Such Wing");
    tap("allianceSearch");
    rest();
    EXPECT_TRUE(shows(text(keys::kNoSuchAlliance)));
    closePopups();
    EXPECT_EQ(all<AllianceListItem>().size(), held);

    // The name carries markup, so a label that interpreted it would drop those characters and the
    // text would not be found.
    foundOthers("Far <b>Wing</b>");
    fillIn("allianceSearchInput", "Far <b>Wing</b>");
    tap("allianceSearch");
    rest();
    ASSERT_EQ(all<AllianceListItem>().size(), 1u);
    EXPECT_TRUE(shows("Far <b>Wing</b>")) << "a name shows as typed";
    EXPECT_EQ(ranking().rList.size(), held) << "the found row joins no list";
    tap(Handle<Node>{all<AllianceListItem>()[0]->findChild("allianceLook")});
    rest();
    EXPECT_TRUE(shows(Language::get(keys::kDetailLeader, other.record.profile.name)))
        << "the details come from the reply";
    closePopups();

    tap("allianceCancelSearch");
    runFor(3);
    EXPECT_EQ(all<AllianceListItem>().size(), held);
}

TEST_F(AllianceEntryTest, ApplyingAndWithdrawingChangeTheRowAndTheLimitIsFive) {
    openHasNot();
    // The handles are taken once and used to the end: applying and withdrawing must update these
    // rows in place, not rebuild the list. Six are needed, five to reach the limit and one to go
    // past it.
    const auto rows = all<AllianceListItem>();
    ASSERT_GE(rows.size(), 6u);
    const auto look = [&](std::size_t index) {
        tap(rows[index]->child("allianceLook"));
        rest();
    };
    look(0);
    EXPECT_EQ(textOf("allianceApply"), text(keys::kApply));
    screenshot("alliance/list_details");
    tap("allianceApply");
    rest();
    // The applied list and the row's caption are separate, so both are checked after the reply.
    EXPECT_TRUE(manager().allianceBox.appliedAllianceIdList.contains(rows[0]->getData().id));
    EXPECT_EQ(textOf(rows[0]->child("allianceLook")), text(keys::kApplied));
    EXPECT_TRUE(all<list::AllianceLookCvs>().empty()) << "the pop-up closes";

    // Rows 1 to 4 join row 0, which makes five applications, the most allowed.
    for (std::size_t index = 1; index < 5; ++index) {
        look(index);
        tap("allianceApply");
        rest();
    }
    // At the limit the sixth row's button changes its caption and explains itself when tapped. The
    // count stays at 5, so the client stops the application before sending it.
    look(5);
    EXPECT_EQ(textOf("allianceApply"), text(keys::kApplyAtLimit));
    tap("allianceApply");
    rest();
    EXPECT_TRUE(shows(Language::get(keys::kTooManyApplications, 5)));
    EXPECT_EQ(server.count<protocol::ApplyJoinAlliance>(), 5);
    closePopups();

    // For a row already applied to, the same button withdraws, so its node name stays
    // allianceApply and only the caption differs.
    look(0);
    EXPECT_EQ(textOf("allianceApply"), text(keys::kWithdraw));
    server.next<protocol::CancelApplyJoinAlliance>({.refusal = OTHER});
    tap("allianceApply");
    rest();
    EXPECT_TRUE(shows(text(keys::kApplicationNotWithdrawn)));
    EXPECT_EQ(all<list::AllianceLookCvs>().size(), 1u) << "a refusal keeps the pop-up";
    closePopups();
    // The refusal covered one request only, so the same steps now succeed and the row returns to
    // its first caption.
    look(0);
    tap("allianceApply");
    rest();
    EXPECT_EQ(textOf(rows[0]->child("allianceLook")), text(keys::kView));
}

TEST_F(AllianceEntryTest, PullingPastTheLastRowAsksForTheNextPageOnce) {
    openHasNot();
    const auto view = all<AllianceListView>().at(0);
    // If the first page already holds every alliance there is no next one to ask for, and the test
    // is skipped instead of failing.
    if (ranking().isReadEnd) GTEST_SKIP() << "one page of alliances";
    const int before = server.count<protocol::GetAllianceRankList>();
    view->list()->jumpToBottom();
    // One unit short of the pull distance must ask for nothing. Reaching it asks once, and pulling
    // 5 further before the reply is in must not ask again.
    view->list()->setInnerContainerPosition({0, AllianceListView::kPullDistance - 1});
    runFor(0.1);
    EXPECT_EQ(server.count<protocol::GetAllianceRankList>(), before);
    view->list()->setInnerContainerPosition({0, AllianceListView::kPullDistance});
    view->list()->setInnerContainerPosition({0, AllianceListView::kPullDistance + 5});
    sync();
    EXPECT_EQ(server.count<protocol::GetAllianceRankList>(), before + 1);
}

TEST_F(AllianceEntryTest, LeavingTheSceneDropsThePagesAndTheNextOpeningStartsAgain) {
    const auto window = openHasNot();
    EXPECT_FALSE(ranking().rList.empty());
    window->close();
    runFor(1);
    // The pages go with the window, so the next opening fetches afresh: one request for each
    // opening, two in all.
    EXPECT_TRUE(ranking().rList.empty());
    openHasNot();
    EXPECT_EQ(server.count<protocol::GetAllianceRankList>(), 2);
}

// Gold is checked before the name: with too little, the alert is about gold although no name has
// been entered. Only after the player is given enough do the name checks show.
TEST_F(AllianceEntryTest, FoundingChecksGoldNameAndWordsThenBecomesTheMemberWindow) {
    openHasNot(routes::AllianceHasNot::kCreateTab);
    tap("allianceCreate");
    rest();
    EXPECT_TRUE(shows(text(keys::kFoundingShort)));
    closePopups();
    given([](devserver::Player& player) { player.resources().money = 100'000; });
    openHasNot(routes::AllianceHasNot::kCreateTab);
    screenshot("alliance/create");
    expectReadsWell("founding");
    // The length limits are 4 and 12, and a Chinese character counts for more than one. The
    // seven-character name is refused as too long and the two-character one below is accepted;
    // counted singly, 7 would fit and 2 would be too short.
    const struct {
        const char* name;
        std::string alert;
    } refused[] = {
        {"    ", text(keys::kEnterAName)},
        {"abc", Language::get(keys::kNameLength, 4, 12)},
        {"七个汉字太长了", Language::get(keys::kNameLength, 4, 12)},
    };
    for (const auto& [name, alert] : refused) {
        fillIn("allianceNameInput", name);
        tap("allianceCreate");
        rest();
        EXPECT_TRUE(shows(alert)) << name;
        closePopups();
    }
    // The alerts came from the client alone; no refused name reached the server.
    EXPECT_EQ(server.count<protocol::CreateAlliance>(), 0);

    fillIn("allianceNameInput", "天空");
    tap("allianceCreate");
    sync();
    runFor(1);
    EXPECT_EQ(mine().name, "天空");
    // Founding replaces this window with the member window, and the alliance's details are fetched
    // once for it.
    EXPECT_TRUE(all<AllianceHasNotWindow>().empty());
    ASSERT_EQ(all<AllianceWindow>().size(), 1u);
    EXPECT_EQ(server.count<protocol::GetMyAllianceInfo>(), 1);
}

TEST_F(AllianceEntryTest, AnAcceptedApplicationTurnsTheOpenWindowIntoTheMemberWindowOnce) {
    const AllianceId id = foundOthers();
    openHasNot();
    // Applies by command, without the list's pop-up, since this test is about what follows the
    // acceptance.
    ASSERT_EQ(run(ApplyJoinAllianceCommand{id}).state, SUCCESS);
    byOther(protocol::AcceptApply{me()});
    runFor(1);
    EXPECT_TRUE(manager().hasAlliance());
    EXPECT_TRUE(all<AllianceHasNotWindow>().empty());
    ASSERT_EQ(all<AllianceWindow>().size(), 1u);
    EXPECT_EQ(textOf("infoLeader"), other.record.profile.name);
    EXPECT_EQ(server.count<protocol::GetMyAllianceInfo>(), 1);
    // A second announcement is ignored.
    server.push(playerId(), protocol::JoinedAlliancePush{id});
    // The push repeats news the client has already acted on; a second details request would show
    // that it had been handled again.
    sync();
    runFor(1);
    EXPECT_EQ(server.count<protocol::GetMyAllianceInfo>(), 1);
}

TEST_F(AllianceEntryTest, InvitationsAreRefusedOneByOneAndAnAcceptedOneLeadsIntoTheAlliance) {
    const AllianceId first = foundOthers();
    byOther(protocol::SendAllianceInvite{me()});
    openHasNot(routes::AllianceHasNot::kInvitationsTab);
    const auto rows = all<AllianceInviteItem>();
    ASSERT_EQ(rows.size(), 1u);
    screenshot("alliance/invitations");
    expectReadsWell("the invitations");
    // The key keeps clear of the bevelled end of its row's frame.
    constexpr double kFrameBevel = 18;
    EXPECT_LE(find("inviteLook")->getWorldBox().right(), rows.front()->getWorldBox().right() - kFrameBevel);
    tap("inviteLook");
    rest();
    EXPECT_EQ(textOf("inviteLeader"), Language::get(keys::kDetailLeader, other.record.profile.name));
    screenshot("alliance/invitation");
    // The server turns down the refusal. The pop-up closes all the same, but the invitation stays
    // in the list, which is why it can be opened again and accepted below.
    server.next<protocol::RefuseAllianceInvite>({.refusal = OTHER});
    tap("inviteRefuse");
    rest();
    EXPECT_EQ(all<AllianceInviteItem>().size(), 1u) << "a refused refusal keeps the row";
    EXPECT_TRUE(all<invite::AllianceLookCvs>().empty());
    tap("inviteLook");
    rest();
    tap("inviteAccept");
    sync();
    runFor(1);
    EXPECT_EQ(mine().id, first);
    ASSERT_EQ(all<AllianceWindow>().size(), 1u);
    EXPECT_TRUE(all<invite::AllianceLookCvs>().empty()) << "the pop-up went with the window";
}

TEST_F(AllianceEntryTest, OfTwoInvitationsOneIsRefusedAndTheOtherAccepted) {
    const AllianceId first = foundOthers();
    byOther(protocol::SendAllianceInvite{me()});
    // A second inviter is needed beside the fixture's other player, because each invitation here
    // comes from a different alliance.
    Peer third{*this, server, "third"};
    // Filled inside the lambda, which runs as the third player on the server, so it has no usable
    // value before that call.
    AllianceId second;
    server.as(third.record.profile.id.number(),
              [&](devserver::Context leader) { second = devserver::Alliance::found(leader, "Thirds").id(); });
    ASSERT_EQ(third.call(protocol::SendAllianceInvite{me()}).state, SUCCESS);
    sync();
    openHasNot(routes::AllianceHasNot::kInvitationsTab);
    ASSERT_EQ(all<AllianceInviteItem>().size(), 2u);
    // Finds a row by its alliance's number, so the test does not depend on the order of the
    // invitations. Both rows have a child named inviteLook, which is therefore always reached
    // through its row.
    const auto row = [this](AllianceId id) { return find("invite" + std::to_string(id.number())); };

    tap(row(second)->child("inviteLook"));
    rest();
    tap("inviteRefuse");
    rest();
    EXPECT_TRUE(shows(text(keys::kInvitationDone)));
    ASSERT_EQ(all<AllianceInviteItem>().size(), 1u);
    // The invitation must leave the stored list as well as the screen, and the empty tip must stay
    // away while another remains.
    EXPECT_FALSE(manager().allianceBox.findInvite(second));
    EXPECT_TRUE(findAll("noInviteTip").empty());

    tap(row(first)->child("inviteLook"));
    rest();
    tap("inviteAccept");
    sync();
    runFor(1);
    EXPECT_EQ(mine().id, first);
    EXPECT_TRUE(all<AllianceHasNotWindow>().empty());
    ASSERT_EQ(all<AllianceWindow>().size(), 1u);
}

TEST_F(AllianceEntryTest, AConnectionLostMidRequestSendsNothingTwiceAndTheLoginTurnsTheWindow) {
    const AllianceId id = foundOthers();
    openHasNot();
    const auto rows = all<AllianceListItem>();
    ASSERT_FALSE(rows.empty());
    tap(rows[0]->child("allianceLook"));
    rest();
    // The application is cut off before its answer: the half second that follows is enough to send
    // it, and then the connection goes.
    server.next<protocol::ApplyJoinAlliance>({.drop = true});
    tap("allianceApply");
    runFor(0.5);
    // Meanwhile the other has taken the player in, and the connection goes.
    server->dropConnections();
    // Done on the server while the player is disconnected, so the client can learn of the
    // admission only from the next login.
    server.as(otherId(), [&](devserver::Context leader) { devserver::Alliance::withId(leader, id).admit(playerId()); });
    runFor(1);
    EXPECT_FALSE(RequestLayer::get().isMasked()) << "the mask falls with the connection";
    // The watcher's silent login.
    login();
    // The login alone has to turn the window: the player is found to be in an alliance, and the
    // unanswered application is not repeated.
    runFor(1);
    EXPECT_EQ(server.count<protocol::ApplyJoinAlliance>(), 1) << "nothing is sent again";
    EXPECT_EQ(mine().id, id);
    EXPECT_TRUE(all<AllianceHasNotWindow>().empty());
    ASSERT_EQ(all<AllianceWindow>().size(), 1u);
    EXPECT_EQ(server.count<protocol::GetMyAllianceInfo>(), 1) << "the login record holds neither leader nor notice";
    // Leader and member count come from that single details request, so they show that its reply
    // was stored.
    EXPECT_FALSE(mine().leaderName.empty());
    EXPECT_GT(mine().memberCount, 1);
    // The member window has an alliance list of its own under its members tab. Exactly one list
    // view also shows that the old window's list went with it.
    all<AllianceWindow>().at(0)->selectTab(AllianceWindow::kMembersTab);
    tap(text(keys::kOtherTab));
    sync();
    runFor(1);
    EXPECT_EQ(all<AllianceListView>().size(), 1u);
}

// The counterpart of the case with two invitations: once the last row is gone, the tip takes its
// place.
TEST_F(AllianceEntryTest, RefusingTheOnlyInvitationShowsTheEmptyTip) {
    foundOthers();
    byOther(protocol::SendAllianceInvite{me()});
    openHasNot(routes::AllianceHasNot::kInvitationsTab);
    tap("inviteLook");
    rest();
    tap("inviteRefuse");
    rest();
    EXPECT_TRUE(all<AllianceInviteItem>().empty());
    EXPECT_EQ(findAll("noInviteTip").size(), 1u);
}

}  // namespace
}  // namespace morvask::test
