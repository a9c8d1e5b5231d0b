#include "devserver/mail/mailbox.h"
#include "game/chat/chat_manager.h"
#include "game/chat/chat_requests.h"
#include "game/mail/mail_manager.h"
#include "protocol/chat/chat_messages.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/mail/mail_window.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_routes.h"
#include "support/screen_test.h"

namespace morvask::test {
namespace {

using protocol::FightMailInfo;
using protocol::MailFightReportContent;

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
    ReportWindowTest() { bindSocialRoutes(routeTable); }

    std::int64_t givenReport(int result, const MailFightReportContent& report, std::string title = "Raider") {
        onServer([&](devserver::Context player) {
            devserver::sendReport(player, FightMailInfo{{.type = protocol::MailType::Player}, result, title}, report,
                                  {});
        });
        sync();
        return MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos.rbegin()->first;
    }

    void openReport(std::int64_t id) {
        openWindow<MailWindow>();
        tap("Reports");
        runFor(0.2);
        tap("mail" + std::to_string(id));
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
    EXPECT_EQ(textOf("resource1"), "+120");
    EXPECT_EQ(textOf("resource2"), "-3.50K");
    EXPECT_EQ(textOf("resource3"), "0");
    EXPECT_EQ(textOf("resource5"), "+2.00M");
    EXPECT_EQ(textOf("attackerLoss0").substr(textOf("attackerLoss0").size() - 2), "-7");
    for (const char* button : {"btnPlay", "reAttack", "btnWrite", "btnDeleteMail", "btnSendChat"})
        EXPECT_TRUE(find(button)) << button;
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
    runFor(1.5);
    tap("btnSendChat");
    EXPECT_TRUE(shows("You can send again in 13s."));
    ASSERT_FALSE(ChatManager::get().chatWorldInfosQueue.infos.empty());
    EXPECT_EQ(ChatManager::get().chatWorldInfosQueue.infos.back()->contentType, protocol::ChatContentType::Report);
}

TEST_F(ReportWindowTest, AnInvalidAttackExplainsItselfAndCanOnlyBeDeleted) {
    MailFightReportContent report = defence();
    report.invalidType = protocol::InvalidAttack::TargetProtected;
    const std::int64_t id = givenReport(FightMailInfo::kAttackInvalid, report);
    openReport(id);
    screenshot("social/report_invalid");
    EXPECT_TRUE(shows("Attack failed to land"));
    EXPECT_TRUE(findAll("btnPlay").empty());
    tap("btnDeleteMail");
    tap("uiConfirmButton");
    runFor(0.5);
    sync();
    runFor(0.5);
    EXPECT_EQ(WindowManager::getCurrentWindow()->getClassName(), "MailWindow");
    EXPECT_TRUE(findAll("mail" + std::to_string(id)).empty());
}

TEST_F(ReportWindowTest, AReportFromChatIsFetchedOnceAndOnlyReplays) {
    const std::int64_t id = givenReport(FightMailInfo::kDefenceWon, defence());
    run(ShareReportCommand{{protocol::ShareChannel::World, id, MailBoxIndex::Reports}});
    openWindow<ChatWindow>();
    runFor(0.2);
    const auto list = dynamic_cast<ChatList&>(*find("chatList1")).list();
    const auto row = list->rowAt(static_cast<int>(list->getDataList().size()) - 1);
    ASSERT_TRUE(row);
    tap(row->child<Node>("chatBubble"));
    sync();
    runFor(0.5);
    screenshot("social/report_from_chat");
    EXPECT_TRUE(find("btnPlay"));
    EXPECT_TRUE(findAll("btnDeleteMail").empty());
    EXPECT_TRUE(shows("—")) << "a report from chat has no time";
    WindowManager::getCurrentWindow()->close();
    runFor(0.5);
    tap(row->child<Node>("chatBubble"));
    runFor(0.5);
    EXPECT_EQ(server.count<protocol::ReadOtherReport>(), 1);
}

}  // namespace
}  // namespace morvask::test
