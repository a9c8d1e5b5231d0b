/*
 * Runs the mail client against a development server and compares what both sides hold. `onServer`
 * changes the server's mailboxes, `sync` lets the client catch up, `run` sends a client command
 * and returns its reply, and a `Peer` acts as a second player. The client keeps headers and counts
 * per box, with the bodies apart from them; a login brings the newest page and `GetTenMailCommand`
 * the older ones. A new player's Common box already holds a gift mail, which the expected counts
 * include.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "devserver/arena/arena_state.h"
#include "devserver/mail/mailbox.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/mail/report_names.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "services/language.h"
#include "support/mirror.h"
#include "support/world_test.h"

namespace morvask::test {
namespace {

using namespace protocol;
using devserver::Context;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using enum MailBoxIndex;

class MailTest : public WorldTest {
protected:
    static MailManager& mail() { return MailManager::get(); }
    static const MailBox& box(MailBoxIndex index) { return mail().getMailBoxByIndex(index); }
    // Headers are ordered by id, and a later mail has a higher one, so the first entry is the
    // oldest. The box must not be empty, here as in `newestIn`.
    static std::int64_t oldestIn(MailBoxIndex index) { return box(index).infos.begin()->first; }
    static std::int64_t newestIn(MailBoxIndex index) { return box(index).infos.rbegin()->first; }
    /// Unread, and in all.
    static std::pair<int, int> counts(MailBoxIndex index) { return {box(index).notReadCount, box(index).allCount}; }

    // Gives `count` separate letters without attachment. The client has them, unread, once `sync`
    // returns.
    void receiveLetters(int count) {
        onServer([count](Context player) {
            for (int i = 0; i < count; ++i) sendLetter(player, {.title = "News"});
        });
        sync();
    }

    // The honor and the seed are marks that the sharing test reads back through other requests.
    void receiveReport() {
        onServer([](Context player) {
            sendReport(player, {}, {.honor = 7, .isplayBack = true}, {.seed = 42, .winner = 1});
        });
        sync();
    }

    // Drops the client's mail first, so what is seen afterwards comes from the login alone. A bare
    // `login()` keeps the client's state and stands for a silent reconnect.
    void returnToLogin() {
        UserInfoMgr::get().clearChatAndMailData();
        login();
    }
};

TEST_F(MailTest, TwoPlayersWriteToEachOther) {
    Peer pal{*this, server, "pal"};
    const std::string palName = pal.record.profile.name;
    run(SendMailCommand{{palName, "Hello", "Fly safe"}});
    // A sent mail is listed as read from the start, and its header names the recipient where a
    // received one names the sender.
    EXPECT_EQ(counts(Sent), std::pair(0, 1));
    EXPECT_EQ(std::get<CommonAndSendMailInfo>(box(Sent).infos.begin()->second).sourceName, palName);
    run(ReadMailCommand{Sent, newestIn(Sent)});
    EXPECT_EQ(mail().mailContentBox.sendMailContents.at(newestIn(Sent)).content, "Fly safe");

    const auto arrived = std::get<CommonAndSendMailInfo>(pal.pushes<MailPush>().at(0).header);
    EXPECT_EQ(pal.call(ReadMail{{Common, arrived.id}}).reply.letter.content, "Fly safe");
    // The id belongs to the other player's mailbox, so the sender cannot read the mail with it.
    EXPECT_EQ(run(ReadMailCommand{Common, arrived.id}).state, ReturnCode::NOT_FOUND);

    hear(mail(), MailManager::receivedIn(Common), "common");
    hear(mail(), MailManager::EVT_TYPE_RECEIVE_MAIL, "any");
    pal.call(SendMail{arrived.sourceName, "Hello", "You too"});
    sync();
    // The gift mail and the answer, both unread.
    EXPECT_EQ(counts(Common), std::pair(2, 2));
    hear(mail(), MailManager::about(MailManager::EVT_TYPE_READ_MAIL, Common, newestIn(Common)), "read");
    // Reading the same mail again dispatches the read event a second time but lowers the unread
    // count only once, from 2 to 1.
    for (int i = 0; i < 2; ++i) run(ReadMailCommand{Common, newestIn(Common)});
    EXPECT_EQ(takeHeard(), (Names{"common", "any", "read", "read"}));
    EXPECT_EQ(counts(Common), std::pair(1, 2));
    returnToLogin();
    EXPECT_EQ(counts(Common), std::pair(1, 2));
    EXPECT_EQ(counts(Sent), std::pair(0, 1));
}

TEST_F(MailTest, AMailIsRefusedForAStrangerAnOverlongTextOrABlackList) {
    Peer pal{*this, server, "pal"};
    const std::string name = pal.record.profile.name;
    EXPECT_EQ(run(SendMailCommand{}).state, ReturnCode::PLAYER_NOT_FOUND);
    // Refused as too long, the way a chat line or a name is.
    EXPECT_EQ(run(SendMailCommand{{name, std::string(33, 'x')}}).state, ReturnCode::BAD_NAME);
    EXPECT_EQ(run(SendMailCommand{{name, "", std::string(801, 'x')}}).state, ReturnCode::BAD_NAME);
    // The list that matters is the recipient's: it names the sender, and the refusal goes to the
    // sender.
    change(cityOf(pal).id,
           [&](const devserver::Player& player) { player.record().blackList.contacts = {{PlayerId{playerId()}}}; });
    EXPECT_EQ(run(SendMailCommand{{name}}).state, ReturnCode::BLOCKED);
    // A refused mail leaves no copy in Sent and reaches nobody.
    EXPECT_TRUE(box(Sent).infos.empty());
    EXPECT_TRUE(pal.pushes<MailPush>().empty());
}

TEST_F(MailTest, ARequestAboutTheWrongBoxOrMailChangesNothing) {
    const std::int64_t gift = newestIn(Common);
    receiveLetters(1);
    receiveReport();
    // ArenaReports is a box that the sharing test does delete from once it holds a report; here
    // these requests about it fail just as those for a bare number do.
    const std::vector noSuchBox{
        run(GetTenMailCommand{ArenaReports, gift}).state, run(DeleteMailCommand{MailBoxIndex{9}, gift}).state,
        run(BatchDeleteMailCommand{ArenaReports, {gift}}).state, run(DeleteAllMailCommand{ArenaReports}).state};
    EXPECT_THAT(noSuchBox, testing::Each(ReturnCode::UNKNOW_ERROR));
    // The newest letter has no attachment, and the gift below is no battle report: an existing id
    // of the wrong kind is answered like a missing one.
    EXPECT_EQ(run(GetSysAwardCommand{newestIn(Common)}).state, ReturnCode::NOT_FOUND);
    EXPECT_EQ(run(PlayBackCommand{{gift}}).state, ReturnCode::NOT_FOUND);

    Peer stranger{*this, server, "stranger"};
    EXPECT_EQ(stranger.call(GetSysAward{gift}).state, ReturnCode::NOT_FOUND);
    EXPECT_EQ(stranger.call(PlayBack{newestIn(Reports)}).state, ReturnCode::NOT_FOUND);
    // The other player's delete names the gift's id but must act on that player's own box. The
    // counts stay, and the claim at the end shows that the gift was neither removed nor used up.
    stranger.call(DeleteMail{{Common, gift}});
    EXPECT_EQ(counts(Common), std::pair(2, 2));
    EXPECT_EQ(run(GetSysAwardCommand{gift}).state, ReturnCode::SUCCESS);
}

TEST_F(MailTest, TheWelcomeGiftIsClaimedOnce) {
    const std::int64_t id = newestIn(Common);
    const double gold = PlayerInstance::get().getGold();
    // `value()` throws if the letter has no award, so a welcome mail without a gift fails the test
    // here.
    const AwardData gift = run(ReadMailCommand{Common, id}).reply.letter.awardData.value();
    EXPECT_EQ(run(GetSysAwardCommand{id}).reply, gift);
    EXPECT_EQ(run(GetSysAwardCommand{id}).state, ReturnCode::ALREADY_CLAIMED);
    EXPECT_TRUE(mail().mailContentBox.commonMailContents.at(id).isReward);
    // Only the first claim pays: the refused second one must not add the money again.
    EXPECT_EQ(PlayerInstance::get().getGold(), gold + gift.money);

    returnToLogin();
    // After a full login the gold is the server's figure, so server and client each paid once.
    EXPECT_EQ(PlayerInstance::get().getGold(), gold + gift.money);
    EXPECT_EQ(counts(Common), std::pair(0, 1));
    EXPECT_TRUE(std::get<CommonAndSendMailInfo>(box(Common).infos.at(id)).isReward);
}

TEST_F(MailTest, ABoxIsLoadedPageByPageAndASilentLoginStartsItAgainFromItsOwnPage) {
    // With the gift there are 25 mails, which arrive as pages of 10, 10 and 5.
    receiveLetters(24);
    returnToLogin();
    for (const std::size_t loaded : {10U, 20U}) {
        EXPECT_EQ(box(Common).infos.size(), loaded);
        EXPECT_EQ(box(Common).hasMore, true);
        // The oldest header held is the cursor: the reply continues with the mails older than it.
        run(GetTenMailCommand{Common, oldestIn(Common)});
    }
    EXPECT_EQ(box(Common).infos.size(), 25U);
    EXPECT_EQ(box(Common).hasMore, false);
    // A scout report is entered on the client alone, so a login that emptied the box would lose it
    // for good.
    mail().addScoutInfo({{{.id = 900, .isRead = true}}, {}});
    // More than a page of letters comes while the connection is lost.
    onServer([](Context player) {
        for (int i = 0; i < 15; ++i) devserver::fileLetter(player, Common, {MailType::Player, "Wren", "Away", "Hi"});
    });
    login();
    // The login replaces the 25 headers held by its own page. Merged, the newest 10 of 15 missed
    // letters would sit above the old 25 with 5 lacking between them, and paging on from the
    // oldest header would never reach those.
    EXPECT_EQ(box(Common).infos.size(), 10U);
    EXPECT_EQ(box(Common).hasMore, true) << "the login's flag, not the one paged to before";
    EXPECT_TRUE(box(Reports).infos.contains(900)) << "a scout report is held nowhere else";
    // The counts cover the whole box on the server, 25 and 15 mails, not just the 10 headers
    // loaded.
    EXPECT_EQ(counts(Common), std::pair(40, 40));
    while (box(Common).hasMore.value_or(false)) run(GetTenMailCommand{Common, oldestIn(Common)});
    EXPECT_EQ(std::ssize(box(Common).infos), 40) << "paging leaves no gap behind the login's page";
}

TEST_F(MailTest, TheMirrorComparesTheBoxesPagedToTheirEndAndSeesAClaimAndAMailThatTheClientMissed) {
    const std::int64_t gift = newestIn(Common);
    // Reading the gift now puts its body on the client, so that the claim missed later shows up as
    // a difference in that mail.
    run(ReadMailCommand{Common, gift});
    receiveLetters(24);
    login();
    // Two pages of ten; the letter sent next makes the 21.
    run(GetTenMailCommand{Common, oldestIn(Common)});
    // A claim marks the body; the header says so once the server sends it anew.
    onServer([](Context player) { sendLetter(player, {.title = "Gift", .attachment = AwardData{.money = 5}}); });
    sync();
    run(ReadMailCommand{Common, newestIn(Common)});
    ASSERT_EQ(run(GetSysAwardCommand{newestIn(Common)}).state, ReturnCode::SUCCESS);
    // The client holds 21 of the 26 and the server's next login 10: both page to the end.
    pageEveryMailbox(*this);
    EXPECT_EQ(box(Common).infos.size(), 26U);
    const Mirror paged = Mirror::takeFetched();
    login();
    fetchAsTheWindowsDo(*this, paged);
    EXPECT_THAT(paged.differencesTo(Mirror::takeFetched(), {}), IsEmpty());

    // The claim's reply came cut, and a mail went on the server that the client still lists.
    log.expectError("NetErr");
    // The server carries out the claim but its reply does not arrive whole, so the client goes on
    // showing the gift as unclaimed.
    server.next<GetSysAward>({.cut = true});
    exec(GetSysAwardCommand{gift});
    sync();
    const std::int64_t gone = newestIn(Common);
    // Erased behind the client's back: the header stays listed until the next login.
    onServer([gone](Context player) { devserver::eraseMail(player, Common, gone); });
    const Mirror kept = Mirror::take();
    const Mirror keptFetched = Mirror::takeFetched();
    login();
    // Besides what the claim gave.
    EXPECT_THAT(kept.differencesTo(Mirror::take(), {"item", "resource"}), ElementsAre("mail count 1: 26 against 25"));
    // The count above shows only that a mail is gone. Comparing the fetched mails names both: the
    // gift by its claim and the erased mail by its absence.
    fetchAsTheWindowsDo(*this, keptFetched);
    EXPECT_THAT(
        keptFetched.differencesTo(Mirror::takeFetched(), {}),
        UnorderedElementsAre(StartsWith(fmt::format("mail 1 {}:", gift)), StartsWith(fmt::format("mail 1 {}:", gone))));
}

/// The failures that paging every box reports.
std::vector<std::string> failuresOfPaging(ServerRig& game, LostPages lost) {
    testing::TestPartResultArray failures;
    {
        // While the reporter lives, failures raised on this thread go into `failures` and do not
        // fail the running test. The inner block ends that before the messages are copied out.
        const testing::ScopedFakeTestPartResultReporter reporter{
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures};
        pageEveryMailbox(game, lost);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < failures.size(); ++i) messages.emplace_back(failures.GetTestPartResult(i).message());
    return messages;
}

TEST_F(MailTest, APageThatTheServerRefusesOrDropsFailsThePagingUnlessTheServerFailsOnPurposeAndThenLeavesTheBox) {
    receiveLetters(24);
    login();
    ASSERT_EQ(box(Common).hasMore, true);
    // Set for the next such request only, so the pages asked for later are answered normally.
    server.next<GetTenMail>({.refusal = ReturnCode::UNKNOW_ERROR});
    EXPECT_THAT(failuresOfPaging(*this, LostPages::Fail), ElementsAre(HasSubstr("brought nothing")));

    for (const devserver::Fault& fault :
         {devserver::Fault{.refusal = ReturnCode::UNKNOW_ERROR}, devserver::Fault{.drop = true}}) {
        // Puts the box back to its first page of ten; both faults then meet the same starting
        // point.
        login();
        server.next<GetTenMail>(fault);
        EXPECT_THAT(failuresOfPaging(*this, LostPages::LeaveTheBox), IsEmpty());
        EXPECT_EQ(box(Common).infos.size(), 10U) << "the login's page alone";
        EXPECT_EQ(box(Common).hasMore, true) << "the box says that it is short of its end";
    }
    // No fault is set any more, so paging resumes at the ten headers held and reaches all 25.
    pageEveryMailbox(*this);
    EXPECT_EQ(std::ssize(box(Common).infos), 25) << "the next paging goes on to the end";
    EXPECT_EQ(box(Common).hasMore, false);
}

TEST_F(MailTest, AFullBoxKeepsWhatThePlayerWasToldOfAndDropsItsOldestMailButNoAttachmentAtTheNextLogin) {
    const std::int64_t gift = newestIn(Common);
    constexpr int kKept = devserver::Mailbox::kMailsPerBox;
    // Twenty letters more than a box keeps, and the gift besides, which explains the 21 below.
    receiveLetters(kKept + 20);
    EXPECT_EQ(counts(Common), std::pair(kKept + 21, kKept + 21));
    // The very first entry is the gift; the one after it is the oldest ordinary letter and so the
    // first to go.
    const std::int64_t firstPushed = std::next(box(Common).infos.begin())->first;
    EXPECT_EQ(run(ReadMailCommand{Common, firstPushed}).state, ReturnCode::SUCCESS) << "the server still holds it";
    login();
    EXPECT_EQ(counts(Common), std::pair(255, 255)) << "a byte's largest count";
    while (box(Common).hasMore.value_or(false)) run(GetTenMailCommand{Common, oldestIn(Common)});
    EXPECT_EQ(std::ssize(box(Common).infos), kKept);
    EXPECT_FALSE(box(Common).infos.contains(firstPushed));
    // The gift is older than the letter just dropped, yet its unclaimed attachment keeps it on the
    // server.
    EXPECT_EQ(run(GetSysAwardCommand{gift}).state, ReturnCode::SUCCESS);
}

TEST_F(MailTest, DeletingLowersTheCountsAsOnTheServer) {
    receiveLetters(4);
    const std::int64_t newest = newestIn(Common);
    // Of the five mails one is now read, so deleting it must lower the total but not the unread
    // count.
    run(ReadMailCommand{Common, newest});
    // Each listener is named by its distance from the newest id. The events come in the order of
    // the batch, so "2" is heard before "0".
    for (const auto id : {newest, newest - 2}) {
        hear(mail(), MailManager::about(MailManager::EVT_TYPE_DELETE_ONE_MAIL, Common, id),
             std::to_string(newest - id));
    }
    run(BatchDeleteMailCommand{Common, {newest - 2, newest}});
    run(DeleteMailCommand{Common, newest - 1});
    EXPECT_EQ(takeHeard(), (Names{"2", "0"}));
    EXPECT_TRUE(mail().mailContentBox.commonMailContents.empty());
    // Five less three leaves two. Of the four unread mails two were deleted, which leaves two
    // unread as well.
    EXPECT_EQ(counts(Common), std::pair(2, 2));
    returnToLogin();
    EXPECT_EQ(counts(Common), std::pair(2, 2));

    run(DeleteAllMailCommand{Common});
    EXPECT_FALSE(mail().judgeMailIsRead());
    // An emptied box does not know whether more follows: the flag has no value, which is not the
    // same as false.
    EXPECT_EQ(box(Common).hasMore, std::nullopt);
    returnToLogin();
    EXPECT_TRUE(box(Common).infos.empty());
}

TEST_F(MailTest, TheUnreadCountIgnoresScoutReportsAndNeverFallsBelowZero) {
    receiveReport();
    const std::int64_t report = newestIn(Reports);
    hear(mail(), MailManager::receivedIn(Reports), "reports");
    hear(mail(), MailManager::EVT_TYPE_RECEIVE_MAIL, "any");
    mail().addScoutInfo({{{.id = 900, .isRead = false}}, {}});
    // A scout report raises the event of its own box but not the general one for received mail.
    EXPECT_EQ(takeHeard(), Names{"reports"});
    // The scout report enters the total and not the unread count, though it is itself unread.
    // Deleting it below likewise changes only the total.
    EXPECT_EQ(counts(Reports), std::pair(1, 2));
    mail().batchDeleteScoutMail({900});
    EXPECT_EQ(counts(Reports), std::pair(1, 1));

    // An empty overview sets the unread count to zero while the report is still unread on the
    // server. Reading it must leave 0: at -1, the next report would only bring the count back to 0
    // and the last check would fail.
    mail().decode(MailOverview{});
    run(ReadMailCommand{Reports, report});
    receiveReport();
    EXPECT_TRUE(mail().judgeFightMailIsRead());
}

TEST_F(MailTest, OthersSeeAReportOnlyWhileItIsSharedAndKept) {
    receiveReport();
    onServer([](Context player) {
        // Arena reports are kept in a state of their own, so this one is filed there directly,
        // under the id 5 that the loop uses.
        player.state<devserver::ArenaState>().keep({{{{.id = 5}}}, {.honor = 7}, {.seed = 42, .winner = 1}});
    });
    Peer reader{*this, server, "reader"};
    // Both reports carry honor 7 and seed 42, so the same checks serve for either box.
    for (const MailAddress report : {MailAddress{Reports, newestIn(Reports)}, {ArenaReports, 5}}) {
        const SharedReport shared{PlayerId{playerId()}, report.id, report.msgType};
        EXPECT_EQ(reader.call(ReadOtherReport{shared}).state, ReturnCode::NOT_FOUND);
        onServer([&](Context player) { shareReport(player, report); });
        // The owner goes through the request meant for other players too, and the share works for
        // both.
        EXPECT_EQ(run(ReadOtherReportCommand{{shared}}).reply.honor, 7);
        EXPECT_EQ(reader.call(PlayBackOther{shared}).reply.seed, 42U);
        // Deleting the report ends the share as well; even its owner no longer finds it that way.
        run(DeleteMailCommand{report.msgType, report.id});
        EXPECT_EQ(run(PlayBackOtherCommand{{shared}}).state, ReturnCode::NOT_FOUND);
    }
}

TEST_F(MailTest, OnlyTheNamesOfResourcePointsAreTranslated) {
    const std::string oil = Language::get("uc237");
    // The first title drops the number after the point, while the second keeps it as a level, set
    // off by a space.
    EXPECT_EQ(realTitle1({{}, 17, "oil_mine.17"}), oil);
    EXPECT_EQ(realTitle2({{}, 17, "oil_mineLv.17"}), oil + " Lv.17");
    EXPECT_EQ(realTitle2({{}, 17, "quarry"}), "quarry");
    EXPECT_EQ(realTitle1({{}, 17, ""}), std::nullopt);
    // The same name under another type gives no title, so the type decides before the name is
    // looked at.
    EXPECT_EQ(realTitle1({{}, 1, "oil_mine.17"}), std::nullopt);

    MailFightReportContent report{.defenderName = "oil_mine.17", .battleField = "oil_mine.17"};
    EXPECT_EQ(realBattleField(report, false), "oil_mine.17");
    EXPECT_EQ(realDefend(report, true).brief, oil);
    report.thirdName = "";
    EXPECT_EQ(realDefend(report, true).full, "oil_mine.17");
    EXPECT_EQ(realThirdName(report), "");
}

}  // namespace
}  // namespace morvask::test
