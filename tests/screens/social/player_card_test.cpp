/*
 * Checks which buttons a player card offers its viewer and how the card follows the friend list,
 * the black list and the relations between alliances. A test opens the card through its route,
 * which loads wren's data from the development server, or adds a ChatInfoPopView with made-up data
 * straight to the scene. Alliances are founded at the server, so a login() has to bring them to
 * the client before the card is opened. The last test leaves the card aside and follows the page
 * that lists the friends.
 */
#include "screens/social/friends/player_card.h"
#include "devserver/alliance/alliance.h"
#include "devserver/player/player.h"
#include "engine/widgets/image_view.h"
#include "game/alliance/alliance_manager.h"
#include "game/player/user_info.h"
#include "game/social/social_manager.h"
#include "game/social/social_requests.h"
#include "rules/honour/honour_tables.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/friends/player_info_social.h"
#include "screens/social/social_routes.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "support/screen_test.h"

namespace morvask::test {
namespace {

class PlayerCardTest : public ScreenTest {
protected:
    PlayerCardTest() { bindSocialRoutes(routeTable); }

    // sync() waits for the player's data, which the card needs before it can fill its labels; the
    // wait after it lets the card finish opening.
    void openCard(const Peer& peer) {
        open(routes::PlayerCard{peer.record.profile.id, peer.record.profile.name});
        sync();
        runFor(0.5);
    }

    void confirm() {
        tap("uiConfirmButton");
        // The answer to the question runs when the pop-up has gone, so the time has to pass before
        // sync() can catch the request.
        runFor(0.5);
        sync();
    }

    // Built after the base class, whose server it joins, and destroyed before it. Each test gets
    // its own wren, who starts without an alliance.
    Peer wren{*this, server, "wren"};
};

TEST_F(PlayerCardTest, BlackListingAFriendMovesThemAcross) {
    run(AddFriendCommand{{wren.record.profile.name, wren.record.profile.id}});
    openCard(wren);
    screenshot("social/card");
    EXPECT_EQ(textOf("cardFriend"), "Unfriend");
    EXPECT_EQ(textOf("cardAlliance"), "Alliance: none");
    EXPECT_TRUE(findAll("cardInvite").empty()) << "a viewer without an alliance invites nobody";
    // Blocking also takes wren off the friend list, so this one tap changes the captions of both
    // buttons.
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
    // Fills the list on the client alone, with ids from 100001 upwards. As the question was
    // already open, the limit has to be checked when it is answered; a check made at the tap would
    // let the request out.
    for (int id = 1; id <= SocialManager::MAX_FRIEND_COUNT; ++id)
        SocialManager::get().addFriend({PlayerId{id + 100000}, "x"});
    confirm();
    EXPECT_EQ(server.count<protocol::AddFriend>(), 0);
    EXPECT_TRUE(shows("Your friend list is full."));
}

TEST_F(PlayerCardTest, ALeaderInvitesAPlayerWithoutAnAlliance) {
    // The founder is the alliance's leader, and wren belongs to none, so the card offers the
    // invitation.
    onServer([](devserver::Context me) { devserver::Alliance::found(me, "Wings"); });
    login();
    openCard(wren);
    EXPECT_EQ(textOf("cardHonour"), "Honour: 0");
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
        // The founder's post is lowered afterwards. The tap on the badge then tells the relation
        // in words, while a leader gets relations to choose from, as in
        // TheBadgeFollowsTheRelationsChosen.
        devserver::Alliance::found(me, "Wings").setPost(playerId(), AlliancePost::VICE_CHAIRMAN);
    });
    login();
    openCard(wren);
    EXPECT_TRUE(findAll("cardInvite").empty());
    tap("cardRelation");
    EXPECT_TRUE(shows(Language::get("uc779"))) << "neutral";
}

TEST_F(PlayerCardTest, TheOwnCardOffersNothing) {
    onServer([](devserver::Context me) { devserver::Alliance::found(me, "Wings"); });
    login();
    open(routes::PlayerCard{PlayerId{playerId()}, UserInfo::get().name});
    sync();
    runFor(0.5);
    EXPECT_EQ(find<ImageView>("cardRelation")->getSource(), "allianceLabel_my.png");
    EXPECT_TRUE(findAll("cardInvite").empty()) << "the own card names an alliance";
    for (const char* button : {"cardChat", "cardMail", "cardFriend", "cardBlack"}) {
        EXPECT_TRUE(find(button)->getIsGray()) << button;
        // A grey button still receives the tap, so three possible effects are ruled out: a
        // question, a new window and the card closing. The card itself is not counted as a window,
        // which is why the length is 0 while it is open.
        tap(button);
        runFor(0.6);
        EXPECT_TRUE(findAll("uiConfirmButton").empty()) << button << " asked something";
        EXPECT_EQ(WindowManager::getLength(), 0) << button << " opened a window";
        EXPECT_TRUE(find("playerCard")->isShown()) << button << " closed the card";
    }
    tap("cardRelation");
    EXPECT_TRUE(findAll("relationOption").empty()) << "there is no relation to one's own alliance";
    EXPECT_EQ(server.count<protocol::AddFriend>() + server.count<protocol::AddBlackList>(), 0);
}

TEST_F(PlayerCardTest, TheRankReadsOnceBesideItsBadge) {
    const std::string caption = Language::get(texts::social::kRankLabel);
    // Rank 0 is no rank, 3 is found in the rank table and has a badge, and 99 must read like no
    // rank instead of failing on the lookup.
    const struct {
        int rank;
        std::string name;
        bool hasBadge;
    } cases[] = {
        {0, Language::get(texts::social::kNoRank), false},
        {3, Language::get(MilitaryRank_temp.at(3).name), true},
        {99, Language::get(texts::social::kNoRank), false},
    };
    for (const auto& [rank, name, hasBadge] : cases) {
        // The data is made up here, so any rank can be shown without changing wren at the server.
        const auto card = scene().add<ChatInfoPopView>(
            protocol::OtherPlayerData{.playerId = wren.record.profile.id, .name = "wren", .militaryRank = rank},
            Handle<ChatWindow>{}, std::string{"wren"});
        runFor(0.1);
        EXPECT_EQ(textOf("cardRank"), name) << rank;
        EXPECT_EQ(findAll("cardRankIcon").size(), hasBadge ? 1U : 0U) << rank;
        const std::string all = textOf("playerCard");
        // The first and the last place of the caption are the same when it does not stand twice in
        // the card's text.
        EXPECT_EQ(all.find(caption), all.rfind(caption)) << rank << ": " << all;
        EXPECT_GT(find("cardRank")->getWorldBox().x, find("cardRankLabel")->getWorldBox().x) << rank;
        // The next pass looks widgets up by the same names, so this card must be gone first.
        card->removeFromParent();
        runFor(0.1);
    }
}

TEST_F(PlayerCardTest, OnlyACardThatNamesAnAllianceShowsARelation) {
    onServer([](devserver::Context me) { devserver::Alliance::found(me, "Wings"); });
    login();
    // The viewer leads an alliance and could invite. What decides is the name: id 77 without a
    // name is treated like no alliance, and only id and name together bring the relation badge.
    const struct {
        AllianceId allianceId;
        std::optional<std::string> allianceName;
        const char* shown;
    } cases[] = {
        {AllianceId{}, std::nullopt, "cardInvite"},
        {AllianceId{77}, std::nullopt, "cardInvite"},
        {AllianceId{77}, "Eagles", "cardRelation"},
    };
    for (const auto& [allianceId, allianceName, shown] : cases) {
        const auto card = scene().add<ChatInfoPopView>(protocol::OtherPlayerData{.playerId = wren.record.profile.id,
                                                                                 .name = "wren",
                                                                                 .allianceId = allianceId,
                                                                                 .allianceName = allianceName},
                                                       Handle<ChatWindow>{}, std::string{"wren"});
        runFor(0.1);
        // The sum of 1 says that exactly one of the two stands on the card; the next line says
        // which.
        EXPECT_EQ(findAll("cardInvite").size() + findAll("cardRelation").size(), 1U) << shown;
        EXPECT_EQ(findAll(shown).size(), 1U) << shown;
        EXPECT_EQ(textOf("cardAlliance"),
                  allianceName ? "Alliance: " + *allianceName : Language::get(texts::social::kNoAlliance));
        card->removeFromParent();
        runFor(0.1);
    }
}

TEST_F(PlayerCardTest, TheBadgeFollowsTheRelationsChosen) {
    server.as(wren.record.profile.id.number(),
              [](devserver::Context other) { devserver::Alliance::found(other, "Eagles"); });
    onServer([](devserver::Context me) { devserver::Alliance::found(me, "Wings"); });
    login();
    openCard(wren);
    // Held through the whole test: the card has to change the picture of this widget, not put
    // another one in its place.
    const auto badge = find<ImageView>("cardRelation");
    EXPECT_EQ(badge->getSource(), "allicanceCenter.png");
    tap("cardRelation");
    runFor(0.5);
    tap(findAll("relationOption").at(0));  // hostile
    confirm();
    EXPECT_EQ(server.count<protocol::AddEnemyAlliance>(), 1);
    EXPECT_EQ(badge->getSource(), "allianceLabel_hostile.png");
    EXPECT_EQ(textOf("cardFriend"), Language::get(texts::social::kAddFriend)) << "a relation is no friendship";

    // The relation already held is not asked for again.
    tap("cardRelation");
    runFor(0.5);
    // Confirms without choosing anything, so the hostile relation set before is still the choice.
    // The request counts must stay at 1 and 0.
    confirm();
    EXPECT_EQ(server.count<protocol::AddEnemyAlliance>(), 1);
    EXPECT_EQ(server.count<protocol::AddFriendAlliance>(), 0);
}

TEST_F(PlayerCardTest, TheListEventsAndTheRelationEventsNeverMix) {
    AllianceId eagles;
    // The id is kept because the relations written further down must name wren's own alliance;
    // otherwise the badge would have nothing to show.
    server.as(wren.record.profile.id.number(),
              [&eagles](devserver::Context other) { eagles = devserver::Alliance::found(other, "Eagles").id(); });
    onServer([](devserver::Context me) { devserver::Alliance::found(me, "Wings"); });
    login();
    openCard(wren);
    const PlayerId wrenId = wren.record.profile.id;
    SocialManager& social = SocialManager::get();
    AllianceSocial& relations = AllianceManager::get().allianceSocial;
    const auto badge = find<ImageView>("cardRelation");
    const AllianceId elsewhere{999'999};
    // Two of the texts are the same on both sides; each event is raised about someone else than the card's player, so
    // that only the handler it reaches shows: the card reads its models again then.
    const std::pair<const char*, std::function<void()>> relationEvents[] = {
        {"alliance befriended", [&] { relations.addFriend(elsewhere); }},
        {"alliance unfriended", [&] { relations.deleteFriend(elsewhere); }},
        {"alliance made hostile", [&] { relations.addEnemy(elsewhere); }},
        {"alliance no longer hostile", [&] { relations.deleteEnemy(elsewhere); }},
    };
    // Each addition is undone by the entry after it, so both arrays can be run through twice and
    // leave no made-up players on the lists.
    const std::pair<const char*, std::function<void()>> listEvents[] = {
        {"friend added",
         [&] {
             social.addFriend({PlayerId{900'001}, "a"});
         }},
        {"friend removed", [&] { social.deleteFriend(PlayerId{900'001}); }},
        {"blocked",
         [&] {
             social.addBlack({PlayerId{900'002}, "b"});
         }},
        {"unblocked", [&] { social.deleteBlack(PlayerId{900'002}); }},
    };

    // The models change behind the card's back; only an event of the right side may make the card read them again.
    auto& friends = const_cast<SocialManager::SocialBox&>(social.getFriendList());
    const auto setFriend = [&](bool listed) {
        if (listed)
            friends[wrenId] = {wrenId, "wren"};
        else
            friends.erase(wrenId);
    };
    const auto friendLabel = [](bool listed) {
        return Language::get(listed ? texts::social::kUnfriend : texts::social::kAddFriend);
    };
    // From here wren is on the list, but the card has not heard of it. If a relation event reached
    // the friend handler, the card would read the list again and the button would change to the
    // caption for removing a friend.
    setFriend(true);
    for (const auto& [what, raise] : relationEvents) {
        raise();
        EXPECT_EQ(textOf("cardFriend"), friendLabel(false)) << what << " redrew the friend button";
    }
    bool listed = true;
    // The state is turned round for each event: listed, not listed, listed, not listed. Without
    // that the first event would set the right caption and the other three would pass even if they
    // redrew nothing.
    for (const auto& [what, raise] : listEvents) {
        setFriend(listed);
        raise();
        EXPECT_EQ(textOf("cardFriend"), friendLabel(listed)) << what << " left the friend button";
        listed = !listed;
    }

    // Replaces the relations as a whole, again without making the card redraw. Wren's alliance is
    // either the one hostile entry or in no relation.
    const auto setHostile = [&](bool hostile) {
        relations.decode(hostile ? protocol::AllianceRelations{.hostile = {eagles}} : protocol::AllianceRelations{});
    };
    const auto badgeOf = [](bool hostile) { return hostile ? "allianceLabel_hostile.png" : "allicanceCenter.png"; };
    // The same check with the sides exchanged. The relations now say hostile while the badge still
    // shows the neutral picture, and the events of the lists must leave it so.
    setHostile(true);
    for (const auto& [what, raise] : listEvents) {
        raise();
        EXPECT_EQ(badge->getSource(), badgeOf(false)) << what << " redrew the badge";
    }
    bool hostile = true;
    // Here each event has to redraw the badge, and the state alternates again so that each one
    // must bring a change.
    for (const auto& [what, raise] : relationEvents) {
        setHostile(hostile);
        raise();
        EXPECT_EQ(badge->getSource(), badgeOf(hostile)) << what << " left the badge";
        hostile = !hostile;
    }
}

TEST_F(PlayerCardTest, PrivateChatFromTheCardOpensTheChatOnItsPrivateTab) {
    openCard(wren);
    tap("cardChat");
    runFor(0.6);
    // The chat has to become the current window with wren already set as the target, so that a
    // message can be written without choosing a player first.
    const auto chat = WindowManager::getCurrentWindow();
    ASSERT_EQ(chat->getClassName(), "ChatWindow");
    EXPECT_EQ(textOf("chatTarget"), wren.record.profile.name);
    EXPECT_TRUE(find("privateRow")->isShown());
}

TEST_F(PlayerCardTest, TheFriendsPageFollowsTheList) {
    // The page is built once and stays up. Its count goes from 0 to 1 and back to 0 while it is on
    // show, so it has to follow the changes of the friend list by itself.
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
    // Removing a friend asks first, so the count changes only after this answer.
    confirm();
    EXPECT_EQ(textOf("friendCount"), "Friends: 0/30");
    EXPECT_TRUE(find("noFriends")->isShown());
    EXPECT_TRUE(shows("Friend removed."));
}

}  // namespace
}  // namespace morvask::test
