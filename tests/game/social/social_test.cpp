/*
 * Sends the friend and blacklist commands to the test server and compares each reply with what
 * SocialManager then holds. A command changes the server's list and the client's copy, and the
 * copy raises refresh events that the tests collect in order. Logins in between show whether the
 * two sides still agree.
 */
#include "devserver/alliance/alliance.h"
#include "game/social/social_requests.h"
#include "support/mirror.h"

namespace morvask::test {
namespace {

using enum ReturnCode;
using testing::ElementsAre;

class SocialTest : public GameTest {
protected:
    static SocialManager& social() { return SocialManager::get(); }

    /// The computer players come just before the first human.
    protocol::Contact rival(int number) {
        // Ids count downwards from the test's player, so rival(1) is playerId() - 1 and number
        // must be at least 1. The name comes from the server's card.
        const OtherPlayerData card = run(CheckChatInfoCommand{{PlayerId{playerId() - number}}}).reply;
        return {card.playerId, card.name};
    }
};

TEST_F(SocialTest, CardDescribesAnotherPlayer) {
    PlayerId leaderId;
    server.as(0, [&](devserver::Context world) {
        leaderId = PlayerId{devserver::Alliance::named(world, "Sky Wardens")->leader()};
    });
    const OtherPlayerData card = run(CheckChatInfoCommand{{leaderId}}).reply;
    EXPECT_EQ(card.playerId, leaderId);
    EXPECT_EQ(card.allianceName, "Sky Wardens");
    EXPECT_GT(card.combatEffectiveness, 0);
    EXPECT_EQ(run(CheckChatInfoCommand{{PlayerId{playerId() + 1}}}).state, PLAYER_NOT_FOUND);

    const OtherPlayerData own = run(CheckChatInfoCommand{{PlayerId{playerId()}}}).reply;
    EXPECT_EQ(own.allianceName, std::nullopt);
    EXPECT_EQ(own.honor, 0) << "what follows a missing alliance name is read in its place";
}

TEST_F(SocialTest, PlayerIsOnOneListAtMost) {
    const auto [id, name] = rival(1);
    hear(social(), social().EVT_ADD_FRIEND_REFRESH, social().EVT_DELETE_FRIEND_REFRESH, social().EVT_ADD_BLACK_REFRESH,
         social().EVT_DELETE_BLACK_REFRESH);
    run(AddFriendCommand{{name, id}});
    EXPECT_EQ(run(AddFriendCommand{{name, id}}).state, ALREADY_LISTED);
    EXPECT_EQ(run(AddFriendCommand{{"me", PlayerId{playerId()}}}).state, INVALID_TARGET);
    // Blacklisting a friend removes the friendship first, hence the order of the events below. The
    // two refused adds above raise none.
    run(AddBlackListCommand{{name, id}});
    EXPECT_THAT(takeHeard(),
                ElementsAre("evt_add_friend_refresh", "evt_delete_friend_refresh", "evt_add_black_refresh"));
    EXPECT_EQ(run(DeleteFriendCommand{{id}}).state, NOT_FOUND);
    EXPECT_EQ(run(AddBlackListCommand{{name, id}}).state, ALREADY_LISTED);
    EXPECT_TRUE(social().judgeIsAtBlackList(id));
    expectMirrorMatchesLogin(*this);

    run(DeleteBlackListCommand{{id}});
    EXPECT_EQ(social().getBlackCount(), 0);
    EXPECT_EQ(run(DeleteBlackListCommand{{id}}).state, NOT_FOUND);
    expectMirrorMatchesLogin(*this);
}

TEST_F(SocialTest, FriendListHoldsThirty) {
    for (int number = 1; number <= 30; ++number) {
        // Checked before each add, so it must be false with 0 to 29 friends and true at 30.
        EXPECT_FALSE(social().judgeFriendReachMax());
        run(AddFriendCommand{{"", PlayerId{playerId() - number}}});
    }
    EXPECT_TRUE(social().judgeFriendReachMax());
    EXPECT_EQ(run(AddFriendCommand{{"", PlayerId{playerId() - 31}}}).state, LIST_FULL);
    run(DeleteFriendCommand{{PlayerId{playerId() - 30}}});
    login();
    EXPECT_EQ(social().getFriendCount(), 29);
    // The friend was added with an empty name; after the login the list carries the server's name.
    EXPECT_EQ(social().getFriendList().at(PlayerId{playerId() - 1}).name, rival(1).name);
}

}  // namespace
}  // namespace morvask::test
