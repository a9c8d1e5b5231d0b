#include "screens/social/friends/player_card.h"
#include "devserver/alliance/alliance.h"
#include "devserver/player/player.h"
#include "game/alliance/alliance_manager.h"
#include "game/player/user_info.h"
#include "game/social/social_manager.h"
#include "game/social/social_requests.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/friends/player_info_social.h"
#include "screens/social/social_routes.h"
#include "services/language.h"
#include "support/screen_test.h"

namespace morvask::test {
namespace {

class PlayerCardTest : public ScreenTest {
protected:
    PlayerCardTest() { bindSocialRoutes(routeTable); }

    void openCard(const Peer& peer) {
        open(routes::PlayerCard{peer.record.profile.id, peer.record.profile.name});
        sync();
        runFor(0.5);
    }

    void confirm() {
        tap("uiConfirmButton");
        runFor(0.5);
        sync();
    }

    Peer wren{*this, server, "wren"};
};

TEST_F(PlayerCardTest, BlackListingAFriendMovesThemAcross) {
    run(AddFriendCommand{{wren.record.profile.name, wren.record.profile.id}});
    openCard(wren);
    screenshot("social/card");
    EXPECT_EQ(textOf("cardFriend"), "Unfriend");
    EXPECT_EQ(textOf("cardAlliance"), "Alliance: none");
    EXPECT_TRUE(findAll("cardInvite").empty()) << "a viewer without an alliance invites nobody";
    tap("cardBlack");
    confirm();
    EXPECT_EQ(textOf("cardFriend"), "Add friend");
    EXPECT_EQ(textOf("cardBlack"), "Unblock");
    EXPECT_TRUE(SocialManager::get().judgeIsAtBlackList(wren.record.profile.id));
    EXPECT_FALSE(SocialManager::get().judgeIsAtFrendList(wren.record.profile.id));
}

TEST_F(PlayerCardTest, AFullFriendListIsToldAfterTheQuestion) {
    openCard(wren);
    // The list fills while the question stands.
    tap("cardFriend");
    for (int id = 1; id <= SocialManager::MAX_FRIEND_COUNT; ++id)
        SocialManager::get().addFriend({PlayerId{id + 100000}, "x"});
    confirm();
    EXPECT_EQ(server.count<protocol::AddFriend>(), 0);
    EXPECT_TRUE(shows("Your friend list is full."));
}

TEST_F(PlayerCardTest, ALeaderInvitesAPlayerWithoutAnAlliance) {
    onServer([](devserver::Context me) { devserver::Alliance::found(me, "Wings"); });
    login();
    openCard(wren);
    tap("cardInvite");
    sync();
    runFor(0.2);
    EXPECT_EQ(server.count<protocol::SendAllianceInvite>(), 1);
    EXPECT_TRUE(shows("Invitation sent."));
}

TEST_F(PlayerCardTest, AViceChairmanHearsTheRelationToAnotherAlliance) {
    server.as(wren.record.profile.id.number(),
              [](devserver::Context other) { devserver::Alliance::found(other, "Eagles"); });
    onServer([this](devserver::Context me) {
        devserver::Alliance::found(me, "Wings").setPost(playerId(), AlliancePost::VICE_CHAIRMAN);
    });
    login();
    openCard(wren);
    EXPECT_TRUE(findAll("cardInvite").empty());
    tap("cardRelation");
    EXPECT_TRUE(shows(Language::get("uc779"))) << "neutral";
}

TEST_F(PlayerCardTest, TheOwnCardOffersNothing) {
    open(routes::PlayerCard{PlayerId{playerId()}, UserInfo::get().name});
    sync();
    runFor(0.5);
    for (const char* button : {"cardChat", "cardMail", "cardFriend", "cardBlack"}) {
        EXPECT_TRUE(find(button)->getIsGray()) << button;
        tap(button);
    }
    EXPECT_EQ(WindowManager::getLength(), 0);
}

TEST_F(PlayerCardTest, PrivateChatFromTheCardOpensTheChatOnItsPrivateTab) {
    openCard(wren);
    tap("cardChat");
    runFor(0.6);
    const auto chat = WindowManager::getCurrentWindow();
    ASSERT_EQ(chat->getClassName(), "ChatWindow");
    EXPECT_EQ(textOf("chatTarget"), wren.record.profile.name);
    EXPECT_TRUE(find("privateRow")->isShown());
}

TEST_F(PlayerCardTest, TheFriendsPageFollowsTheList) {
    const auto page = scene().add<PlayerInfoSocial>(Size{640, 800});
    runFor(0.2);
    screenshot("social/friends_empty");
    EXPECT_EQ(textOf("friendCount"), "Friends: 0/30");
    EXPECT_TRUE(find("noFriends")->isShown());
    run(AddFriendCommand{{wren.record.profile.name, wren.record.profile.id}});
    EXPECT_EQ(textOf("friendCount"), "Friends: 1/30");
    EXPECT_TRUE(findAll("noFriends").empty());
    screenshot("social/friends");
    tap("socialDelete");
    confirm();
    EXPECT_EQ(textOf("friendCount"), "Friends: 0/30");
    EXPECT_TRUE(find("noFriends")->isShown());
    EXPECT_TRUE(shows("Friend removed."));
}

}  // namespace
}  // namespace morvask::test
