/*
 * Checks that the unread badges on the mailbox tabs follow the mails of their own boxes, and that
 * ticks and read looks stay with their mails when the tab changes. Letters and reports are sent
 * with a push, so they can arrive while the window is open and another tab is on show. Tab 1 holds
 * the common letters and tab 2 the reports.
 */
#include "devserver/mail/mailbox.h"
#include "engine/widgets/image_view.h"
#include "game/mail/mail_manager.h"
#include "protocol/mail/mail_messages.h"
#include "screens/social/mail/mail_window.h"
#include "screens/social/social_routes.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "support/screen_test.h"

namespace morvask::test {
namespace {

namespace txt = texts::social;
using protocol::FightMailInfo;

class MailboxTabsTest : public ScreenTest {
protected:
    MailboxTabsTest() { bindSocialRoutes(routeTable); }

    static const MailBox& box(MailBoxIndex index) { return MailManager::get().getMailBoxByIndex(index); }
    static std::string rowOf(std::int64_t id) { return "mail" + std::to_string(id); }
    // A tab without unread mail has no badge to be found, so finding one is the whole test.
    bool marked(int tab) const { return !findAll("tabMark" + std::to_string(tab)).empty(); }

    void receiveLetters(int count) {
        onServer([count](devserver::Context player) {
            for (int i = 0; i < count; ++i) devserver::sendLetter(player, {.title = "News " + std::to_string(i)});
        });
        sync();
    }
    std::int64_t receiveReport() {
        onServer([](devserver::Context player) {
            devserver::sendReport(player, FightMailInfo{{.type = protocol::MailType::Player}, 1, "Raider"}, {}, {});
        });
        // Has to come before the next line: the id is taken from the client's box, which holds the
        // report only once the push has arrived.
        sync();
        return box(MailBoxIndex::Reports).infos.rbegin()->first;
    }

    // Needs the mailbox open on the tab that lists this mail. It opens the mail in the reader and
    // closes the reader again, so the mailbox is back on show afterwards.
    void read(std::int64_t id) {
        tap(rowOf(id));
        sync();
        runFor(0.6);
        tap("closeButton");
        runFor(0.6);
    }
};

TEST_F(MailboxTabsTest, TheBadgesFollowTheUnreadMailOfTheirBoxes) {
    const std::int64_t welcome = box(MailBoxIndex::Common).infos.rbegin()->first;
    openWindow<MailWindow>();
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(2));
    const std::int64_t report = receiveReport();
    EXPECT_TRUE(marked(2)) << "a pushed report";
    EXPECT_EQ(textOf("mailUnread"), "Unread: 1") << "the counters stay with the box on show";
    screenshot("social/mailbox_badges");
    // Both badges stand alike on their tabs, whatever their captions' lengths.
    const auto inset = [this](int tab) {
        const Rect mark = find("tabMark" + std::to_string(tab))->getWorldBox();
        const Rect button = find("tab" + std::to_string(tab))->getWorldBox();
        return Vec2{button.right() - mark.right(), button.top() - mark.top()};
    };
    EXPECT_NEAR(inset(1).x, inset(2).x, 1);
    EXPECT_NEAR(inset(1).y, inset(2).y, 1);
    read(welcome);
    EXPECT_FALSE(marked(1)) << "the last unread letter has been read";
    EXPECT_TRUE(marked(2));
    EXPECT_EQ(textOf("mailUnread"), "Unread: 0");
    tap("tab2");
    EXPECT_EQ(textOf("mailUnread"), "Unread: 1");
    read(report);
    EXPECT_FALSE(marked(2));
    tap("tab3");
    EXPECT_FALSE(marked(3));
    // Arrives while the third tab is open. The badge must go to the tab of the letter's box, not
    // to the one on show.
    receiveLetters(1);
    EXPECT_TRUE(marked(1)) << "a letter marks its tab while another tab is on show";
    EXPECT_FALSE(marked(3));
}

TEST_F(MailboxTabsTest, TicksAndReadLooksStayWithTheirMailsAcrossTabs) {
    receiveLetters(3);
    const auto& letters = box(MailBoxIndex::Common).infos;
    // The box holds the welcome letter, then News 0, 1 and 2. The second key is News 0, which gets
    // the tick, and the last is News 2, which is opened; two different mails keep the two looks
    // apart.
    const std::int64_t ticked = std::next(letters.begin())->first;
    const std::int64_t opened = letters.rbegin()->first;
    const std::int64_t report = receiveReport();
    openWindow<MailWindow>();
    tap(find(rowOf(ticked))->child("mailTick"));
    read(opened);
    tap("tab2");
    tap(find(rowOf(report))->child("mailTick"));
    EXPECT_EQ(findAll("mailTicked").size(), 1U) << "only the report's tick shows on its tab";
    tap("tab1");
    screenshot("social/mailbox_ticks");
    EXPECT_EQ(findAll("mailTicked").size(), 1U);
    EXPECT_TRUE(find(rowOf(ticked))->child("mailTicked")->isShown());
    // Goes over all four letters: one must look read and three unread, the ticked one among them.
    for (const auto& [id, info] : letters) {
        EXPECT_EQ(find(rowOf(id))->child<ImageView>("mailBack")->getSource(),
                  id == opened ? "mailHasRead.png" : "mailNotRead.png")
            << id;
    }
    tap("mailDelete");
    runFor(0.5);
    EXPECT_TRUE(shows(Language::get(txt::kAskDeleteTicked))) << "a tick asks about the ticked mail alone";
}

}  // namespace
}  // namespace morvask::test
