/*
 * Drives the mailbox, the mail reader and the mail editor against the development server, and
 * checks both the text on show and the requests the server counted. Mails reach the client by a
 * push, by a login after they were filed, or straight through MailManager for scout reports, which
 * these tests keep on the client alone. Widgets are found by name, a row's being "mail" plus its
 * id, so a test first needs the id from the client's box. Steps that talk to the server are
 * followed by sync(), and runFor() gives windows and pop-ups time to come and go.
 */
#include "screens/social/mail/mail_window.h"
#include "devserver/mail/mailbox.h"
#include "devserver/player/player.h"
#include "game/error_code.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/player/user_info.h"
#include "game/social/social_requests.h"
#include "game/states/daily_states.h"
#include "protocol/alliance/alliance_messages.h"
#include "protocol/mail/mail_messages.h"
#include "screens/common/popups/award_item.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/mail/send_mail_window.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_routes.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "support/alliance_founding.h"
#include "support/peer.h"
#include "support/screen_test.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask::test {
namespace {

using protocol::MailType;

class MailWindowTest : public ScreenTest {
protected:
    // Filled before a test body runs, since open(routes::AllianceMail{}) finds its window through
    // this table.
    MailWindowTest() { bindSocialRoutes(routeTable); }

    // The client's copy of a box, which may hold fewer mails than the server's until more pages
    // are loaded. The server's own box is reached through onServer().
    static const MailBox& box(MailBoxIndex index) { return MailManager::get().getMailBoxByIndex(index); }

    /// Letters to the player, filed without a push; the next login lists them.
    void given(int count, MailType type = MailType::Player) {
        onServer([&](devserver::Context player) {
            for (int index = 0; index < count; ++index)
                devserver::fileLetter(
                    player, MailBoxIndex::Common,
                    {type, "Wren<b>", "Letter " + std::to_string(index), "Body <i>" + std::to_string(index)});
        });
        // As after a return to the login.
        MailManager::get().clearAllMailData();
        // The login brings just the newest page. After given(24) the server holds 25 letters, the
        // welcome letter included, and the client lists 10 of them.
        login();
    }

    // The map is ordered by mail id and newer mails get higher ids, so its last key is the newest
    // mail. The box must not be empty: rbegin() of an empty map may not be dereferenced.
    std::int64_t newest(MailBoxIndex index) { return box(index).infos.rbegin()->first; }

    /// The rows of the box on show, as the list holds them: mail ids from the top, 0 for the row that loads more.
    std::vector<std::int64_t> listed(MailBoxIndex index = MailBoxIndex::Common) {
        // Each box has a list named after the number of its MailBoxIndex; the common box's is
        // "mailList1".
        const auto view = find("mailList" + std::to_string(static_cast<int>(index)));
        std::vector<std::int64_t> ids;
        // Reads the list's data and not its row widgets, so mails scrolled out of sight are in the
        // result too. The cast to a reference throws if the named widget is no MailView.
        for (const MailRowData& row : dynamic_cast<MailView&>(*view).list()->getDataList()) ids.push_back(row.id);
        return ids;
    }
    // Counts mails without the row that loads more: ten ids followed by a 0 give 10.
    std::size_t mails(MailBoxIndex index = MailBoxIndex::Common) {
        return std::ranges::count_if(listed(index), [](auto id) { return id != 0; });
    }

    /// Scrolls to the end, where the row that loads more stands, and taps it.
    void tapLoadMore(MailBoxIndex index = MailBoxIndex::Common) {
        // The row must be on screen to take a tap, hence the jump and the short wait for the list
        // to settle. The page asked for has not arrived on return, so callers sync() before they
        // count rows.
        dynamic_cast<MailView&>(*find("mailList" + std::to_string(static_cast<int>(index)))).list()->jumpToEnd();
        runFor(0.1);
        tap("mailLoadMore");
    }

    /// Battle reports filed at the server one after another; gives their ids.
    std::vector<std::int64_t> reported(int count) {
        std::vector<std::int64_t> ids;
        onServer([&](devserver::Context player) {
            for (int index = 0; index < count; ++index) {
                devserver::sendReport(player, protocol::FightMailInfo{{.type = MailType::Player}, 1, "Raider"}, {}, {});
                // The id is read back from the server's box right after each report is filed,
                // while that report is still the last key. The ids therefore come out in rising
                // order.
                ids.push_back(player.state<devserver::Mailbox>().of(MailBoxIndex::Reports).rbegin()->first);
            }
        });
        // Lets the pushed reports reach the client before a caller goes on.
        sync();
        return ids;
    }

    /// A scout report that takes the next id, as the world map's scout request gives it.
    std::int64_t scouted() {
        protocol::ScoutInfo seen;
        // Taking an id uses it up, though no mail is filed under it at the server. Reports sent
        // later get higher ids, so a scout report can stand between reports the server knows.
        onServer([&seen](devserver::Context player) { seen.id = devserver::nextMailId(player); });
        seen.isRead = true;
        seen.scoutType = ScoutType::City;
        seen.targetName2 = "Baron";
        MailManager::get().addScoutInfo(ScoutReport{seen, {20, 30, PlayerId{9001}}});
        return seen.id;
    }

    /// The question's answer runs once its pop-up has gone.
    void confirm() {
        tap("uiConfirmButton");
        // The wait has to come before sync(): the request leaves only after the pop-up has gone,
        // and a sync() made earlier would have nothing to wait for.
        runFor(0.5);
        sync();
    }

    // Ends the editing of a field. The tests do this before they read the text back or go on to
    // another field.
    void closeKeyboard() {
        pressKey(EditKey::Return);
        runFor(0.1);
    }
};

// A fresh player starts with one unread letter that carries a gift, which is where the counts of 1
// come from. The test claims the gift, closes the reader and opens the letter again.
TEST_F(MailWindowTest, TheWelcomeLetterOpensAndItsGiftIsClaimedOnce) {
    openWindow<MailWindow>();
    screenshot("social/mailbox");
    EXPECT_EQ(textOf("mailUnread"), "Unread: 1");
    EXPECT_EQ(textOf("mailTotal"), "Total: 1");
    const std::int64_t id = newest(MailBoxIndex::Common);
    EXPECT_EQ(textOf(find("mail" + std::to_string(id))->child<Node>("mailFrom")),
              Language::get(texts::social::kTapToOpen))
        << "a system letter names no sender";
    EXPECT_TRUE(find("mail" + std::to_string(id))->child<Node>("mailGift")->isVisible());
    tap("mail" + std::to_string(id));
    sync();
    runFor(0.5);
    screenshot("social/reader_gift");
    EXPECT_TRUE(find("readReply")->getIsGray()) << "the system takes no replies";
    tap("readClaim");
    sync();
    runFor(0.5);
    screenshot("social/reader_claimed");
    // Closes the pop-up that follows the claim, as it would otherwise stand over the reader. at()
    // throws if no such pop-up came up.
    tap(all<MUIAlter_noTitle>().at(0));
    runFor(0.5);
    EXPECT_TRUE(find("readClaim")->getIsGray());
    // The claim is noted on the body the client holds. That body serves the second opening too, so
    // the ReadMail count below stays at 1.
    EXPECT_TRUE(MailManager::get().mailContentBox.commonMailContents.at(id).isReward);

    WindowManager::getCurrentWindow()->close();
    runFor(0.5);
    EXPECT_EQ(textOf("mailUnread"), "Unread: 0");
    EXPECT_TRUE(find("mail" + std::to_string(id))->child<Node>("mailGift")->isVisible()) << "claimed, as before";
    tap("mail" + std::to_string(id));
    sync();
    EXPECT_EQ(server.count<protocol::ReadMail>(), 1) << "a body held is not fetched again";
}

TEST_F(MailWindowTest, ALetterFromAnotherPlayerArrivesOnTopAndIsAnsweredInTheReadersPlace) {
    Peer wren{*this, server, "wren"};
    openWindow<MailWindow>();
    // The subject holds angle brackets and the body an ampersand; both must come out on screen
    // just as they were sent, not be taken for markup.
    wren.call(protocol::SendMail{UserInfo::get().name, "Hi <there>", "Come & see"});
    sync();
    const std::int64_t id = newest(MailBoxIndex::Common);
    EXPECT_EQ(textOf("mailUnread"), "Unread: 2");
    EXPECT_EQ(textOf(find("mail" + std::to_string(id))->child<Node>("mailTitle")), "Hi <there>");
    tap("mail" + std::to_string(id));
    sync();
    runFor(0.5);
    EXPECT_EQ(textOf("readBody"), "Come & see");
    tap("readReply");
    runFor(0.5);
    EXPECT_EQ(textOf("mailName"), wren.record.profile.name);
    EXPECT_EQ(textOf("mailTheme"), "Hi <there>");
    // The tap puts the keyboard on the body. Name and subject were filled in by the reply and stay
    // as they are.
    tap("mailBodyArea");
    type("Thanks!");
    closeKeyboard();
    EXPECT_EQ(textOf("mailBody"), "Thanks!");
    screenshot("social/editor_reply");
    tap("mailSend");
    confirm();
    runFor(0.5);
    EXPECT_EQ(WindowManager::getCurrentWindow()->getName(), "MailWindow") << "the editor took the reader's place";
    EXPECT_EQ(box(MailBoxIndex::Sent).allCount, 1) << "the sent letter came back as a push";
    EXPECT_EQ(wren.pushes<protocol::MailPush>().size(), 2U) << "the letter wren sent, and the answer";
}

TEST_F(MailWindowTest, PagesFollowTheIdsAndTheLoadMoreRowGoesAtTheEnd) {
    // With the welcome letter the server holds 25 mails, which arrive as pages of 10, 10 and 5.
    given(24);
    openWindow<MailWindow>();
    EXPECT_EQ(mails(), 10U);
    EXPECT_EQ(listed().back(), 0) << "the row that loads more";
    tapLoadMore();
    sync();
    // A page that comes twice adds nothing.
    run(GetTenMailCommand{MailBoxIndex::Common, box(MailBoxIndex::Common).infos.begin()->first + 10});
    // The repeated request started ten ids above the lowest one held, so its page lies among rows
    // already listed. The count stays at 20 and no row appears twice.
    EXPECT_EQ(mails(), 20U);
    tapLoadMore();
    sync();
    EXPECT_EQ(mails(), 25U);
    // The last page brought 5 mails, and with all 25 held there is nothing left to load, so the
    // row with id 0 is gone from the list as well.
    EXPECT_TRUE(findAll("mailLoadMore").empty());
    const std::vector<std::int64_t> shown = listed();
    EXPECT_EQ(shown.size(), 25U);
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater{}));
    // Rows that show a mail name it; a spare row names none.
    for (const auto& row : all<MailItem>()) EXPECT_TRUE(row->isVisible() || row->getName().empty());
}

TEST_F(MailWindowTest, APullPastTheLastRowAsksForTheNextPageOnce) {
    given(24);
    openWindow<MailWindow>();
    const auto list = dynamic_cast<MailView&>(*find("mailList1")).list();
    list->jumpToEnd();
    runFor(0.1);
    const Vec2 from = list->getWorldBox().centre();
    // One drag without letting go, 200 steps of 3 units, so 600 units in all. Y grows upwards, so
    // this pulls the list on past its last row. Step after step lies beyond the end, yet one
    // request may leave: 10 mails and one page of 10 make the 20 checked below.
    press(from);
    for (int step = 1; step <= 200; ++step) moveTo(from + Vec2{0, 3.0 * step});
    release();
    sync();
    runFor(1);
    EXPECT_EQ(server.count<protocol::GetTenMail>(), 1);
    EXPECT_EQ(mails(), 20U);
}

TEST_F(MailWindowTest, AGiftClaimedElsewhereGreysTheClaim) {
    openWindow<MailWindow>();
    const std::int64_t id = newest(MailBoxIndex::Common);
    tap("mail" + std::to_string(id));
    sync();
    runFor(0.5);
    // Marks the gift as claimed at the server after the reader has fetched the body. The order
    // matters: the client still believes the gift is open and offers the claim, so the refusal
    // comes from the server.
    onServer([id](devserver::Context player) {
        auto& body = player.store().get<devserver::MailBody>(id);
        body.letter.isReward = true;
    });
    tap("readClaim");
    sync();
    EXPECT_EQ(feedback.alerts.at(0).text, ErrorCode::getErrInfo(ReturnCode::ALREADY_CLAIMED));
    EXPECT_TRUE(find("readClaim")->getIsGray());
    // The mail knows it too.
    WindowManager::getCurrentWindow()->close();
    // Opened again, the reader has to show the claim grey from what the client noted at the
    // refusal. The request count of 1 below shows that it did not ask a second time.
    runFor(0.5);
    tap("mail" + std::to_string(id));
    runFor(0.5);
    EXPECT_TRUE(find("readClaim")->getIsGray());
    EXPECT_EQ(server.count<protocol::GetSysAward>(), 1);
}

TEST_F(MailWindowTest, AClaimOnItsWayTakesNoSecondTap) {
    openWindow<MailWindow>();
    const std::int64_t id = newest(MailBoxIndex::Common);
    tap("mail" + std::to_string(id));
    sync();
    runFor(0.5);
    // Must be set before the tap, as it applies to the next claim the server gets. The second tap
    // comes after 16 seconds, inside the 20 the answer takes, and the checks come after 21, when
    // it has arrived.
    server.next<protocol::GetSysAward>({.delaySeconds = 20});
    tap("readClaim");
    runFor(16);  // the input mask has lifted, and the claim still stands
    tap("readClaim");
    runFor(5);
    sync();
    EXPECT_EQ(server.count<protocol::GetSysAward>(), 1);
    EXPECT_TRUE(feedback.alerts.empty());
    EXPECT_TRUE(find("readClaim")->getIsGray());
}

TEST_F(MailWindowTest, AReplyTakesTheSubjectWholeAndTheEditorStopsAtTheServersLimits) {
    Peer wren{*this, server, "wren"};
    openWindow<MailWindow>();
    // Sixteen wide letters count 32, as much as a subject holds.
    const std::string subject = "飞行员们今晚在机库集合准备出发去北方";
    // substr() counts bytes, and each of these characters takes three in UTF-8. 16 * 3 = 48 bytes
    // therefore end cleanly after the sixteenth of the 18 characters, with none cut in half.
    const std::string fits = subject.substr(0, 16 * 3);
    ASSERT_EQ(wren.call(protocol::SendMail{UserInfo::get().name, fits, "."}).state, ReturnCode::SUCCESS);
    sync();
    tap("mail" + std::to_string(newest(MailBoxIndex::Common)));
    sync();
    runFor(0.5);
    tap("readReply");
    runFor(0.5);
    EXPECT_EQ(textOf("mailTheme"), fits) << "unchanged, with no prefix";
    // Offers all 18 characters, which would count 36. The editor keeps the 16 that count 32, so
    // the text is again the same as the subject the server accepted from wren.
    fillIn("mailTheme", subject);
    closeKeyboard();
    EXPECT_EQ(textOf("mailTheme"), fits);
    tap("mailBodyArea");
    // One letter more than a body holds: 801 typed, 800 kept.
    type(std::string(801, 'b'));
    closeKeyboard();
    EXPECT_EQ(textOf("mailBody"), std::string(800, 'b'));
    tap("mailSend");
    confirm();
    EXPECT_TRUE(feedback.alerts.empty()) << "what the editor lets through, the server takes";
    EXPECT_EQ(wren.pushes<protocol::MailPush>().size(), 2U);
}

TEST_F(MailWindowTest, AnAllianceMailGoesToEveryMemberWithoutARecipient) {
    Peer wren{*this, server, "wren"};
    foundTogether(server, playerId(), wren.record.profile.id.number(), AlliancePost::LEADER, AlliancePost::MEMBER,
                  "Wings");
    // The alliance was founded at the server behind the client's back, so the client learns of its
    // membership from this login. It has to come before the editor is opened.
    login();
    open(routes::AllianceMail{});
    runFor(0.5);
    EXPECT_EQ(textOf("mailName"), Language::get(texts::social::kWholeAlliance));
    fillIn("mailTheme", "Muster");
    closeKeyboard();
    tap("mailBodyArea");
    type("At dawn <all>");
    closeKeyboard();
    tap("mailSend");
    confirm();
    runFor(0.2);
    EXPECT_TRUE(all<SendMailWindow>().empty()) << "sent, the editor closes";
    EXPECT_TRUE(shows(Language::get(texts::social::kMailSent)));
    // An alliance mail has a request of its own; the one for a single recipient must not be used
    // for it.
    EXPECT_EQ(server.count<protocol::SendMail>(), 0);
    ASSERT_EQ(server.count<protocol::SendAllianceMail>(), 1);
    const auto letters = wren.pushes<protocol::MailPush>();
    ASSERT_EQ(letters.size(), 1U);
    // std::get throws if the push carries another kind of header, so this line also checks that
    // the letter arrived as a common mail.
    const auto& header = std::get<protocol::CommonAndSendMailInfo>(letters[0].header);
    EXPECT_EQ(header.title, "Muster");
    EXPECT_EQ(DailyStates::get().getAllianceMailCount(), 1);
}

TEST_F(MailWindowTest, DeleteTakesTheTickedMailOrElseTheWholeBox) {
    given(3);
    openWindow<MailWindow>();
    // Four mails fit on one page, so the list has no 0 row and can be compared whole. The copy is
    // taken before the deletion and then loses its second entry, which makes it the list expected
    // afterwards.
    std::vector<std::int64_t> kept = listed();
    ASSERT_EQ(kept.size(), 4U) << "the welcome letter and three more";
    const std::int64_t ticked = kept[1];
    kept.erase(kept.begin() + 1);
    tap(find("mail" + std::to_string(ticked))->child<Node>("mailTick"));
    tap("mailDelete");
    EXPECT_TRUE(shows("Delete the ticked mail?"));
    confirm();
    EXPECT_EQ(listed(), kept) << "the ticked one went, and only it";
    EXPECT_EQ(textOf("mailTotal"), "Total: 3");

    // No tick is left, so the same button now means the whole box and asks a different question. A
    // third tap, on the empty box, asks nothing and only says so.
    tap("mailDelete");
    EXPECT_TRUE(shows("Delete for good? This can't be undone."));
    confirm();
    EXPECT_TRUE(listed().empty());
    tap("mailDelete");
    EXPECT_TRUE(shows("There is no mail to delete."));
}

TEST_F(MailWindowTest, TickedScoutReportsGoWithoutARequest) {
    protocol::ScoutInfo seen;
    // An id set by hand that the server has no mail for. The report lives in MailManager alone, so
    // its deletion has to be done there, and the count of BatchDeleteMail below stays at 0.
    seen.id = 900000;
    seen.isRead = true;
    seen.scoutType = ScoutType::City;
    seen.targetName2 = "Baron";
    MailManager::get().addScoutInfo(ScoutReport{seen, {20, 30, PlayerId{9001}}});
    openWindow<MailWindow>();
    tap("Reports");
    runFor(0.2);
    EXPECT_EQ(textOf(find("mail900000")->child<Node>("mailTitle")), "Scout report: Baron");
    tap(find("mail900000")->child<Node>("mailTick"));
    tap("mailDelete");
    confirm();
    EXPECT_TRUE(findAll("mail900000").empty());
    EXPECT_EQ(server.count<protocol::BatchDeleteMail>(), 0);
    EXPECT_TRUE(shows("Deleted."));
}

TEST_F(MailWindowTest, AScoutReportKeptOverALoginCountsAndLeavesNoReportUnpaged) {
    // Number the 18 ids in the order they are taken: reports 1 to 5, the scout report 6, reports 7
    // to 18. The login's page brings 9 to 18, so 7 and 8 are missing while 6 is held. A next page
    // asked for from the lowest id held would start below 6 and leave out 7 and 8 for good.
    std::vector<std::int64_t> expected = reported(5);
    const std::int64_t scout = scouted();
    const std::vector<std::int64_t> later = reported(12);
    expected.insert(expected.end(), later.begin(), later.end());
    expected.push_back(scout);
    std::ranges::sort(expected, std::greater{});
    // The connection comes back: the login's page holds the newest ten reports, and the scout report stays.
    login();
    openWindow<MailWindow>();
    tap("Reports");
    runFor(0.2);
    // The server counts 17 reports; the scout report it does not hold has to be added on the
    // client.
    EXPECT_EQ(textOf("mailTotal"), "Total: 18");
    tapLoadMore(MailBoxIndex::Reports);
    sync();
    // The second page brings the remaining seven reports. expected holds no 0, so the comparison
    // also fails if the row that loads more is still there.
    EXPECT_EQ(listed(MailBoxIndex::Reports), expected) << "every report, in id order, and nothing more to load";
    EXPECT_EQ(textOf("mailTotal"), "Total: 18");
}

// The server's box of reports is empty here, so a total taken from the server alone would be 0 and
// the delete button would find nothing to delete. The scout report kept by the client has to count
// in both places.
TEST_F(MailWindowTest, ABoxOfScoutReportsAloneIsDeletedAfterALogin) {
    scouted();
    login();
    openWindow<MailWindow>();
    tap("Reports");
    runFor(0.2);
    EXPECT_EQ(textOf("mailTotal"), "Total: 1");
    tap("mailDelete");
    EXPECT_TRUE(shows("Delete for good? This can't be undone."));
    confirm();
    EXPECT_TRUE(listed(MailBoxIndex::Reports).empty());
    EXPECT_EQ(textOf("mailTotal"), "Total: 0");
}

TEST_F(MailWindowTest, TheSentTabHidesTheUnreadCount) {
    openWindow<MailWindow>();
    tap("Sent");
    runFor(0.2);
    // The line is taken away altogether, not set to zero.
    EXPECT_TRUE(findAll("mailUnread").empty());
    EXPECT_EQ(textOf("mailTotal"), "Total: 0");
    screenshot("social/mailbox_sent");
}

TEST_F(MailWindowTest, AnAllianceMailHasNoRecipientToChoose) {
    // No alliance is founded in this test: the mode handed to the editor is enough to decide the
    // label and the dead recipient key.
    openWindow<SendMailWindow>(SendMailWindow::Mode::Alliance);
    screenshot("social/editor_alliance");
    EXPECT_EQ(textOf("mailName"), "All alliance members");
    tap("mailRecipient");
    runFor(0.3);
    EXPECT_TRUE(findAll("friendPicker").empty());
}

TEST_F(MailWindowTest, TheRecipientKeyLooksAndActsInertOnlyForAnAllianceMail) {
    // The first entry is spelt out as a std::pair to fix the element type; the bare braces after
    // it could not be deduced on their own.
    for (const auto& [mode, inert] : {std::pair{SendMailWindow::Mode::New, false},
                                      {SendMailWindow::Mode::ToPlayer, false},
                                      {SendMailWindow::Mode::Alliance, true}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto editor = openWindow<SendMailWindow>(mode);
        const auto key = find<Button>("mailRecipient");
        EXPECT_EQ(key->getIsGray(), inert);
        EXPECT_EQ(key->isEnabled(), !inert);
        // What a hand steered from outside is offered: a key that does nothing is not among them.
        EXPECT_EQ(buttonsInSight(*editor).find("=mailRecipient") == std::string::npos, inert);
        // Takes the editor away before the next mode opens its own, so that find("mailRecipient")
        // meets a single key in each pass.
        WindowManager::pop();
        runFor(0.5);
    }
}

TEST_F(MailWindowTest, APickedFriendBecomesTheRecipient) {
    openWindow<SendMailWindow>(SendMailWindow::Mode::New);
    tap("mailRecipient");
    runFor(0.5);
    EXPECT_TRUE(find("noFriendsToPick")) << "no friends yet";
    tap("uiCloseButton");
    runFor(0.5);

    Peer wren{*this, server, "wren"};
    // The friend is added while the editor stays open. The picker has to read the friend list when
    // it opens, as it showed none a moment ago.
    run(AddFriendCommand{{wren.record.profile.name, wren.record.profile.id}});
    tap("mailRecipient");
    runFor(0.5);
    tap(Language::get(texts::social::kPick));
    runFor(0.5);
    EXPECT_TRUE(findAll("friendPicker").empty());
    EXPECT_EQ(textOf("mailName"), wren.record.profile.name);
    // Neither subject nor body was filled in; the letter is sent and delivered all the same.
    tap("mailSend");
    confirm();
    EXPECT_EQ(wren.pushes<protocol::MailPush>().size(), 1U) << "the letter went to the friend picked";
}

TEST_F(MailWindowTest, ASentMailShowsItsRecipientAndCanOnlyBeDeleted) {
    Peer wren{*this, server, "wren"};
    run(SendMailCommand{{wren.record.profile.name, "Hello", "Body"}});
    sync();
    openWindow<MailWindow>();
    tap("Sent");
    runFor(0.2);
    tap("mail" + std::to_string(newest(MailBoxIndex::Sent)));
    sync();
    runFor(0.5);
    EXPECT_EQ(textOf("readName"), wren.record.profile.name);
    EXPECT_TRUE(shows(Language::get(texts::social::kToLabel)));
    EXPECT_TRUE(findAll("readReply").empty());
    EXPECT_NEAR(find("readDelete")->getWorldBox().centre().x, 320, 1);
    // A refusal leaves the reader and the row.
    server.next<protocol::DeleteMail>({.refusal = ReturnCode::UNKNOW_ERROR});
    tap("readDelete");
    confirm();
    EXPECT_EQ(WindowManager::getCurrentWindow()->getName(), "ReadMailWindow");
    EXPECT_EQ(box(MailBoxIndex::Sent).allCount, 1);
    tap("readDelete");
    confirm();
    runFor(0.5);
    EXPECT_EQ(WindowManager::getCurrentWindow()->getName(), "MailWindow");
    EXPECT_EQ(mails(MailBoxIndex::Sent), 0U);
}

TEST_F(MailWindowTest, SixRewardsTakeTwoCentredRows) {
    // given() files letters without a gift, so this one is filed by hand. It needs the same
    // clearing and login afterwards to reach the client.
    onServer([](devserver::Context player) {
        devserver::fileLetter(
            player, MailBoxIndex::Common,
            {MailType::System, "HQ", "Six", "For you",
             protocol::AwardData{.exp = 1, .gems = 2, .money = 3, .steel = 4, .oil = 5, .silicon = 6}});
    });
    MailManager::get().clearAllMailData();
    login();
    openWindow<MailWindow>();
    tap("mail" + std::to_string(newest(MailBoxIndex::Common)));
    sync();
    runFor(0.5);
    const auto panel = find("readAward");
    EXPECT_EQ(panel->getHeight(), 50 + 200 + 100);
    const auto tiles = all<AwardItem>();
    ASSERT_EQ(tiles.size(), 6U);
    const double middle = panel->getWorldBox().centre().x;
    // In a row of five the third tile, index 2, is the middle one and must stand on the panel's
    // centre line. The sixth, index 5, is alone in its row and must stand there too. Y grows
    // upwards, so the lower row has the smaller value.
    EXPECT_NEAR(tiles[2]->getWorldBox().centre().x, middle, 1) << "five in the first row";
    EXPECT_NEAR(tiles[5]->getWorldBox().centre().x, middle, 1) << "the sixth alone below";
    EXPECT_LT(tiles[5]->getWorldBox().y, tiles[0]->getWorldBox().y);
    EXPECT_GT(find("readBody")->getWorldBox().y, panel->getWorldBox().top()) << "the body ends above the panel";
}

TEST_F(MailWindowTest, ARefusedLetterKeepsItsText) {
    openWindow<SendMailWindow>(SendMailWindow::Mode::ToPlayer, "Nobody Here");
    // Narrow letters count one each, so 32 of the 40 remain, where a subject of wide ones ends at
    // 16.
    fillIn("mailTheme", std::string(40, 's'));
    closeKeyboard();
    EXPECT_EQ(textOf("mailTheme"), std::string(32, 's')) << "the subject stops at the server's limit";
    // The editor does not check the name itself: the letter goes to the server, which knows no
    // such player. After the refusal the window must stay open with its fields, so that the name
    // can be put right.
    tap("mailSend");
    confirm();
    ASSERT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(feedback.alerts[0].text, "Commander not found.");
    EXPECT_EQ(textOf("mailName"), "Nobody Here");
    EXPECT_EQ(WindowManager::getCurrentWindow()->getName(), "SendMailWindow");
}

}  // namespace
}  // namespace morvask::test
