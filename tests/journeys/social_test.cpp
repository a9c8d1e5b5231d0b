#include "devserver/alliance/alliance.h"
#include "game/chat/chat_manager.h"
#include "game/mail/mail_manager.h"
#include "game/player/user_info.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/social_routes.h"
#include "support/screen_test.h"
#include "support/second_client.h"
#include "ui/text/xml_decoder.h"

namespace morvask::test {
namespace {

/// What two players type to each other: markup, quotes and Chinese arrive as they were typed.
constexpr const char* kWorldLine = "<b>not bold</b> & \"quoted\" 你好";
constexpr const char* kAnswer = "|100%| 收到 'ok'";

class TwoClients : public ScreenTest {
protected:
    TwoClients() { bindSocialRoutes(routeTable); }

    /// Types, closes the keyboard, then sends.
    void say(const std::string& text) {
        fillIn("chatField", text);
        pressKey(EditKey::Return);
        runFor(0.1);
        tap("chatSend");
    }

    static bool heardInWorld(const std::string& text) {
        const auto& lines = ChatManager::get().chatWorldInfosQueue.infos;
        return !lines.empty() && lines.back()->content == XMLDecoder::escape(text);
    }
};

TEST_F(TwoClients, ExchangeLinesAndMailBothWays) {
    SecondClient other{*this, server, "other"};
    openWindow<ChatWindow>();
    other.open("chat 1");

    say(kWorldLine);
    runUntil("our world line", [] { return heardInWorld(kWorldLine); });
    other.waitFor(kWorldLine);

    other.fillIn("chatField", kAnswer);
    other.runFor(3);
    other.tap("chatSend");
    runUntil("the answer in the world", [] { return heardInWorld(kAnswer); });
    runFor(0.2);
    EXPECT_TRUE(shows(kAnswer));
    screenshot("social/two_clients_world");

    // In private, each way.
    other.open("chat 3 " + UserInfo::get().name);
    other.fillIn("chatField", "psst <i>");
    other.tap("chatSend");
    runUntil("the private line", [] { return !ChatManager::get().chatPrivateInfosQueue.infos.empty(); });
    EXPECT_EQ(ChatManager::get().chatPrivateInfosQueue.infos.back()->content, XMLDecoder::escape("psst <i>"));
    other.waitFor("psst <i>");

    // In their alliance.
    onServer([&other](devserver::Context me) { devserver::Alliance::found(me, "Wings").admit(other.playerId()); });
    login();
    openWindow<ChatWindow>();
    tap("Alliance");
    runFor(0.2);
    other.open("chat 1");
    other.tap("Alliance");
    say("rally at 12:00 <now>");
    runUntil("our alliance line", [] { return !ChatManager::get().chatGroupInfosQueue.infos.empty(); });
    other.waitFor("rally at 12:00 <now>");
    other.fillIn("chatField", "on my way 马上");
    other.tap("chatSend");
    runUntil("the alliance answer", [] { return ChatManager::get().chatGroupInfosQueue.infos.size() == 2; });
    EXPECT_EQ(ChatManager::get().chatGroupInfosQueue.infos.back()->content, "on my way 马上");

    // A mail each way.
    other.open("mailto " + UserInfo::get().name);
    other.fillIn("mailTheme", "Plans \"B\"");
    other.tap("mailSend");
    other.tap("uiConfirmButton");
    other.runFor(1);
    runUntil("the other's mail",
             [] { return MailManager::get().getMailBoxByIndex(MailBoxIndex::Common).allCount >= 2; });
    open(routes::MailTo{other.name()});
    runFor(0.5);
    fillIn("mailTheme", "Re: 计划");
    pressKey(EditKey::Return);
    runFor(0.1);
    tap("mailSend");
    tap("uiConfirmButton");
    runFor(0.5);
    sync();
    other.open("mail");
    other.waitFor("Re: 计划");
    other.screenshot("social/two_clients_other_mailbox");
}

}  // namespace
}  // namespace morvask::test
