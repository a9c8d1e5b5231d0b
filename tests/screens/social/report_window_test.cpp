/*
 * Opens battle reports the way a player does, from the mailbox or from a bubble in chat, and
 * checks their sections, their buttons and what the buttons lead to: replay, revenge, sharing and
 * deletion. Reports are written on the test server and reach MailManager with a sync; a row named
 * after the mail's id then opens the window. The routes for a replay and for a map cell end in
 * lists of the fixture, so tests can read where a button led. Where an answer is delayed by 20
 * seconds, the tests run 16 first, because the input mask has to lift before another tap counts.
 */
#include "devserver/mail/mailbox.h"
#include "devserver/player/player.h"
#include "devserver/world/world_map.h"
#include "game/chat/chat_manager.h"
#include "game/chat/chat_requests.h"
#include "game/mail/mail_manager.h"
#include "protocol/chat/chat_messages.h"
#include "rules/world/resource_points.h"
#include "screens/common/routes/battle_routes.h"
#include "screens/common/routes/world_routes.h"
#include "screens/common/texts/world_texts.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/mail/mail_window.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_routes.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "support/alliance_founding.h"
#include "support/peer.h"
#include "support/screen_test.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"

namespace morvask::test {
namespace {

using protocol::FightMailInfo;
using protocol::MailFightReportContent;

// A defence by the player with something in each section. The angle brackets in the attacker's
// name check that it is shown as written and not read as markup. The attacker's own cell, 30 and
// 40, differs from the battlefield, since revenge has to go to the former. The battle can't be
// replayed unless a test sets isplayBack.
MailFightReportContent defence() {
    return {.attackerName = "Raider<x>",
            .defenderName = "Me",
            .attackerId = PlayerId{77},
            .battleField = "Home",
            .battleFieldX = 10,
            .battleFieldY = 20,
            .attackFieldX = 30,
            .attackFieldY = 40,
            .honor = -5,
            .revenge = 3,
            .awardData = protocol::AwardData{.money = 120, .props = {{1001, 2}}},
            .resources = {120, -3500, 0, 0, 2000000},
            .attackerLose = {{1, 7}, {2, 0}},
            .defenderLose = {{3, 1}},
            .isplayBack = false};
}

class ReportWindowTest : public ScreenTest {
protected:
    ReportWindowTest() {
        bindSocialRoutes(routeTable);
        // Both targets are recorded instead of opened, so no battle or map screen is needed.
        routeTable.bind<routes::MailReplayFight>(
            [this](const routes::MailReplayFight& fight) { replayed.push_back(fight.mailSid); });
        routeTable.bind<routes::WorldCellInfo>(
            [this](const routes::WorldCellInfo& target) { targets.push_back(target.node); });
    }

    /// The shown buttons' names, left to right.
    std::vector<std::string> buttons() {
        std::vector<std::pair<double, std::string>> shown;
        // The order of this list does not matter, for the shown buttons are sorted by position
        // below. A button that isn't there has no match and is left out.
        for (const char* name : {"btnPlay", "reAttack", "btnWrite", "btnDeleteMail", "btnSendChat"}) {
            if (const auto button = findAll(name); !button.empty())
                shown.emplace_back(button.front()->getWorldBox().centre().x, name);
        }
        // Pairs compare by their first part, here the horizontal centre, so the names come out
        // from left to right.
        std::ranges::sort(shown);
        std::vector<std::string> names;
        for (const auto& [x, name] : shown) names.push_back(name);
        return names;
    }

    // Sends one report from the server and returns its id once the client has it. The id is read
    // from the last entry of the report box, so it relies on a new mail having the highest key.
    // Each call syncs for itself, so several in a row return their own ids.
    std::int64_t givenReport(int result, const MailFightReportContent& report, std::string title = "Raider") {
        onServer([&](devserver::Context player) {
            devserver::sendReport(player, FightMailInfo{{.type = protocol::MailType::Player}, result, title}, report,
                                  {});
        });
        sync();
        return MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos.rbegin()->first;
    }

    // Closes whichever window is on top, so it must be called while the report is that window. The
    // mailbox beneath stays open.
    void closeReport() {
        WindowManager::getCurrentWindow()->close();
        runFor(0.5);
    }

    // The mail ids of the replays asked for, in order.
    std::vector<std::int64_t> replayed;
    // The map nodes that revenge led to, in order.
    std::vector<protocol::NodeInfo> targets;

    // The report must be in the box already. Each call opens a mailbox of its own, so a test that
    // opens a second report this way closes the first mailbox itself.
    void openReport(std::int64_t id) {
        openWindow<MailWindow>();
        tap("Reports");
        runFor(0.2);
        tap("mail" + std::to_string(id));
        // The window opens only when the server has answered the read.
        sync();
        runFor(0.5);
    }
};

TEST_F(ReportWindowTest, ADefenceShowsItsSectionsAndOffersRevenge) {
    const std::int64_t id = givenReport(FightMailInfo::kDefenceLost, defence());
    openReport(id);
    screenshot("social/report_defence");
    EXPECT_TRUE(shows("Raider<x>"));
    EXPECT_TRUE(shows("Revenge: 3"));
    // The labels count from 1, so resource1 shows the first amount of the list and resource5 the
    // last. Gains get a plus, 0 gets no sign, and large amounts are shortened: -3500 becomes
    // "-3.50K" and 2000000 becomes "+2.00M".
    EXPECT_EQ(textOf("resource1"), "+120");
    EXPECT_EQ(textOf("resource2"), "-3.50K");
    EXPECT_EQ(textOf("resource3"), "0");
    EXPECT_EQ(textOf("resource5"), "+2.00M");
    EXPECT_EQ(textOf("attackerLoss0").substr(textOf("attackerLoss0").size() - 2), "-7");
    for (const char* button : {"btnPlay", "reAttack", "btnWrite", "btnDeleteMail", "btnSendChat"})
        EXPECT_TRUE(find(button)) << button;
    // Gray, yet it still takes the tap, to explain why there is no replay.
    EXPECT_TRUE(find("btnPlay")->getIsGray());
    tap("btnPlay");
    EXPECT_TRUE(shows("This battle can no longer be replayed."));
}

TEST_F(ReportWindowTest, ASharedReportWaitsFifteenSecondsPerWindow) {
    const std::int64_t id = givenReport(FightMailInfo::kAttackWon, defence());
    openReport(id);
    tap("btnSendChat");
    runFor(0.3);
    EXPECT_TRUE(findAll("shareAlliance").empty()) << "without an alliance only the world";
    tap("shareWorld");
    sync();
    runFor(0.2);
    EXPECT_TRUE(shows("Report shared."));
    // With the 0.2 seconds above, about 1.7 have passed since the share. Only the whole second
    // counts, so 15 - 1 = 14 are left.
    runFor(1.5);
    tap("btnSendChat");
    EXPECT_TRUE(shows("You can send again in 14s.")) << "15 less the whole seconds gone";
    // The player's own share comes back to him through the world channel.
    ASSERT_FALSE(ChatManager::get().chatWorldInfosQueue.infos.empty());
    EXPECT_EQ(ChatManager::get().chatWorldInfosQueue.infos.back()->contentType, protocol::ChatContentType::Report);
}

TEST_F(ReportWindowTest, AReportThatIsGoneWhenItsReadIsAnsweredSaysSo) {
    const std::int64_t id = givenReport(FightMailInfo::kDefenceWon, defence());
    // Not through openReport, which would sync for the answer; the mail has to vanish between the
    // tap and the answer.
    openWindow<MailWindow>();
    tap("Reports");
    runFor(0.2);
    // Leaves time to delete the mail while the read is under way.
    server.next<protocol::ReadMail>({.delaySeconds = 2});
    tap("mail" + std::to_string(id));
    runFor(0.5);
    // Gone from the box before the answer, as a deletion elsewhere takes it: the answer has nowhere to go.
    MailManager::get().deleteOneMailByIndexAndId(MailBoxIndex::Reports, id);
    runUntil("the answer told", [this] { return shows(Language::get(texts::social::kMailGone)); });
    runFor(0.3);
    screenshot("social/mail_gone");
    EXPECT_EQ(server.count<protocol::ReadMail>(), 1);
    // The answer finds no mail to show, so a message takes the place of the window.
    EXPECT_TRUE(all<FightReportWindow>().empty());
}

TEST_F(ReportWindowTest, AnInvalidAttackExplainsItselfAndCanOnlyBeDeleted) {
    MailFightReportContent report = defence();
    report.invalidType = protocol::InvalidAttack::TargetProtected;
    const std::int64_t id = givenReport(FightMailInfo::kAttackInvalid, report);
    openReport(id);
    screenshot("social/report_invalid");
    EXPECT_TRUE(shows("Attack failed to land"));
    // An attack that never landed has no battle to replay.
    EXPECT_TRUE(findAll("btnPlay").empty());
    // Deleting asks first, and only the confirmation carries it out.
    tap("btnDeleteMail");
    tap("uiConfirmButton");
    runFor(0.5);
    sync();
    runFor(0.5);
    // The deletion closes the report too and leaves the player in the mailbox, where the row is
    // gone.
    EXPECT_EQ(WindowManager::getCurrentWindow()->getClassName(), "MailWindow");
    EXPECT_TRUE(findAll("mail" + std::to_string(id)).empty());
}

TEST_F(ReportWindowTest, AReportFromChatIsFetchedOnceAndOnlyReplays) {
    const std::int64_t id = givenReport(FightMailInfo::kDefenceWon, defence());
    // Sharing it in the world channel gives the player a bubble of his own to tap.
    run(ShareReportCommand{{protocol::ShareChannel::World, id, MailBoxIndex::Reports}});
    openWindow<ChatWindow>();
    runFor(0.2);
    const auto list = dynamic_cast<ChatList&>(*find("chatList1")).list();
    // The newest message is the last row of the list.
    const auto row = list->rowAt(static_cast<int>(list->getDataList().size()) - 1);
    ASSERT_TRUE(row);
    tap(row->child<Node>("chatBubble"));
    sync();
    runFor(0.5);
    screenshot("social/report_from_chat");
    EXPECT_TRUE(find("btnPlay"));
    // The reader of a shared report has no mail of his own to delete.
    EXPECT_TRUE(findAll("btnDeleteMail").empty());
    EXPECT_TRUE(shows("—")) << "a report from chat has no time";
    WindowManager::getCurrentWindow()->close();
    runFor(0.5);
    // The second tap opens the report from what the first one fetched, so the count below stays at
    // 1.
    tap(row->child<Node>("chatBubble"));
    runFor(0.5);
    EXPECT_EQ(server.count<protocol::ReadOtherReport>(), 1);
}

TEST_F(ReportWindowTest, ASecondTapWhileTheSharedReportIsOnItsWayAsksNothingAndOpensOneWindow) {
    const std::int64_t id = givenReport(FightMailInfo::kDefenceWon, defence());
    run(ShareReportCommand{{protocol::ShareChannel::World, id, MailBoxIndex::Reports}});
    openWindow<ChatWindow>();
    runFor(0.2);
    const auto list = dynamic_cast<ChatList&>(*find("chatList1")).list();
    const auto row = list->rowAt(static_cast<int>(list->getDataList().size()) - 1);
    ASSERT_TRUE(row);
    // Longer than the input mask stays, so a second tap can land while the first request is open.
    server.next<protocol::ReadOtherReport>({.delaySeconds = 20});
    tap(row->child<Node>("chatBubble"));
    // The mask lifts while the request still stands.
    runFor(16);
    tap(row->child<Node>("chatBubble"));
    // The first request still has about 4 of its 20 seconds to go.
    runUntil("the report", [this] { return !all<FightReportWindow>().empty(); });
    // Gives a second window time to appear, if the second tap had caused one.
    runFor(1);
    EXPECT_EQ(server.count<protocol::ReadOtherReport>(), 1);
    EXPECT_EQ(all<FightReportWindow>().size(), 1U);
}

TEST_F(ReportWindowTest, AShareTakenAfterItsWindowClosedIsStillTold) {
    openReport(givenReport(FightMailInfo::kAttackWon, defence()));
    tap("btnSendChat");
    runFor(0.3);
    // The answer must come later than the closing of the window below.
    server.next<protocol::ShareReport>({.delaySeconds = 20});
    tap("shareWorld");
    // While the mask is up, the close button could not be tapped.
    runFor(16);
    tap("closeButton");
    // The message can't depend on the report window, which is gone by now.
    runUntil("the share told", [this] { return shows(Language::get(texts::social::kShared)); });
    EXPECT_TRUE(all<FightReportWindow>().empty());
}

TEST_F(ReportWindowTest, EachResultOffersItsOwnButtonsSideBySide) {
    // Revenge is offered only after an attack on the player, and writing only where the other side
    // is a player. A resource point therefore gets neither, and nor does the unknown result 64.
    const struct {
        int result;
        std::string title;
        std::vector<std::string> shown;
    } cases[] = {
        {FightMailInfo::kAttackWon, "Raider", {"btnPlay", "btnWrite", "btnDeleteMail", "btnSendChat"}},
        {FightMailInfo::kDefenceWon, "Raider", {"btnPlay", "reAttack", "btnWrite", "btnDeleteMail", "btnSendChat"}},
        {FightMailInfo::kAttackLost | FightMailInfo::kResourcePoint,
         "oil_mine.17",
         {"btnPlay", "btnDeleteMail", "btnSendChat"}},
        // A result this client does not know draws no revenge.
        {64, "Raider", {"btnPlay", "btnDeleteMail", "btnSendChat"}},
    };
    for (const auto& [result, title, shown] : cases) {
        SCOPED_TRACE(result);
        openReport(givenReport(result, defence(), title));
        // Compares the order as well as the set, as buttons() reads from left to right.
        EXPECT_EQ(buttons(), shown);
        const auto first = find(shown.front());
        const auto last = find(shown.back());
        // Without gaps, centred, on the bottom edge.
        const double width = first->getWorldBox().width;
        // The span from the first to the last button equals their number times one width, so there
        // can be neither gaps nor overlaps.
        EXPECT_NEAR(last->getWorldBox().right() - first->getWorldBox().x, width * shown.size(), 1);
        // On a screen 640 wide, a centred row has as much room on the left as on the right, so its
        // left and right edges add up to 640.
        EXPECT_NEAR(first->getWorldBox().x + last->getWorldBox().right(), 640, 1);
        EXPECT_LE(last->getWorldBox().right(), 640);
        // The sections end on the buttons: a row past the list's edge runs under them, leaving no sliver above.
        EXPECT_NEAR(find("reportSections")->getWorldBox().y, first->getWorldBox().top(), 1);
        closeReport();
        // With the report closed, the mailbox is on top. It has to go as well, since the next turn
        // opens a new one.
        WindowManager::getCurrentWindow()->close();
        runFor(0.5);
    }
}

TEST_F(ReportWindowTest, EachReportRowIsTitledByItsResult) {
    const std::string oil = Language::get(std::string{kResourcePointKinds[2].name});
    // The title a report carries is a name or a point's key; the sentence around it comes from the
    // result. Flags are read together: a defence won with kResourcePoint gives "Defence of", the
    // kind and its level. The unknown result falls back to the wording of an invalid attack and
    // drops the name.
    const struct {
        int result;
        std::string title;
        std::string shown;
    } cases[] = {
        {FightMailInfo::kAttackWon, "Keeper", "Attack on Keeper"},
        {FightMailInfo::kDefenceLost, "Raider", "Attacked by Raider"},
        {FightMailInfo::kAttackLost | FightMailInfo::kResourcePoint, "oil_mine.17", "Attack on " + oil + " Lv.17"},
        {FightMailInfo::kDefenceWon | FightMailInfo::kResourcePoint, "oil_mine.17", "Defence of " + oil + " Lv.17"},
        {FightMailInfo::kAttackInvalid, "Keeper", "Attack failed to land"},
        // A result this client does not know.
        {64, "Keeper", "Attack failed to land"},
    };
    std::vector<std::int64_t> ids;
    // All reports are in the box before it opens, and ids keeps the order of cases, so one index
    // serves both below.
    for (const auto& [result, title, shown] : cases) ids.push_back(givenReport(result, defence(), title));
    openWindow<MailWindow>();
    tap("Reports");
    runFor(0.2);
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const auto row = find("mail" + std::to_string(ids[k]));
        EXPECT_EQ(textOf(row->child<Node>("mailTitle")), cases[k].shown);
        EXPECT_EQ(textOf(row->child<Node>("mailFrom")), "") << "a player's report has no sender line";
    }
}

TEST_F(ReportWindowTest, AReplayableBattleReplaysFromTheMailbox) {
    MailFightReportContent report = defence();
    report.isplayBack = true;
    const std::int64_t id = givenReport(FightMailInfo::kAttackWon, report);
    openReport(id);
    EXPECT_FALSE(find("btnPlay")->getIsGray());
    tap("btnPlay");
    runFor(0.2);
    // One tap asks for one replay, and by the id of the mail.
    EXPECT_EQ(replayed, std::vector<std::int64_t>{id});
    // The message that a battle can no longer be replayed must not appear here.
    EXPECT_TRUE(feedback.toasts.empty());
}

TEST_F(ReportWindowTest, RevengeFindsTheAttackerWhereHeStandsOrSaysHeHasGone) {
    // Revenge needs a real player on the map, so a second one joins the same server.
    Peer raider{*this, server, "raider"};
    MapCell home;
    // His home is looked up on the server under his own id, because the report has to name the
    // very cell where he stands.
    server.as(raider.record.profile.id.number(),
              [&](devserver::Context context) { home = devserver::homeOf(devserver::Player{context}); });
    MailFightReportContent report = defence();
    report.attackerId = raider.record.profile.id;
    report.attackFieldX = home.x;
    report.attackFieldY = home.y;
    openReport(givenReport(FightMailInfo::kDefenceLost, report));
    tap("reAttack");
    sync();
    ASSERT_EQ(targets.size(), 1U);
    // The button led to the raider's cell and not to the battlefield of the report, 10 and 20.
    EXPECT_EQ(targets[0].cell(), home);
    ASSERT_TRUE(targets[0].player());
    EXPECT_EQ(targets[0].player()->playerId, raider.record.profile.id);
    closeReport();
    WindowManager::getCurrentWindow()->close();
    runFor(0.5);

    // One cell beside his home: the report now names a place where he does not stand, as if he had
    // moved after the attack.
    report.attackFieldX = home.x + 1;
    openReport(givenReport(FightMailInfo::kDefenceLost, report));
    tap("reAttack");
    sync();
    // Still the one target from before: nothing opens when the attacker isn't at the cell, and the
    // player is told so instead.
    EXPECT_EQ(targets.size(), 1U);
    EXPECT_TRUE(shows(Language::get(texts::world::kTargetMoved)));
}

TEST_F(ReportWindowTest, EachWindowMayShareAtOnceAndTheAllianceIsOffered) {
    Peer wren{*this, server, "wren"};
    // The alliance is founded directly on the server, past the client; the login after it lets the
    // client learn that it belongs to one.
    foundTogether(server, playerId(), wren.record.profile.id.number(), AlliancePost::LEADER, AlliancePost::MEMBER,
                  "Wings");
    login();
    const std::int64_t id = givenReport(FightMailInfo::kAttackWon, defence());
    openReport(id);
    tap("btnSendChat");
    runFor(0.3);
    screenshot("social/report_share");
    for (const std::string name : {"shareWorld", "shareAlliance"}) {
        const auto button = find<Button>(name);
        const Rect picture = find(name + "Picture")->getWorldBox();
        // The picture ends before the button begins, so it can't cover the caption.
        EXPECT_LE(picture.right(), button->getWorldBox().x) << name << ": beside its button, not over the caption";
        // Level with the caption itself, which need not sit at the middle of the button.
        EXPECT_NEAR(picture.centre().y, button->uiText()->getWorldBox().centre().y, 1) << name;
    }
    tap("shareAlliance");
    sync();
    runFor(0.5);
    // The choice of channels closes once the share is made.
    EXPECT_TRUE(all<MUIAlter>().empty());
    ASSERT_FALSE(ChatManager::get().chatGroupInfosQueue.infos.empty());
    EXPECT_EQ(ChatManager::get().chatGroupInfosQueue.infos.back()->contentType, protocol::ChatContentType::Report);
    // A refusal leaves the gap as it was.
    closeReport();
    // The mailbox was never closed, so the row can be tapped again without openReport.
    tap("mail" + std::to_string(id));
    runFor(0.5);
    tap("btnSendChat");
    runFor(0.3);
    EXPECT_TRUE(find("shareWorld")) << "a new window shares at once";
    // Refuses the share itself, after the window has opened and offered its channels.
    server.next<protocol::ShareReport>({.refusal = ReturnCode::UNKNOW_ERROR});
    tap("shareWorld");
    sync();
    runFor(0.2);
    EXPECT_EQ(feedback.alerts.size(), 1U);
    // Still the same window: a share that had succeeded would now answer with the seconds left to
    // wait.
    tap("btnSendChat");
    runFor(0.3);
    EXPECT_TRUE(find("shareWorld")) << "a refused share starts no wait";
}

}  // namespace
}  // namespace morvask::test
