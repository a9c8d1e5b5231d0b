/*
 * Tests the alliance window as a member, vice chairman or leader sees it, tab by tab, with a
 * second player acting through the same dev server. A test usually calls ally to give both players
 * their posts, opens a tab with openOn, and then acts by a tap, by the other player's request or
 * by a server push. It then compares the nodes on screen with the client's model, and often with
 * the server's request counts. Replies and pushes arrive later than the tap that caused them, so
 * the waits between an action and its check belong to the test.
 */
#include <gmock/gmock.h>

#include "alliance_screen_test.h"
#include "game/alliance/alliance_texts.h"
#include "game/error_code.h"
#include "game/player/user_info.h"
#include "protocol/alliance/alliance_messages.h"
#include "screens/alliance/info/alliance_info_view.h"
#include "screens/alliance/info/alliance_set_cvs.h"
#include "screens/alliance/list/alliance_list_view.h"
#include "screens/alliance/member/alliance_member_view.h"
#include "screens/alliance/member/member_opt_cvs.h"
#include "screens/alliance/other/alliance_other_view.h"
#include "screens/alliance/science/alliance_science_window.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/social_routes.h"
#include "ui/popups/mui_alter.h"

namespace morvask::test {
namespace {

using enum AlliancePost;
using enum ReturnCode;
namespace keys = texts::alliance;

// Handed to runFor after a member list opens or is refreshed, because its rows are not all there
// at once. A shorter wait can leave a lookup by row name or a row count short.
constexpr double kRowsAdded = 2;

class AllianceMemberTest : public AllianceScreenTest {
protected:
    // Opens the alliance window and moves to the given tab, waiting for the server and for the
    // rows. The window starts on the information tab, so that one needs no switch. An empty handle
    // is passed back as it is, without touching a tab.
    Handle<AllianceWindow> openOn(int tab) {
        const auto window = openMemberWindow();
        if (window && tab != AllianceWindow::kInformationTab) {
            window->selectTab(tab);
            sync();
            runFor(kRowsAdded);
        }
        return window;
    }
    // Looks up with findAll so that a button never built and a button built but hidden both count
    // as not shown. Where the difference matters, a test has to hold the node's handle itself.
    bool isShown(const char* name) const {
        const auto found = findAll(name);
        return !found.empty() && found[0]->isShown();
    }
};

TEST_F(AllianceMemberTest, TheInformationTabShowsItsButtonsByPostInFixedSlots) {
    // What each post may see: a plain member neither key, a vice chairman the settings, the leader
    // both. The science and shop keys are checked for all three.
    const struct {
        AlliancePost post;
        bool mail;
        bool settings;
    } cases[] = {{MEMBER, false, false}, {VICE_CHAIRMAN, false, true}, {LEADER, true, true}};
    for (const auto& [post, mail, settings] : cases) {
        if (post == LEADER) {
            ally(LEADER, MEMBER, "Heads");
        } else {
            // Own post first, the other's second. The other player leads whenever the own post is
            // lower, so there is a leader in every round. The alliance's name differs from round
            // to round.
            ally(post, LEADER, post == MEMBER ? "Tails" : "Sides");
        }
        openOn(AllianceWindow::kInformationTab);
        EXPECT_TRUE(isShown("allianceScienceButton"));
        EXPECT_TRUE(isShown("allianceShopButton"));
        EXPECT_EQ(isShown("allianceMailButton"), mail) << static_cast<int>(post);
        EXPECT_EQ(isShown("allianceSettingsButton"), settings) << static_cast<int>(post);
        if (post == LEADER) {
            screenshot("alliance/information");
            expectReadsWell("the information tab");
            // Compared in the leader's round because only there are both keys shown; the mail key
            // has to lie to the right of the shop key.
            const double shopX = find("allianceShopButton")->getPosition().x;
            EXPECT_LT(shopX, find("allianceMailButton")->getPosition().x);
        }
        WindowManager::popAll();
        runFor(1);
        // The alliance is dismissed on the server in the leader's name, and the leader is the own
        // player in the last round only. The login that follows brings the client up to date
        // before the next round founds another alliance.
        server.as(post == LEADER ? playerId() : otherId(),
                  [](devserver::Context leader) { devserver::Alliance::of(leader).dismiss(); });
        login();
    }
}

TEST_F(AllianceMemberTest, APostPushedWhileTheTabIsShownHidesTheSettingsButtonWithoutRebuildingIt) {
    ally(VICE_CHAIRMAN, LEADER);
    openOn(AllianceWindow::kInformationTab);
    // The handle is taken before the push and tested after it. A tab that rebuilt its buttons
    // would leave this handle empty, and the assertion below would stop the test before it read a
    // dead node.
    const auto settings = find("allianceSettingsButton");
    ASSERT_TRUE(settings->isShown());
    byOther(protocol::SetViceChairman{me(), false});
    runFor(0.5);
    ASSERT_TRUE(settings) << "hidden, not rebuilt";
    EXPECT_FALSE(settings->isShown());
}

TEST_F(AllianceMemberTest, AMarkupNoticeSavedByOneShowsAsTypedForTheOther) {
    ally(LEADER, MEMBER);
    openOn(AllianceWindow::kInformationTab);
    tap("allianceSettingsButton");
    rest();
    ASSERT_EQ(all<AllianceSetCvs>().size(), 1u);
    screenshot("alliance/settings");
    // Holds a tag, a percent sign and a bar, characters a label or a text format could take for
    // its own. The same string is compared in the edit field, in the model, on the tab and in the
    // other player's copy.
    const std::string notice = "<span class='red24'>50%</span> | all";
    tap(Handle<Node>{find("setNotice")->getParent()});
    type(notice);
    pressKey(EditKey::Return);
    runFor(0.1);
    EXPECT_EQ(all<AllianceSetCvs>()[0]->getEditedNotice(), notice);
    tap("setSave");
    rest();
    EXPECT_EQ(mine().notice, notice) << "sent as typed";
    EXPECT_TRUE(all<AllianceSetCvs>().empty());
    runFor(0.5);
    EXPECT_EQ(textOf("infoNotice"), notice);

    // The other player asks the server for a copy of their own, so this check does not lean on
    // what the saving client remembered.
    const auto reply = other.call(protocol::GetMyAllianceInfo{});
    ASSERT_TRUE(reply.reply.value);
    EXPECT_EQ(reply.reply.value->notice, notice);
}

TEST_F(AllianceMemberTest, AFailedSaveKeepsTheCanvasAndTheNoticeShownBefore) {
    ally(LEADER, MEMBER);
    openOn(AllianceWindow::kInformationTab);
    const std::string before = textOf("infoNotice");
    tap("allianceSettingsButton");
    rest();
    tap(Handle<Node>{find("setNotice")->getParent()});
    type("changed");
    pressKey(EditKey::Return);
    // The refusal is set after typing and before the save, so it meets the save request and
    // nothing earlier. The canvas must stay open for another try while the tab keeps the old
    // notice.
    server.next<protocol::SetAllianceInfo>({.refusal = OTHER});
    tap("setSave");
    rest();
    EXPECT_EQ(all<AllianceSetCvs>().size(), 1u);
    closePopups();
    EXPECT_EQ(textOf("infoNotice"), before);
}

// Follows the number of list requests: one on opening, still one after going to the contributions
// and back, two once the copy has aged. A page that fetched for itself would raise the count at
// the first switch.
TEST_F(AllianceMemberTest, TheMemberPagesShareOneCopyUnderTheThirtySecondRule) {
    ally(LEADER, MEMBER);
    const auto window = openOn(AllianceWindow::kMembersTab);
    const auto view = all<AllianceMemberView>().at(0);
    EXPECT_EQ(server.count<protocol::GetAllianceMemberList>(), 1);
    ASSERT_EQ(all<MemberItem>().size(), 2u);
    EXPECT_EQ(all<MemberItem>()[0]->getData().post, static_cast<int>(LEADER)) << "the leader comes first";
    screenshot("alliance/members");
    expectReadsWell("the member list");

    view->switchContributionListView();
    runFor(kRowsAdded);
    EXPECT_EQ(server.count<protocol::GetAllianceMemberList>(), 1) << "the copy serves the second page";
    screenshot("alliance/contribution");
    view->switch2MembverListView();
    runFor(0.5);
    EXPECT_EQ(server.count<protocol::GetAllianceMemberList>(), 1);

    // One second past the thirty for which a copy is good. The switch that follows is what asks
    // for the list again; letting time pass does not do it here.
    passTime(31);
    view->switchContributionListView();
    sync();
    EXPECT_EQ(server.count<protocol::GetAllianceMemberList>(), 2) << "an old copy is fetched again";

    // The other player leaves first and the push comes second, so the list fetched in answer to it
    // already lacks them. The count in the head must then read one.
    byOther(protocol::ExitAlliance{});
    server.push(playerId(), protocol::AllianceChangePush{protocol::AllianceChange::Members});
    sync();
    runFor(kRowsAdded);
    EXPECT_EQ(all<MemberItem>().size(), 1u) << "a member who left goes from the shown page";
    EXPECT_EQ(textOf("memberCount"), Language::get(keys::kMembersOfLimit, 1, mine().memberLimit));
    (void)window;
}

TEST_F(AllianceMemberTest, ARowShowsAMembersNewTotalWhenNothingElseOfTheMemberChanged) {
    ally(LEADER, MEMBER);
    openOn(AllianceWindow::kMembersTab);
    const auto page = all<AllianceMemberView>().at(0)->memberList();
    std::vector<AllianceMemberInfo> members = *mine().memberList;
    // Gives every member the same fixed login time, so the two copies handed to the page differ in
    // the contribution alone. With a second difference, the page could pass by noticing that one
    // instead.
    for (AllianceMemberInfo& member : members) member.lastLoginSec = 1'000'000;
    mine().memberList = members;
    page->updateMList();
    runFor(kRowsAdded);
    // The copy comes again with nothing of the member changed but the total.
    for (AllianceMemberInfo& member : members) {
        // The total changes to 75 for the other player only. A page that compared rows without
        // looking at the total would keep the old record, and the panel opened below would show
        // the old number.
        if (member.id == otherPlayer()) member.contribution = 75;
    }
    mine().memberList = members;
    page->updateMList();
    runFor(kRowsAdded);
    tap(find("member" + std::to_string(otherId()))->child("memberInfo"));
    rest();
    EXPECT_TRUE(shows(Language::get(keys::kMemberContribution, 75))) << "the panel reads the row's record";
}

TEST_F(AllianceMemberTest, ALongNameStaysInItsCell) {
    // As long as the computer players' names run.
    server.as(otherId(), [](devserver::Context member) { devserver::Player{member}.profile().name = "ThunderFalcon"; });
    ally(LEADER, MEMBER);
    openOn(AllianceWindow::kMembersTab);
    ASSERT_TRUE(find("member" + std::to_string(otherId())));
    expectReadsWell("a long name among the members");
    // The contribution page lays its rows out separately from the member page, so the long name is
    // checked there as well.
    all<AllianceMemberView>().at(0)->switchContributionListView();
    runFor(kRowsAdded);
    expectReadsWell("a long name in the contribution list");
}

TEST_F(AllianceMemberTest, AnUnknownPostAndLevelsPastTheTablesDrawSanely) {
    ally(LEADER, MEMBER);
    // The odd levels and the odd post are written straight into the server's state before the
    // window opens, so the client meets them in its ordinary replies. A post of 9 must read as a
    // plain member, and levels 99 and 70 as the top level.
    server.as(playerId(), [](devserver::Context leader) {
        auto& sciences = devserver::Alliance::of(leader).state().sciences;
        sciences[1] = {.id = 1, .level = 99};
        sciences[2] = {.id = 2, .level = 70, .sciencePoint = 12};
    });
    server.as(otherId(), [](devserver::Context member) { devserver::Player{member}.record().alliance.post = 9; });
    const auto window = openOn(AllianceWindow::kMembersTab);
    const std::string row = textOf(find("member" + std::to_string(otherId())));
    EXPECT_TRUE(row.starts_with(text(keys::kMember))) << row;
    expectReadsWell("an unknown post");

    window->selectTab(AllianceWindow::kInformationTab);
    runFor(0.5);
    tap("allianceScienceButton");
    sync();
    runFor(2);
    for (const char* science : {"science1", "science2"}) {
        // The expected text goes through the same label fitting as the one on screen, so both
        // sides are compared as shown, not as the raw language text.
        EXPECT_EQ(textOf(find(science)->child("scienceProgress")), XMLLabel::fitted(text(keys::kMaxLevel))->shownText())
            << science;
    }
    // A science without a cover and one whose cover is hidden both count as open, so a null
    // pointer is an accepted result here.
    const Node* cover = find("science11")->findChild("lockCover");
    EXPECT_TRUE(!cover || !cover->isVisible()) << "an alliance past the table opens every science";
    screenshot("alliance/past_the_tables");
    expectReadsWell("levels past the tables");
}

TEST_F(AllianceMemberTest, HandingOverTheLeadershipChangesWhatTheOpenTabsOffer) {
    ally(LEADER, MEMBER);
    // The other tab is visited while still the leader, so that it has been built with the
    // dismissal on it. Coming back after the handover then tests that an existing tab changes, not
    // merely that a new one is built correctly.
    const auto window = openOn(AllianceWindow::kOtherTab);
    EXPECT_TRUE(shows(text(keys::kDismissTab)));
    window->selectTab(AllianceWindow::kMembersTab);
    runFor(kRowsAdded);
    const auto view = all<AllianceMemberView>().at(0);
    EXPECT_TRUE(view->tabs()->getButton(AllianceMemberView::kApplicationsPage)->isVisible());
    tap(find("member" + std::to_string(otherId()))->child("memberInfo"));
    rest();
    tap("optLeader");
    rest();
    // Waits for the model to take the new post before looking at the page. The applications button
    // and the order of the rows both follow from that change, and the list has to be fetched again
    // for the second.
    runUntil("the own new post", [] { return mine().hasPost(MEMBER); });
    runFor(kRowsAdded);
    EXPECT_FALSE(view->tabs()->getButton(AllianceMemberView::kApplicationsPage)->isVisible());
    EXPECT_EQ(all<MemberItem>().at(0)->getData().id, otherPlayer()) << "the refetched list leads with the new leader";
    window->selectTab(AllianceWindow::kOtherTab);
    runFor(0.5);
    EXPECT_TRUE(shows(text(keys::kLeaveTab)));
    EXPECT_FALSE(shows(text(keys::kDismissTab)));
    window->selectTab(AllianceWindow::kInformationTab);
    runFor(0.5);
    EXPECT_FALSE(isShown("allianceSettingsButton"));
    EXPECT_FALSE(isShown("allianceMailButton"));
    EXPECT_EQ(textOf("infoLeader"), other.record.profile.name);
}

TEST_F(AllianceMemberTest, AScienceThatRisesOpensTheSciencesOfTheNewAllianceLevel) {
    ally(MEMBER, LEADER);
    openOn(AllianceWindow::kInformationTab);
    tap("allianceScienceButton");
    sync();
    runFor(2);
    // Finds the row anew at each call, so it still works if a push has rebuilt the rows in
    // between.
    const auto locked = [this](const char* science) {
        const Node* cover = find(science)->findChild("lockCover");
        return cover && cover->isVisible();
    };
    ASSERT_TRUE(locked("science3")) << "opens at alliance level 2";
    // Raising science 1 to level 2 lifts the alliance to level 2 as well. Science 3 opens at that
    // level and science 4 must stay locked, which shows that the push does not simply open
    // everything.
    server.push(playerId(), protocol::AllianceTechPush{.sid = 1, .level = 2});
    sync();
    runFor(0.5);
    EXPECT_FALSE(locked("science3"));
    EXPECT_TRUE(locked("science4"));
    EXPECT_EQ(textOf(find("science1")->child("scienceTitle")),
              XMLLabel::fitted(Language::get(keys::kScienceLevel, Language::get("fg1207"), 2))->shownText());
}

TEST_F(AllianceMemberTest, ThePanelFollowsThePostsAndAnExpulsionTakesTheRowAtOnce) {
    ally(LEADER, MEMBER);
    openOn(AllianceWindow::kMembersTab);
    const auto rows = all<MemberItem>();
    ASSERT_EQ(rows.size(), 2u);
    // The leader's row comes first, so index 0 is the own row and index 1 the other member's.
    tap(rows[0]->child("memberInfo"));
    rest();
    ASSERT_EQ(all<MemberOptCvs>().size(), 1u);
    EXPECT_EQ(textOf("optQuit"), text(keys::kDismiss)) << "the leader's own row";
    // Nobody appoints, mails or chats with themselves: the keys are grey and a tap on them opens nothing.
    std::string mailedTo;
    std::string chattedTo;
    // Both routes are bound to recorders that keep the name they were given. An empty string
    // afterwards proves the tap never reached the route, and for the other member's row it shows
    // who would be written to.
    routeTable.bind<routes::MailTo>([&](const routes::MailTo& route) { mailedTo = route.playerName; });
    routeTable.bind<routes::Chat>([&](const routes::Chat& route) { chattedTo = route.privateTarget; });
    for (const char* name : {"optLeader", "optViceLeader", "optMember", "optMail", "optChat"}) {
        EXPECT_FALSE(find<Button>(name)->isEnabled()) << name;
        EXPECT_TRUE(find<Button>(name)->getIsGray()) << name;
        tap(name);
    }
    rest();
    EXPECT_EQ(mailedTo, "");
    EXPECT_EQ(chattedTo, "");
    EXPECT_EQ(server.count<protocol::SetChairman>() + server.count<protocol::SetViceChairman>(), 0);
    EXPECT_EQ(all<MemberOptCvs>().size(), 1u);
    closePopups();

    tap(rows[1]->child("memberInfo"));
    rest();
    screenshot("alliance/member_panel");
    EXPECT_TRUE(find<Button>("optLeader")->isEnabled());
    EXPECT_TRUE(find<Button>("optViceLeader")->isEnabled());
    // The other player is a plain member already, so appointing them to that post is greyed while
    // the two higher posts are on offer.
    EXPECT_FALSE(find<Button>("optMember")->isEnabled());
    tap("optMail");
    EXPECT_EQ(mailedTo, other.record.profile.name);
    tap("optQuit");
    rest();
    EXPECT_TRUE(all<MemberOptCvs>().empty());
    // A short run with no sync before it: the row has to go because the expulsion succeeded,
    // without waiting for a new list from the server.
    runFor(0.1);
    EXPECT_EQ(all<MemberItem>().size(), 1u) << "gone before any new fetch";
}

TEST_F(AllianceMemberTest, TheApplicationsPageAcceptsAPeersApplication) {
    ally(LEADER, MEMBER);
    // The other player is taken out on the server first, since the test needs somebody outside the
    // alliance who can apply to it.
    server.as(otherId(), [](devserver::Context member) { devserver::Alliance::of(member).release(member.playerId()); });
    openOn(AllianceWindow::kMembersTab);
    const auto view = all<AllianceMemberView>().at(0);
    view->tabs()->switchButtonByIndex(AllianceMemberView::kApplicationsPage);
    sync();
    runFor(0.5);
    // The page may already hold applications, so the new one is counted as an increase. With three
    // there before, four must follow.
    const int already = static_cast<int>(mine().applyList.size());
    byOther(protocol::ApplyJoinAlliance{mine().id});
    runFor(0.5);
    ASSERT_EQ(static_cast<int>(mine().applyList.size()), already + 1) << "the change notice refetches";
    screenshot("alliance/applications");
    expectReadsWell("the applications");
    // Full-size keys, their captions level with the row's name, and the refuse-all key as large.
    const auto row = find("applicant" + std::to_string(otherId()));
    const double middle = row->getWorldBox().centre().y;
    for (const char* name : {"applyAccept", "applyRefuse"}) {
        const auto key = row->child<Button>(name);
        EXPECT_GE(key->getWorldBox().height, 52) << name;
        EXPECT_NEAR(key->uiText()->getWorldBox().centre().y, middle, 2) << name;
        EXPECT_NEAR(key->getWorldBox().centre().y, middle, 2) << name;
    }
    EXPECT_GE(find("refuseAll")->getWorldBox().height, 52);
    tap(find("applicant" + std::to_string(otherId()))->child("applyAccept"));
    rest();
    EXPECT_TRUE(findAll("applicant" + std::to_string(otherId())).empty());
    // Accepting somebody drops the client's member list instead of adding to it. Returning to the
    // member page is what fetches it again, and the new member's row appears with that reply.
    EXPECT_FALSE(mine().memberList) << "the members are fetched when next shown";
    view->switch2MembverListView();
    sync();
    runFor(kRowsAdded);
    EXPECT_TRUE(find("member" + std::to_string(otherId())));
}

TEST_F(AllianceMemberTest, AnAcceptanceRefusedAsFullKeepsItsRowUntilTheNextRebuild) {
    ally(LEADER, MEMBER);
    server.as(otherId(), [](devserver::Context member) { devserver::Alliance::of(member).release(member.playerId()); });
    // A second applicant is needed because the row kept after the first failure goes only when
    // something else rebuilds the page.
    Peer third{*this, server, "third"};
    const devserver::Id thirdId = third.record.profile.id.number();
    openOn(AllianceWindow::kMembersTab);
    all<AllianceMemberView>().at(0)->tabs()->switchButtonByIndex(AllianceMemberView::kApplicationsPage);
    sync();
    byOther(protocol::ApplyJoinAlliance{mine().id});
    ASSERT_EQ(third.call(protocol::ApplyJoinAlliance{mine().id}).state, SUCCESS);
    sync();
    runFor(0.5);
    // Searches anew and returns a list, so a row that is gone gives an empty result and not a
    // failed lookup.
    const auto row = [this](devserver::Id id) { return findAll("applicant" + std::to_string(id)); };
    ASSERT_EQ(row(otherId()).size(), 1u);
    ASSERT_EQ(row(thirdId).size(), 1u);

    server.next<protocol::AcceptApply>({.refusal = ALLIANCE_FULL});
    tap(row(otherId()).at(0)->child("applyAccept"));
    rest();
    EXPECT_TRUE(shows(ErrorCode::getErrInfo(ALLIANCE_FULL)));
    EXPECT_EQ(row(otherId()).size(), 1u) << "a full alliance keeps the row on screen";
    server.next<protocol::RefuseApply>({.refusal = OTHER});
    tap(row(thirdId).at(0)->child("applyRefuse"));
    rest();
    EXPECT_TRUE(shows(text(keys::kRefusalFailed))) << "a refusal that failed says so in words of its own";
    // The refusal's own message has to replace the general text for this code, not join it.
    EXPECT_FALSE(shows(ErrorCode::getErrInfo(OTHER)));
    EXPECT_EQ(row(thirdId).size(), 1u);
    closePopups();
    // This refusal succeeds and rebuilds the page from the model. The model had let go of both
    // applicants although their rows stayed on screen, so the other player's row disappears now
    // too.
    tap(row(thirdId).at(0)->child("applyRefuse"));
    rest();
    EXPECT_TRUE(row(thirdId).empty());
    EXPECT_TRUE(row(otherId()).empty()) << "the rebuild follows the model, which dropped both";
}

TEST_F(AllianceMemberTest, RefusingAllWithNoneExplainsAndSendsNothing) {
    ally(LEADER, MEMBER);
    openOn(AllianceWindow::kMembersTab);
    const auto view = all<AllianceMemberView>().at(0);
    // Clears the applications first, so the page opens empty whatever the alliance started with.
    // This sends a request of its own, which is why the count for the later comparison is read
    // afterwards.
    run(RefuseAllApplyCommand{});
    view->switch2ApplyListView();
    sync();
    runFor(0.5);
    EXPECT_EQ(findAll("noApplyTip").size(), 1u);
    // Two changes in a row, each with an empty list. A page that added the tip without removing
    // the old one would end up with more than one.
    manager().ApplyListChange();
    manager().ApplyListChange();
    sync();
    EXPECT_EQ(findAll("noApplyTip").size(), 1u);
    const int before = server.count<protocol::RefuseAllApply>();
    tap("refuseAll");
    rest();
    EXPECT_TRUE(shows(text(keys::kNoApplications)));
    EXPECT_EQ(server.count<protocol::RefuseAllApply>(), before);
}

TEST_F(AllianceMemberTest, OnlyTheExactWordLeavesAndTheWindowCloses) {
    ally(MEMBER, LEADER);
    openOn(AllianceWindow::kOtherTab);
    runFor(1);
    const auto otherView = all<AllianceOtherView>().at(0);
    ASSERT_TRUE(otherView->listView());
    EXPECT_TRUE(otherView->listView()->isShown()) << otherView->listView()->getContentSize().width;
    EXPECT_EQ(all<AllianceListView>().size(), 1u);
    tap(text(keys::kLeaveTab));
    rest();
    ASSERT_EQ(all<ExitConfirmCvs>().size(), 1u);
    screenshot("alliance/leave");
    // Capitals, a leading space and a trailing space: the word is neither trimmed nor compared
    // without regard to case.
    for (const char* wrong : {"OK", "Ok", " ok", "ok "}) {
        fillIn("confirmWord", wrong);
        tap("confirmTyped");
        rest();
        EXPECT_TRUE(manager().hasAlliance()) << wrong;
        // The tip comes again as a toast that leaves the field and the word typed in sight.
        const auto toasts = all<MUIAlter_singleLine>();
        ASSERT_FALSE(toasts.empty()) << wrong;
        EXPECT_EQ(textOf(toasts.back()), text(keys::kTypeOk));
        const Rect toast = toasts.back()->bodyBox();
        const Rect prompt = find("typedWordConfirm")->getWorldBox();
        // Heights grow upwards, so the toast must end below the prompt or begin above it. With a
        // prompt from 300 to 500, a toast from 520 to 560 passes, while one from 480 to 520 fails
        // both halves.
        EXPECT_TRUE(toast.top() < prompt.y || toast.y > prompt.top())
            << fmt::format("the toast {:.0f} to {:.0f} lies on the prompt {:.0f} to {:.0f}", toast.y, toast.top(),
                           prompt.y, prompt.top());
        EXPECT_GE(toast.y, 0);
        if (std::string_view{wrong} == "OK") screenshot("alliance/leave_mismatch");
    }
    EXPECT_EQ(server.count<protocol::ExitAlliance>(), 0);
    fillIn("confirmWord", "ok");
    tap("confirmTyped");
    sync();
    runFor(1);
    EXPECT_FALSE(manager().hasAlliance());
    EXPECT_TRUE(all<AllianceWindow>().empty());
    EXPECT_TRUE(all<ExitConfirmCvs>().empty());
}

TEST_F(AllianceMemberTest, TheLeaderDismissesFromTheOwnRowAndThePanelAndTheWindowGoWithIt) {
    ally(LEADER, MEMBER);
    openOn(AllianceWindow::kMembersTab);
    tap(all<MemberItem>().at(0)->child("memberInfo"));
    rest();
    tap("optQuit");
    rest();
    ASSERT_EQ(all<DismissConfirmCvs>().size(), 1u);
    EXPECT_EQ(all<MemberOptCvs>().size(), 1u) << "the panel stays beneath";
    server.next<protocol::DismissAlliance>({.refusal = OTHER});
    fillIn("confirmWord", "dismiss");
    tap("confirmTyped");
    rest();
    EXPECT_TRUE(shows(ErrorCode::getErrInfo(OTHER)));
    EXPECT_EQ(all<DismissConfirmCvs>().size(), 1u) << "a refusal keeps the prompt";
    EXPECT_TRUE(manager().hasAlliance());

    // The word typed before is still in the field, so a second tap is enough once the server no
    // longer refuses.
    tap("confirmTyped");
    sync();
    runFor(1);
    EXPECT_TRUE(all<AllianceWindow>().empty());
    EXPECT_TRUE(all<MemberOptCvs>().empty());
    EXPECT_TRUE(all<DismissConfirmCvs>().empty());
    EXPECT_FALSE(manager().hasAlliance()) << "the server's notice ends the membership";
}

TEST_F(AllianceMemberTest, AFailedRankingKeepsTheListTabAskingUntilItSucceeds) {
    ally(MEMBER, LEADER);
    const auto window = openOn(AllianceWindow::kInformationTab);
    // Set while the information tab is open, so it meets the ranking's first request when the
    // other tab is shown. It is spent there, and the tap on the list tab asks again and succeeds.
    server.next<protocol::GetAllianceRankList>({.refusal = OTHER});
    window->selectTab(AllianceWindow::kOtherTab);
    sync();
    runFor(1);
    EXPECT_TRUE(all<AllianceListView>().empty());
    tap(text(keys::kAllianceListTab));
    sync();
    runFor(1);
    EXPECT_EQ(all<AllianceListView>().size(), 1u);
}

TEST_F(AllianceMemberTest, AnExpulsionClosesTheScienceWindowAndTheAllianceWindowBeneath) {
    ally(MEMBER, LEADER);
    openOn(AllianceWindow::kInformationTab);
    tap("allianceScienceButton");
    sync();
    runFor(1);
    ASSERT_EQ(all<AllianceScienceWindow>().size(), 1u);
    byOther(protocol::KickOutMember{me()});
    runFor(0.5);
    // The toast names the alliance that was lost and is checked before the windows, which get a
    // further moment to close.
    EXPECT_THAT(feedback.toasts, testing::Contains(Language::get(keys::kNoLongerMember, "Wings")));
    runFor(0.5);
    EXPECT_TRUE(all<AllianceScienceWindow>().empty());
    EXPECT_TRUE(all<AllianceWindow>().empty());
    EXPECT_EQ(WindowManager::getLength(), 0);
}

TEST_F(AllianceMemberTest, ASilentLoginClosesTheWindowOfAPlayerWhoLostTheAlliance) {
    ally(MEMBER, LEADER);
    openOn(AllianceWindow::kInformationTab);
    tap("allianceScienceButton");
    sync();
    runFor(1);
    // The connection is cut before the expulsion, so no push can tell the client about it. The
    // login has to notice that the alliance is gone and close both windows.
    server->dropConnections();
    server.as(otherId(), [&](devserver::Context leader) { devserver::Alliance::of(leader).release(playerId()); });
    // The watcher's silent login.
    login();
    runFor(1);
    EXPECT_FALSE(manager().hasAlliance());
    EXPECT_TRUE(all<AllianceScienceWindow>().empty());
    EXPECT_TRUE(all<AllianceWindow>().empty());
    EXPECT_EQ(WindowManager::getLength(), 0);
}

TEST_F(AllianceMemberTest, AnExpulsionUnderAnotherFeaturesWindowLeavesThatWindow) {
    // The mail editor, which a member's panel opens above the alliance window.
    bindSocialRoutes(routeTable);
    ally(MEMBER, LEADER);
    openOn(AllianceWindow::kMembersTab);
    tap(find("member" + std::to_string(otherId()))->child("memberInfo"));
    rest();
    tap("optMail");
    runFor(1);
    const auto top = [] { return WindowManager::getCurrentWindow()->getClassName(); };
    const std::string editor = top();
    // Makes sure another window really lies on top. If the mail key had opened nothing, the checks
    // below would say nothing about what survives the expulsion.
    ASSERT_NE(editor, "AllianceWindow");
    byOther(protocol::KickOutMember{me()});
    runFor(1);
    EXPECT_TRUE(all<AllianceWindow>().empty());
    EXPECT_EQ(WindowManager::getLength(), 1);
    EXPECT_EQ(top(), editor) << "what lies above stays";
}

}  // namespace
}  // namespace morvask::test
