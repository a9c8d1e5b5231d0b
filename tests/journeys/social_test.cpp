/*
 * Lets a second client and the test's own client talk through one server, in the world chat, in
 * private, by letter and on the honour board. The names and texts hold markup, quotes, percent
 * signs and Chinese, and must come out on the other side exactly as typed. Chat lines are kept
 * escaped in the client's queues and shown plain, so the tests compare the two forms separately.
 * Each step waits for the state it needs before going on, because an answer arrives some time
 * after the tap that caused it.
 */
#include "game/chat/chat_manager.h"
#include "game/mail/mail_manager.h"
#include "game/player/user_info.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/mail/mail_window.h"
#include "screens/social/social_routes.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "support/screen_test.h"
#include "support/second_client.h"
#include "support/typed_names.h"
#include "ui/text/xml_decoder.h"

namespace morvask::test {
namespace {

/// What two players type to each other: markup, quotes and Chinese arrive as they were typed.
constexpr const char* kWorldLine = "<b>not bold</b> & \"quoted\" 你好";
constexpr const char* kAnswer = "|100%| 收到 'ok'";
constexpr const char* kPrivateLine = "psst <i>";
constexpr const char* kPrivateAnswer = "<u>back</u> \"私聊\" 50%";
/// Within the server's 32 counted units.
constexpr const char* kSubject = "Plans \"B\" <i>|% 计划";
// Shaped like a styled span on purpose: the reader's window must show the tag itself, character
// for character.
constexpr const char* kBody = "<span class='red24'>Meet</span> at \"12\" & 北门 'now' 100%";
constexpr const char* kReplyBody = "<b>Yes</b> | \"好的\" & 'see you'";

namespace txt = texts::social;

class TwoClients : public ScreenTest {
protected:
    // The tests open windows by route, and the constructor runs before the test's body, so the
    // table is filled in time.
    TwoClients() { bindSocialRoutes(routeTable); }

    /// Both players as they named themselves.
    void nameBoth(SecondClient& other, const std::function<void(devserver::Player&)>& more = {}) {
        other.renameTo(kOtherTypedName);
        given([&more](devserver::Player& player) {
            renameCommander(player, kTypedName);
            // By default `more` is an empty function, and calling one would throw. When given, it
            // runs in the same step as the renaming.
            if (more) more(player);
        });
    }

    /// Types, closes the keyboard, then sends.
    void say(const std::string& text) {
        fillIn("chatField", text);
        pressKey(EditKey::Return);
        tap("chatSend");
    }

    // Looks at the newest line alone, so it holds only until somebody else speaks. The queue keeps
    // the escaped form, hence the escape() before comparing.
    static bool heardInWorld(const std::string& text) {
        const auto& lines = ChatManager::get().chatWorldInfosQueue.infos;
        return !lines.empty() && lines.back()->content == XMLDecoder::escape(text);
    }

    /// The id of the letter with that subject in a box, 0 while there is none.
    static std::int64_t letterTitled(MailBoxIndex index, const std::string& subject) {
        // Gives the first match in the box's order. Titles are compared as typed, without the
        // escape() that chat lines need. Mails of another kind hold another type in the variant,
        // for which get_if gives null, and are passed over.
        for (const auto& [id, info] : MailManager::get().getMailBoxByIndex(index).infos) {
            const auto* letter = std::get_if<protocol::CommonAndSendMailInfo>(&info);
            if (letter && letter->title == subject) return id;
        }
        return 0;
    }

    /// As a tap on a link to it does, once the window has come to rest.
    template <class Route>
    void openAndRest(const Route& route) {
        open(route);
        waitForRest();
    }
};

TEST_F(TwoClients, ExchangeLinesAndMailBothWays) {
    SecondClient other{*this, server, "other"};
    nameBoth(other);
    openAndRest(routes::Chat{});
    // Both stand in the world channel before anyone speaks, so each line can be awaited on the
    // other's screen.
    other.open("chat 1");

    say(kWorldLine);
    runUntil("our world line", [] { return heardInWorld(kWorldLine); });
    other.waitFor(kWorldLine);
    EXPECT_TRUE(other.shows(kTypedName)) << "the sender's name";

    other.fillIn("chatField", kAnswer);
    other.tap("chatSend");
    runUntil("the answer in the world", [] { return heardInWorld(kAnswer); });
    // The line is in the queue before its row need be on the screen, so the row gets a wait of its
    // own.
    runUntil("the answer's row", [&] { return static_cast<bool>(shows(kAnswer)); });
    EXPECT_TRUE(shows(kOtherTypedName));
    screenshot("social/two_clients_world");

    // In private, each way, to names that hold markup.
    other.open("chat 3 " + UserInfo::get().name);
    other.fillIn("chatField", kPrivateLine);
    other.tap("chatSend");
    // Nothing private has been said yet, so the first entry in the queue can only be this line.
    runUntil("the private line", [] { return !ChatManager::get().chatPrivateInfosQueue.infos.empty(); });
    EXPECT_EQ(ChatManager::get().chatPrivateInfosQueue.infos.back()->content, XMLDecoder::escape(kPrivateLine));
    other.waitFor(kPrivateLine);
    openAndRest(routes::Chat{.tab = routes::Chat::kPrivateTab, .privateTarget = other.name()});
    say(kPrivateAnswer);
    other.waitFor(kPrivateAnswer);
    // The queue holds both directions: the line received and the answer just sent make 2.
    runUntil("our private line", [] { return ChatManager::get().chatPrivateInfosQueue.infos.size() == 2; });
    EXPECT_TRUE(shows(kPrivateAnswer));
    EXPECT_TRUE(shows(kOtherTypedName)) << "the recipient";

    // A letter, read as it was written.
    other.open("mailto " + UserInfo::get().name);
    other.fillIn("mailTheme", kSubject);
    other.tap("mailBodyArea");
    other.type(kBody);
    other.tap("mailSend");
    other.tap("uiConfirmButton");
    runUntil("the other's letter", [] { return letterTitled(MailBoxIndex::Common, kSubject) != 0; });
    WindowManager::clear();
    openAndRest(routes::Mail{});
    // A row is named after its letter's id: the letter with id 7 would be "mail7". The wait above
    // makes sure that the id is not 0.
    const std::string row = "mail" + std::to_string(letterTitled(MailBoxIndex::Common, kSubject));
    EXPECT_EQ(textOf(find(row)->child("mailTitle")), kSubject);
    EXPECT_THAT(textOf(find(row)->child("mailFrom")), testing::HasSubstr(kOtherTypedName));
    tap(row);
    runUntil("the letter's body", [&] { return !findAll("readBody").empty(); });
    waitForRest();
    EXPECT_EQ(textOf("readName"), kOtherTypedName);
    EXPECT_EQ(textOf("readTitle"), kSubject);
    EXPECT_EQ(textOf("readBody"), kBody);
    screenshot("social/two_clients_letter");

    // The answer quotes the subject.
    tap("readReply");
    waitForRest();
    EXPECT_EQ(textOf("mailName"), kOtherTypedName);
    // The subject comes back without any prefix, and the steps below depend on it: they find the
    // answer in the sent box and in the other's mailbox by this same text.
    EXPECT_EQ(textOf("mailTheme"), kSubject);
    tap("mailBodyArea");
    type(kReplyBody);
    pressKey(EditKey::Return);
    EXPECT_EQ(textOf("mailBody"), kReplyBody);
    tap("mailSend");
    tap("uiConfirmButton");
    // The letter received earlier has this subject too, but lies in the common box, so it cannot
    // end this wait.
    runUntil("the answer among the sent", [] { return letterTitled(MailBoxIndex::Sent, kSubject) != 0; });
    other.closeWindows();
    other.open("mail");
    other.waitFor(kSubject);
    other.tap(kSubject);
    other.waitForNode("readBody");
    EXPECT_EQ(other.textOf("readName"), kTypedName);
    EXPECT_EQ(other.textOf("readTitle"), kSubject);
    // The body tells the reply from the first letter, as both carry the same subject.
    EXPECT_EQ(other.textOf("readBody"), kReplyBody);
    other.screenshot("social/two_clients_other_letter");
}

TEST_F(TwoClients, BothStandOnTheBoardsAsTheyNamedThemselves) {
    SecondClient other{*this, server, "other"};
    // More honour than any computer player has.
    change(other.playerId(), [](devserver::Player& player) { player.city().honor = 2'000'000; });
    // 3,000,000 against the other's 2,000,000 puts this player first and the other second. Both
    // are set before a board is opened.
    nameBoth(other, [](devserver::Player& player) { player.city().honor = 3'000'000; });

    open(routes::Rank{.tab = routes::Rank::kHonourTab});
    // The second row is the last of the two places checked below, so its arrival is what to wait
    // for.
    runUntil("the first places", [&] { return !findAll("rank2").empty(); });
    waitForRest();
    EXPECT_THAT(textOf("rank1"), testing::HasSubstr(kTypedName));
    EXPECT_THAT(textOf("rank2"), testing::HasSubstr(kOtherTypedName));
    EXPECT_THAT(textOf("rankOwn"), testing::HasSubstr(kTypedName));
    screenshot("social/two_clients_board");

    // The same order must appear on the other client, where the first place belongs to somebody
    // else.
    other.open("rank 3");
    other.waitForNode("rank2");
    EXPECT_THAT(other.textOf("rank1"), testing::HasSubstr(kTypedName));
    EXPECT_THAT(other.textOf("rank2"), testing::HasSubstr(kOtherTypedName));
}

}  // namespace
}  // namespace morvask::test
