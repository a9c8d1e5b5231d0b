#include "devserver/alliance/alliance.h"
#include "devserver/arena/arena_state.h"
#include "devserver/mail/mailbox.h"
#include "game/alliance/alliance_manager.h"
#include "game/chat/chat_manager.h"
#include "game/error_code.h"
#include "game/mail/mail_manager.h"
#include "game/player/user_info.h"
#include "game/social/social_manager.h"
#include "game/states/daily_states.h"
#include "home_journey.h"
#include "protocol/chat/chat_messages.h"
#include "protocol/social/social_messages.h"
#include "rules/game_cfg.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/social/social_texts.h"
#include "support/looks.h"
#include "support/peer.h"
#include "support/second_client.h"
#include "support/windows.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

namespace txt = texts::social;

using protocol::Contact;
using protocol::ContactList;

/// A name that no player has.
constexpr const char* kNoSuchPlayer = "Nobody Here";
constexpr const char* kRefusedLine = "are you there? 在吗";
constexpr const char* kRefusedSubject = "Plans 计划";
constexpr const char* kRefusedBody = "Meet at dawn.";
/// The command centre's level from which the alliance building opens its window.
constexpr int kAllianceOpens = 5;

/// What the server refuses in the social windows, met by a player's taps in the whole game, in each language: the
/// text that the player reads, and that nothing has changed.
class SocialRefusals : public HomeJourney, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override { device.locale = GetParam().locale; }

    void play() { HomeJourney::play(GetParam().screen()); }

    /// The chat, from the home page's bottom bar, on one of its tabs.
    void openChat(const char* tab) {
        closeAll(*this);
        tapAndWait("uiChatBtn");
        tapAndWait(Language::get(tab));
    }

    void say(const std::string& line) {
        fillIn("chatField", line);
        pressKey(EditKey::Return);
        runFor(0.1);
        tap("chatSend");
    }

    /// A new letter, from the mailbox's write button.
    void writeLetter(const std::string& recipient) {
        closeAll(*this);
        tapAndWait("uiEMailBtn");
        tapAndWait("mailWrite");
        fillIn("mailName", recipient);
        pressKey(EditKey::Return);
        fillLetter();
    }

    void fillLetter() {
        fillIn("mailTheme", kRefusedSubject);
        pressKey(EditKey::Return);
        runFor(0.1);
        tap("mailBodyArea");
        type(kRefusedBody);
        pressKey(EditKey::Return);
        runFor(0.1);
        tap("mailSend");
        runFor(0.5);
        tap("uiConfirmButton");
    }

    /// The front pop-up, once one that says `words` has come; the test fails when none comes.
    std::string popUpSaying(const std::string& words) {
        runUntil("the pop-up", [&] {
            const auto popUps = all<MUIAlter>();
            return !popUps.empty() && textOf(popUps.back()).find(words) != std::string::npos;
        });
        runFor(0.5);
        return textOf(all<MUIAlter>().back());
    }

    /// Reads the refusal's pop-up, checks it says `code` in the player's language, and closes it.
    void expectRefused(ReturnCode code, const std::string& where) {
        const std::string text = ErrorCode::getErrInfo(code);
        EXPECT_THAT(popUpSaying(text), testing::HasSubstr(text)) << where;
        screenshot(fmt::format("social/refusals/{}_{}", fileName(where), PrintToString(GetParam())));
        tapAndWait("uiConfirmButton");
        EXPECT_FALSE(shows(text)) << where;
    }

    /// A toast of the windows themselves, which goes by itself.
    void expectToast(const std::string& text, const std::string& where) {
        runUntil("the toast", [&] { return static_cast<bool>(shows(text)); });
        runFor(0.3);
        EXPECT_TRUE(shows(text)) << where;
        screenshot(fmt::format("social/refusals/{}_{}", fileName(where), PrintToString(GetParam())));
        runFor(1.5);
    }

    /// The card of a computer player who speaks in the world channel, from a tap on the line.
    PlayerId openCardOfASpeaker() {
        openChat(txt::kWorldTab);
        ChatInfoPtr line;
        for (const ChatInfoPtr& each : ChatManager::get().chatWorldInfosQueue.infos)
            if (each->sourceId.number() != 0 && each->contentType == protocol::ChatContentType::Normal) line = each;
        EXPECT_TRUE(line) << "nobody speaks in the world channel";
        if (!line) return {};
        tap("chatRow" + std::to_string(line->id));
        runUntil("the card", [&] { return !findAll("playerCard").empty(); });
        runFor(1);
        return line->sourceId;
    }

    /// `count` computer players from the ladder, from `from` on: real players, whose names a login looks up.
    ContactList computers(std::size_t from, std::size_t count) {
        ContactList list;
        server.as(0, [&](devserver::Context world) {
            const std::vector<devserver::Id>& ladder = devserver::ArenaLadder::of(world).order;
            for (std::size_t index = from; index < from + count && index < ladder.size(); ++index)
                list.contacts.push_back({PlayerId{ladder[index]}, ""});
        });
        return list;
    }

    static std::string fileName(std::string_view where) {
        std::string file{where};
        for (char& c : file)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return file;
    }
};

TEST_P(SocialRefusals, ALineOrALetterToWhoeverCannotTakeItStaysWithTheWriter) {
    SecondClient other{*this, server, "other"};
    play();
    // The other player blocks this one, from the card, as a player would.
    other.open(fmt::format("card {} {}", playerId(), UserInfo::get().name));
    other.tap("cardBlack");
    other.tap("uiConfirmButton");
    runUntil("the block on the server", [&] {
        bool blocked = false;
        server.as(other.playerId(), [&](devserver::Context them) {
            for (const Contact& contact : devserver::Player{them}.record().blackList.contacts)
                blocked = blocked || contact.id.number() == playerId();
        });
        return blocked;
    });

    const struct {
        const char* who;
        std::string recipient;
        ReturnCode code;
    } cases[] = {{"blocked", other.name(), ReturnCode::BLOCKED},
                 {"nobody", kNoSuchPlayer, ReturnCode::PLAYER_NOT_FOUND}};
    for (const auto& [who, recipient, code] : cases) {
        openChat(txt::kPrivateTab);
        fillIn("chatTarget", recipient);
        pressKey(EditKey::Return);
        runFor(0.1);
        say(kRefusedLine);
        expectRefused(code, fmt::format("private line to {}", who));
        EXPECT_EQ(textOf("chatField"), kRefusedLine) << "the line stays to be sent again";
        EXPECT_TRUE(ChatManager::get().chatPrivateInfosQueue.infos.empty()) << recipient;

        const int sent = MailManager::get().getMailBoxByIndex(MailBoxIndex::Sent).allCount;
        writeLetter(recipient);
        expectRefused(code, fmt::format("letter to {}", who));
        EXPECT_EQ(WindowManager::getCurrentWindow()->getClassName(), "SendMailWindow") << recipient;
        EXPECT_EQ(textOf("mailName"), recipient);
        EXPECT_EQ(textOf("mailTheme"), kRefusedSubject);
        EXPECT_EQ(textOf("mailBody"), kRefusedBody);
        EXPECT_EQ(MailManager::get().getMailBoxByIndex(MailBoxIndex::Sent).allCount, sent) << recipient;
    }
    other.closeWindows();
    other.open("chat 3");
    EXPECT_FALSE(other.shows(kRefusedLine)) << "the blocked line reached the other player";
    other.closeWindows();
    other.open("mail");
    EXPECT_FALSE(other.shows(kRefusedSubject)) << "the blocked letter reached the other player";
}

TEST_P(SocialRefusals, AFullListOrAPlayerListedElsewhereIsNotAddedAgain) {
    play();
    const ContactList friends = computers(10, SocialManager::MAX_FRIEND_COUNT);
    const ContactList blocked = computers(40, SocialManager::MAX_BLACK_COUNT);
    given([&](devserver::Player& player) {
        player.record().friends = friends;
        player.record().blackList = blocked;
    });
    ASSERT_TRUE(SocialManager::get().judgeFriendReachMax());
    ASSERT_TRUE(SocialManager::get().judgeBlackReachMax());

    const struct {
        const char* button;
        const char* full;
    } lists[] = {{"cardFriend", txt::kFriendListFull}, {"cardBlack", txt::kBlackListFull}};
    for (const auto& [button, full] : lists) {
        const PlayerId speaker = openCardOfASpeaker();
        tap(button);
        runFor(0.5);
        tap("uiConfirmButton");
        expectToast(Language::get(full), fmt::format("full {}", button));
        EXPECT_FALSE(SocialManager::get().judgeIsAtFrendList(speaker));
        EXPECT_FALSE(SocialManager::get().judgeIsAtBlackList(speaker));
    }
    EXPECT_EQ(server.count<protocol::AddFriend>() + server.count<protocol::AddBlackList>(), 0);
    EXPECT_EQ(SocialManager::get().getFriendCount(), SocialManager::MAX_FRIEND_COUNT);
    EXPECT_EQ(SocialManager::get().getBlackCount(), SocialManager::MAX_BLACK_COUNT);

    // Room again, and then the speaker is listed from another device, behind this one's back.
    const ContactList someFriends = computers(10, 5);
    const ContactList someBlocked = computers(40, 5);
    given([&](devserver::Player& player) {
        player.record().friends = someFriends;
        player.record().blackList = someBlocked;
    });
    const struct {
        const char* button;
        ContactList protocol::PlayerRecord::*list;
    } listed[] = {{"cardFriend", &protocol::PlayerRecord::friends}, {"cardBlack", &protocol::PlayerRecord::blackList}};
    for (const auto& [button, list] : listed) {
        const PlayerId speaker = openCardOfASpeaker();
        const std::string label = textOf(button);
        onServer([&](devserver::Context me) {
            (devserver::Player{me}.record().*list).contacts.push_back({speaker, "elsewhere"});
        });
        tap(button);
        runFor(0.5);
        tap("uiConfirmButton");
        expectRefused(ReturnCode::ALREADY_LISTED, fmt::format("listed {}", button));
        EXPECT_EQ(textOf(button), label) << "the card's button keeps its mode";
        EXPECT_FALSE(SocialManager::get().judgeIsAtFrendList(speaker)) << button;
        EXPECT_FALSE(SocialManager::get().judgeIsAtBlackList(speaker)) << button;
        bool kept = false;
        onServer([&](devserver::Context me) {
            for (const Contact& contact : (devserver::Player{me}.record().*list).contacts)
                kept = kept || contact.id == speaker;
        });
        EXPECT_TRUE(kept) << button << ": the refusal took the player off the server's list";
    }
}

TEST_P(SocialRefusals, WithoutAnAllianceOrPastTheDaysMailsTheTextStays) {
    SecondClient other{*this, server, "other"};
    play();
    // The other player leads an alliance that this one belongs to.
    server.as(other.playerId(),
              [this](devserver::Context them) { devserver::Alliance::found(them, "Wings").admit(playerId()); });
    relogin();
    runFor(1);
    openChat(txt::kAllianceTab);
    ASSERT_TRUE(find("chatList2")->isShown());
    const std::size_t lines = ChatManager::get().chatGroupInfosQueue.infos.size();
    // The leader dismisses it while the chat stays open on the alliance tab.
    server.as(other.playerId(), [](devserver::Context them) { devserver::Alliance::of(them).dismiss(); });
    runUntil("the news", [] { return AllianceManager::get().myAlliance().id.number() == 0; });
    runFor(1);
    ASSERT_TRUE(find("chatList2")->isShown()) << "the alliance tab stays until the window closes";
    say(kRefusedLine);
    expectRefused(ReturnCode::NOT_IN_ALLIANCE, "alliance line");
    EXPECT_EQ(textOf("chatField"), kRefusedLine);
    EXPECT_EQ(ChatManager::get().chatGroupInfosQueue.infos.size(), lines);

    // A leader of their own, whose day's alliance mails run out on another device while the editor is open.
    given([](devserver::Player& player) {
        CityTest::build(player, fixedBldLocation::center, BuildingKind::CommandCentre, kAllianceOpens);
        devserver::Alliance::found(player.context(), "Eagles");
    });
    closeAll(*this);
    walkTo("imgRegion");
    tapAndWait("allianceMailButton");
    ASSERT_EQ(WindowManager::getCurrentWindow()->getClassName(), "SendMailWindow");
    change([](devserver::Player& player) {
        player.daily().set(protocol::DailyKey::ALLIANCE_MAIL_COUNT, GameCfg::ALLIANCE_MAIL_LIMIT);
    });
    const int mailsToday = DailyStates::get().getAllianceMailCount();
    fillLetter();
    expectRefused(ReturnCode::DAILY_LIMIT, "alliance letter");
    EXPECT_EQ(WindowManager::getCurrentWindow()->getClassName(), "SendMailWindow");
    EXPECT_EQ(textOf("mailTheme"), kRefusedSubject);
    EXPECT_EQ(textOf("mailBody"), kRefusedBody);
    EXPECT_EQ(DailyStates::get().getAllianceMailCount(), mailsToday);

    // Once the client knows of them, the alliance window says so itself and opens no editor.
    relogin();
    runFor(1);
    closeAll(*this);
    walkTo("imgRegion");
    tapAndWait("allianceMailButton");
    const std::string limit = Language::get(texts::alliance::kMailLimit, GameCfg::ALLIANCE_MAIL_LIMIT);
    EXPECT_THAT(popUpSaying(limit), testing::HasSubstr(limit));
    screenshot(fmt::format("social/refusals/alliance_mail_limit_{}", PrintToString(GetParam())));
    EXPECT_NE(WindowManager::getCurrentWindow()->getClassName(), "SendMailWindow");
}

/// The server refuses a text past its limits, but the windows stop each at the server's count first, so a player never
/// meets that refusal: what was typed goes, cut where the server's count ends.
TEST_P(SocialRefusals, AnOverlongTextStopsWhereTheServerCountsItsLimitAndGoes) {
    play();
    const Peer pal{*this, server, "pal"};
    const auto times = [](std::string_view piece, int count) {
        std::string made;
        for (int i = 0; i < count; ++i) made += piece;
        return made;
    };
    // An escaped "<" counts 5 and a Chinese character 2: 35 pairs and one "<" fill the 250 exactly.
    openChat(txt::kWorldTab);
    say(times("<中", 60));
    const std::string cut = times("<中", 35) + "<";
    runUntil("the line", [&] {
        const auto& lines = ChatManager::get().chatWorldInfosQueue.infos;
        return !lines.empty() && lines.back()->sourceId.number() == playerId();
    });
    runFor(0.5);
    EXPECT_TRUE(all<MUIAlter>().empty()) << "a refusal";
    const auto own = find("chatRow" + std::to_string(ChatManager::get().chatWorldInfosQueue.infos.back()->id));
    EXPECT_EQ(textOf(own->child<Node>("chatContent")), cut);
    EXPECT_EQ(textOf("chatField"), "");

    closeAll(*this);
    tapAndWait("uiEMailBtn");
    tapAndWait("mailWrite");
    fillIn("mailName", pal.record.profile.name);
    pressKey(EditKey::Return);
    fillIn("mailTheme", times("中", 40));
    pressKey(EditKey::Return);
    runFor(0.1);
    tap("mailBodyArea");
    type(times("中", 500));
    pressKey(EditKey::Return);
    runFor(0.1);
    EXPECT_EQ(textOf("mailTheme"), times("中", GameCfg::MAIL_THEME_LIMIT / 2));
    EXPECT_EQ(textOf("mailBody"), times("中", GameCfg::MAIL_CONTENT_LIMIT / 2));
    tap("mailSend");
    runFor(0.5);
    tap("uiConfirmButton");
    expectToast(Language::get(txt::kMailSent), "overlong letter");
    std::string title;
    std::string body;
    server.as(pal.record.profile.id.number(), [&](devserver::Context them) {
        const auto& [id, header] = *them.state<devserver::Mailbox>().of(MailBoxIndex::Common).rbegin();
        title = std::get<protocol::CommonAndSendMailInfo>(header).title;
        body = them.store().get<devserver::MailBody>(id).letter.content;
    });
    EXPECT_EQ(title, times("中", GameCfg::MAIL_THEME_LIMIT / 2));
    EXPECT_EQ(body, times("中", GameCfg::MAIL_CONTENT_LIMIT / 2));
}

INSTANTIATE_TEST_SUITE_P(AllLooks, SocialRefusals, testing::ValuesIn(kEveryLook), lookName);

}  // namespace
}  // namespace morvask::test
