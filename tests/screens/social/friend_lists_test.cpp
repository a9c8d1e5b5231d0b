/*
 * Drives the friend page, the black list page, the player card and the friend picker by taps and
 * checks what they show. The lists are filled by commands, or once by editing the server's record,
 * and the outcome is read back as rows, counters and empty texts found by node name. Rows carry
 * the player's id in their name, which ties each one to a peer of the fixture. An empty findAll
 * means a node is not on show, even where its page still exists hidden.
 */
#include <functional>

#include "devserver/player/player.h"
#include "game/social/social_manager.h"
#include "game/social/social_requests.h"
#include "protocol/mail/mail_messages.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/friends/friend_picker.h"
#include "screens/social/friends/player_info_social.h"
#include "screens/social/mail/send_mail_window.h"
#include "screens/social/social_routes.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "support/screen_test.h"
#include "ui/input_box.h"

namespace morvask::test {
namespace {

namespace txt = texts::social;

class FriendListsTest : public ScreenTest {
protected:
    FriendListsTest() { bindSocialRoutes(routeTable); }

    static PlayerId idOf(const Peer& peer) { return peer.record.profile.id; }
    static const std::string& nameOf(const Peer& peer) { return peer.record.profile.name; }
    // A peer with id 7 has the row "socialRow7". Both lists use this name, so a row tells which
    // list the player is on only together with the page now shown.
    static std::string rowOf(const Peer& peer) { return "socialRow" + std::to_string(idOf(peer).number()); }

    void befriend(const Peer& peer) { run(AddFriendCommand{{nameOf(peer), idOf(peer)}}); }
    void block(const Peer& peer) { run(AddBlackListCommand{{nameOf(peer), idOf(peer)}}); }

    void openTab() {
        scene().add<PlayerInfoSocial>(Size{640, 800});
        runFor(0.2);
    }

    /// Shown or hidden.
    int pagesMade() const {
        // A plain auto lambda cannot call itself by name, hence std::function and the capture by
        // reference. The walk goes through getChildren because findAll leaves hidden pages out:
        // after a change of tab this gives 2 while findAll("friendPage") is empty.
        const std::function<int(const Node&)> count = [&count](const Node& node) {
            int made = dynamic_cast<const PlayerInfoSocialPage*>(&node) ? 1 : 0;
            for (const auto& child : node.getChildren()) made += count(*child);
            return made;
        };
        return count(*find("playerInfoSocial"));
    }

    void confirm() {
        tap("uiConfirmButton");
        runFor(0.5);
        sync();
    }

    // Members are built after the ScreenTest base, whose server they use, but before the
    // constructor body binds the routes.
    Peer wren{*this, server, "wren"};
    Peer kite{*this, server, "kite"};
};

// Both players are blocked before the tab opens, so the page is built from a full list and then
// has to shrink in place: 2, 1, 0. The empty text may appear only at 0.
TEST_F(FriendListsTest, TheBlackListPageCountsItsRowsAndTakesOffOnlyTheOneDeleted) {
    block(wren);
    block(kite);
    openTab();
    EXPECT_TRUE(find("friendPage")->isShown()) << "the friends come first";
    EXPECT_EQ(pagesMade(), 1) << "a page is made when first chosen";
    tap(Language::get(txt::kBlackListTab));
    EXPECT_EQ(pagesMade(), 2);
    EXPECT_TRUE(findAll("friendPage").empty());
    EXPECT_EQ(textOf("blackCount"), "Blocked: 2/30");
    EXPECT_TRUE(findAll("nobodyBlocked").empty());
    // Every row has a child of this name, so the button is looked up inside wren's row.
    tap(find(rowOf(wren))->child("socialDelete"));
    EXPECT_TRUE(shows(Language::get(txt::kAskUnblock, nameOf(wren))));
    confirm();
    EXPECT_TRUE(shows(Language::get(txt::kUnblocked)));
    EXPECT_TRUE(findAll(rowOf(wren)).empty());
    EXPECT_TRUE(find(rowOf(kite))->isShown());
    EXPECT_EQ(textOf("blackCount"), "Blocked: 1/30");
    tap(find(rowOf(kite))->child("socialDelete"));
    confirm();
    EXPECT_EQ(textOf("blackCount"), "Blocked: 0/30");
    EXPECT_TRUE(find("nobodyBlocked")->isShown());
}

TEST_F(FriendListsTest, BefriendingFromABlackListRowMovesThePlayerToTheFriendPage) {
    block(wren);
    openTab();
    // The friend page is built here while still empty, so wren's row at the end proves that an
    // existing page is filled again.
    EXPECT_TRUE(find("noFriends")->isShown());
    tap(Language::get(txt::kBlackListTab));
    tap(find(rowOf(wren))->child("socialInfo"));
    sync();
    runFor(0.5);
    ASSERT_TRUE(find("playerCard")->isShown());
    EXPECT_EQ(textOf("cardBlack"), Language::get(txt::kUnblock));
    tap("cardFriend");
    confirm();
    EXPECT_TRUE(shows(Language::get(txt::kFriendAdded)));
    EXPECT_EQ(textOf("cardFriend"), Language::get(txt::kUnfriend));
    EXPECT_EQ(textOf("cardBlack"), Language::get(txt::kBlock));
    tap(Vec2{320, 40});  // outside the card, which closes it
    runFor(0.5);
    EXPECT_TRUE(findAll("playerCard").empty());
    EXPECT_EQ(textOf("blackCount"), "Blocked: 0/30");
    EXPECT_TRUE(find("nobodyBlocked")->isShown());
    tap(Language::get(txt::kFriendsTab));
    EXPECT_TRUE(findAll("blackPage").empty());
    EXPECT_EQ(textOf("friendCount"), "Friends: 1/30");
    EXPECT_TRUE(find(rowOf(wren))->isShown());
    EXPECT_TRUE(findAll("noFriends").empty());
}

// The list has one friend before and after the login, so the counter reads 1 either way; only the
// change of rows proves the redraw.
TEST_F(FriendListsTest, ALoginRedrawsTheBuiltPages) {
    befriend(wren);
    openTab();
    EXPECT_TRUE(find(rowOf(wren))->isShown());
    // Elsewhere, the friend is dropped and another one made.
    onServer([this](devserver::Context me) {
        // Taken by reference, so that clear and push_back change the list the server keeps and not
        // a copy.
        auto& friends = devserver::Player{me}.record().friends.contacts;
        friends.clear();
        friends.push_back({idOf(kite), nameOf(kite)});
    });
    login();
    runFor(0.1);
    EXPECT_TRUE(findAll(rowOf(wren)).empty());
    EXPECT_TRUE(find(rowOf(kite))->isShown());
    EXPECT_EQ(textOf("friendCount"), "Friends: 1/30");
}

// The listener ignores its string, so a close that reported an empty choice would be counted too.
TEST_F(FriendListsTest, WithoutFriendsThePickerSaysSoAndClosingItPicksNobody) {
    int picks = 0;
    SocialManager::get().addEventListener(SocialManager::EVT_ONE_FRIEND_REFRESH, this,
                                          [&picks](const std::string&) { ++picks; });
    FriendLsitView::open();
    runFor(0.5);
    screenshot("social/picker_empty");
    EXPECT_EQ(textOf("noFriendsToPick"), Language::get(txt::kNoFriendsToPick));
    EXPECT_TRUE(findAll("noFriends").empty()) << "the friend page's empty text is another";
    tap("uiCloseButton");
    runFor(0.5);
    EXPECT_TRUE(findAll("friendPicker").empty());
    EXPECT_EQ(picks, 0);
}

// Two friends are made and the second is picked, so a picker that handed over simply the first
// friend made would fail. One pick has to fill both open windows.
TEST_F(FriendListsTest, APickReachesTheMailEditorAndTheChatBeneathIt) {
    befriend(wren);
    befriend(kite);
    const auto chat = openWindow<ChatWindow>(ChatTab::Private, "");
    openWindow<SendMailWindow>(SendMailWindow::Mode::New);
    tap("mailRecipient");
    runFor(0.5);
    screenshot("social/picker");
    EXPECT_TRUE(findAll("noFriendsToPick").empty());
    tap("pick" + std::to_string(idOf(kite).number()));
    runFor(0.5);
    EXPECT_TRUE(findAll("friendPicker").empty()) << "a pick closes the picker";
    EXPECT_EQ(find<InputBox>("mailName")->getText(), nameOf(kite));
    EXPECT_EQ(chat->child<InputBox>("chatTarget")->getText(), nameOf(kite)) << "the chat lies under the editor";
    EXPECT_EQ(server.count<protocol::SendMail>(), 0) << "the picker sends nothing";
}

}  // namespace
}  // namespace morvask::test
