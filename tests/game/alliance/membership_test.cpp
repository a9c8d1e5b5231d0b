/*
 * Runs one player's alliance commands against the development server and checks the reply, the
 * client's models, the events and the toasts each leaves behind. Each test starts from a state
 * made by give, ally or foundOthers, then acts through run as the player or through byOther and
 * other.call as a second player. What the second player or the server does reaches the client as
 * pushes, so the tests look at models that no command of their own has refreshed. Many end with
 * expectMirrorMatchesLogin, which holds the state built up step by step against what a login
 * brings.
 */
#include "alliance_test.h"
#include "base/event_types.h"
#include "game/states/set_states.h"
#include "protocol/mail/mail_messages.h"

namespace morvask::test {
namespace {

using enum AlliancePost;
using enum ReturnCode;
using testing::ElementsAre;
using testing::IsEmpty;

// The attempts are ordered so that each refusal has one cause: a good name without the gold, then
// two bad names with the gold in hand. The founding that follows must still find the whole
// 100,000, which shows that a refused attempt costs nothing.
TEST_F(AllianceTest, FoundingCostsGoldAndDrawsApplicants) {
    EXPECT_EQ(run(CreateAllianceCommand{{"Wings"}}).state, LACK_OF_RESOURCES);
    give({.money = 100'000});
    EXPECT_EQ(run(CreateAllianceCommand{{"abc"}}).state, BAD_NAME);
    EXPECT_EQ(run(CreateAllianceCommand{{"sky wardens"}}).state, NAME_TAKEN);
    EXPECT_FALSE(manager().hasAlliance());

    // Read after the refusals, so that the difference checked below is the price of the one
    // founding that succeeds.
    const double gold = PlayerInstance::get().getGold();
    hear(manager(), manager().EVT_TYPE_CREATED_ALLIANCE);
    ASSERT_EQ(run(CreateAllianceCommand{{"Wings"}}).state, SUCCESS);
    EXPECT_EQ(takeHeard().size(), 1U);
    EXPECT_NEAR(PlayerInstance::get().getGold(), gold - 100'000, 1);
    EXPECT_EQ(run(CreateAllianceCommand{{"Second"}}).state, ALREADY_IN_ALLIANCE);

    // The first text is the description, held in dec, and the second the notice. The two differ so
    // that a swap of the fields would show.
    run(SetAlliacneInfoCommand{{"for all", "for us"}});
    // Without this reset the check of dec could pass on what the set command itself had stored.
    // Now "for all" has to come from one of the two fetches.
    mine().dec.reset();
    run(GetMyAllianceInfoCommand{});
    run(GetAllianceDetailCommand{mine().id});
    EXPECT_TRUE(mine().hasPost(LEADER));
    EXPECT_EQ(mine().leaderName, UserInfo::get().name);
    EXPECT_EQ(mine().notice, "for us");
    EXPECT_EQ(mine().dec, "for all");
    // Nobody applied in this test, so the three applicants are the server's own doing.
    // LeaderAnswersApplications relies on the same three when it expects 3 + 1 = 4 after one more
    // application.
    run(GetApplyListCommand{});
    EXPECT_EQ(mine().applyList.size(), 3U);
    expectMirrorMatchesLogin(*this);
}

TEST_F(AllianceTest, ComputerLeaderAcceptsAnApplicationAndTheSciencesCountAtOnce) {
    run(GetAllianceRankListCommand{});
    // A copy, because the ranking is fetched again further down while these ids are still needed.
    // Its keys are places counted from 1, not indexes from 0.
    const auto ranking = box().allianceRankBox.rList;
    ASSERT_GE(ranking.size(), 6U);
    // Five applications are the most that may be open at once, so places 1 to 5 use them up.
    for (int place = 1; place <= 5; ++place)
        EXPECT_EQ(run(ApplyJoinAllianceCommand{ranking.at(place).id}).state, SUCCESS);
    // With five open, a second application to place 1 is answered as a duplicate and not as one
    // too many. The duplicate therefore has to be looked for before the limit, which the new place
    // 6 then meets.
    EXPECT_EQ(run(ApplyJoinAllianceCommand{ranking.at(1).id}).state, ALREADY_APPLIED);
    EXPECT_EQ(run(ApplyJoinAllianceCommand{ranking.at(6).id}).state, TOO_MANY_APPLICATIONS);
    run(CancelApplyJoinAllianceCommand{ranking.at(5).id});
    // Five less the cancelled one leaves four. The set is copied before the ranking is fetched
    // again, so that the comparison holds the client's own bookkeeping against the server's list.
    const std::set<AllianceId> applied = box().appliedAllianceIdList;
    run(GetAllianceRankListCommand{});
    EXPECT_EQ(applied.size(), 4U);
    EXPECT_EQ(box().appliedAllianceIdList, applied);
    EXPECT_EQ(run(GetAllianceAwardCommand{}).state, NOT_IN_ALLIANCE);

    // Fighting power before joining. It has to rise on joining and return to exactly this value on
    // leaving.
    const auto power = PlayerInstance::get().getPlayerFight();
    hear(manager(), manager().EVT_TYPE_JOINED_ALLIANCE);
    // Enough time for a computer leader to answer. Four applications are open, yet one event is
    // expected: the first acceptance makes the player a member and empties the applied list.
    passTime(12);
    sync();
    EXPECT_EQ(takeHeard().size(), 1U);
    EXPECT_THAT(box().appliedAllianceIdList, IsEmpty());
    // No alliance or science command has been run since the acceptance, so the higher power has to
    // come from what arrived with the joining itself.
    EXPECT_GT(PlayerInstance::get().getPlayerFight(), power);

    EXPECT_EQ(run(GetAllianceAwardCommand{}).state, SUCCESS);
    EXPECT_TRUE(SetStates::get().joinAllianceAward.getState());
    EXPECT_EQ(run(GetAllianceAwardCommand{}).state, ALREADY_CLAIMED);
    run(GetMyAllianceInfoCommand{});
    expectMirrorMatchesLogin(*this);

    run(ExitAllianceCommand{});
    EXPECT_EQ(PlayerInstance::get().getPlayerFight(), power);
    // The same wait that brought an acceptance before. Had joining left the other three
    // applications open on the server, one of them could be accepted now.
    passTime(12);
    EXPECT_FALSE(manager().hasAlliance()) << "the other applications have lapsed";
    expectMirrorMatchesLogin(*this);
}

// Follows the list of applicants through each way of answering. It starts at 4, the server's three
// and the second player, and loses one each to an acceptance, an expired acceptance and a refusal,
// which leaves 1 for the refusal of all.
TEST_F(AllianceTest, LeaderAnswersApplications) {
    give({.money = 100'000});
    run(CreateAllianceCommand{{"Wings"}});
    hear(manager(), manager().EVT_TYPE_APPLY_LIST_CHANGE);
    byOther(protocol::ApplyJoinAlliance{mine().id});
    EXPECT_EQ(takeHeard().size(), 1U);
    run(GetApplyListCommand{});
    // Fetched so that the member list counts as fresh here; otherwise the staleness checked after
    // the acceptance would prove nothing.
    run(GetAlliacneMemberListCommand{});
    ASSERT_EQ(mine().applyList.size(), 4U);
    EXPECT_FALSE(mine().isMemberListStale());

    EXPECT_EQ(run(AcceptApplyCommand{PlayerId{otherId()}}).state, SUCCESS);
    EXPECT_TRUE(mine().isMemberListStale());
    ASSERT_EQ(other.pushes<protocol::JoinedAlliancePush>().size(), 1U);
    EXPECT_EQ(other.pushes<protocol::JoinedAlliancePush>()[0].allianceId, mine().id);

    // Makes the server refuse the next acceptance as expired. The applicant still has to leave the
    // list, or the leader would keep a row that can no longer be answered.
    server.next<protocol::AcceptApply>({.refusal = APPLICATION_EXPIRED});
    run(AcceptApplyCommand{mine().applyList.front().id});
    EXPECT_EQ(run(RefuseApplyCommand{mine().applyList.front().id}).state, SUCCESS);
    EXPECT_EQ(mine().applyList.size(), 1U) << "an applicant goes whatever the answer";
    run(RefuseAllApplyCommand{});
    EXPECT_THAT(mine().applyList, IsEmpty());
    // The list is already empty on the client; fetching it again shows that the server has dropped
    // the applicants too.
    run(GetApplyListCommand{});
    EXPECT_THAT(mine().applyList, IsEmpty());
    run(GetAlliacneMemberListCommand{});
    EXPECT_EQ(mine().memberCount, 2);
}

// An empty list in a reply has two meanings: nothing is left, or the list was not asked for. The
// player is both invited by and applying to one alliance, whose dismissal then empties both lists
// on the server while the client still holds the old rows.
TEST_F(AllianceTest, ListsThatComeBackEmptyClearWhatWasHeld) {
    const AllianceId id = foundOthers();
    byOther(protocol::SendAllianceInvite{PlayerId{playerId()}});
    run(GetAllianceInviteListCommand{});
    run(ApplyJoinAllianceCommand{id});
    byOther(protocol::DismissAlliance{});

    // The second value says whether the applied ids are wanted. With false the reply carries none,
    // and taking that for an empty list would lose the application still held; with true the same
    // emptiness must clear it.
    run(GetAllianceRankListCommand{{1, false}});
    EXPECT_THAT(box().appliedAllianceIdList, ElementsAre(id)) << "they were not asked for";
    run(GetAllianceRankListCommand{{1, true}});
    run(GetAllianceInviteListCommand{});
    EXPECT_THAT(box().appliedAllianceIdList, IsEmpty());
    EXPECT_THAT(box().receiveInviteList, IsEmpty());
}

TEST_F(AllianceTest, ANewcomerFindsTwoComputerAlliancesInvitingThem) {
    Peer newcomer{*this, server, "newcomer"};
    const auto invitations = newcomer.call(protocol::GetAllianceInviteList{});
    ASSERT_EQ(invitations.reply.rows.size(), 2U);
    for (const auto& invitation : invitations.reply.rows) EXPECT_FALSE(invitation.inviterName.empty());
    newcomer.call(protocol::RefuseAllianceInvite{invitations.reply.rows[0].id});
    // The same name logs in a second time as the same player. Two invitations less the refused one
    // leave 1; a login that invited afresh would bring more.
    Peer again{*this, server, "newcomer"};
    EXPECT_EQ(again.call(protocol::GetAllianceInviteList{}).reply.rows.size(), 1U) << "only the first login";
}

// Without an invitation, accepting is answered as expired. Afterwards one invitation is refused
// and a second accepted, so a refusal must not bar the same alliance from inviting again.
TEST_F(AllianceTest, InvitationIsRefusedOrAccepted) {
    const AllianceId id = foundOthers();
    EXPECT_EQ(run(AcceptAllianceInviteCommand{id}).state, APPLICATION_EXPIRED);
    byOther(protocol::SendAllianceInvite{PlayerId{playerId()}});
    run(GetAllianceInviteListCommand{});
    run(GetAllianceMoreDetailCommand{id});
    ASSERT_EQ(box().receiveInviteList.size(), 1U);
    EXPECT_EQ(box().receiveInviteList[0].inviterName, other.record.profile.name);
    EXPECT_EQ(box().receiveInviteList[0].memberCount, 1);
    run(RefuseAllianceInviteCommand{id});
    EXPECT_THAT(box().receiveInviteList, IsEmpty());

    byOther(protocol::SendAllianceInvite{PlayerId{playerId()}});
    EXPECT_EQ(run(AcceptAllianceInviteCommand{id}).state, SUCCESS);
    EXPECT_EQ(mine().id, id);
    // Membership is checked on inviting as well: even the alliance that the player has just joined
    // cannot invite them once more.
    EXPECT_EQ(other.call(protocol::SendAllianceInvite{PlayerId{playerId()}}).state, OTHER_IN_ALLIANCE);
}

// The first post given to ally is the player's and the second the other's. The player asks as a
// plain member, is made deputy and asks again, so the post is the one thing that differs between
// the two rounds.
TEST_F(AllianceTest, EachPostHasItsRights) {
    ally(MEMBER, LEADER);
    // A lambda and not a stored list, since the requests have to be sent anew after the promotion.
    const auto officersRequests = [&] {
        return std::vector{run(SetAlliacneInfoCommand{}).state, run(GetApplyListCommand{}).state,
                           run(RefuseAllApplyCommand{}).state};
    };
    EXPECT_THAT(officersRequests(), testing::Each(NO_RIGHT));
    EXPECT_EQ(run(SendAllianceInviteCommand{PlayerId{otherId()}}).state, NO_RIGHT);
    EXPECT_EQ(run(AcceptApplyCommand{PlayerId{otherId()}}).state, NO_RIGHT);

    byOther(protocol::SetViceChairman{PlayerId{playerId()}, true});
    EXPECT_THAT(officersRequests(), testing::Each(SUCCESS));
    // The elements of a braced list are evaluated in order, so the dismissal comes last and could
    // not upset the other answers. The expulsion is refused here because its target is the leader:
    // a deputy may expel a plain member, as the test of the limits shows.
    const std::vector leadersRequests{run(KickOutMemberCommand{PlayerId{otherId()}}).state,
                                      run(SetViceChairmanCommand{{PlayerId{otherId()}, true}}).state,
                                      run(SetChairmanCommand{PlayerId{playerId()}, ""}).state,
                                      run(SetAllianceDonateNotiCommand{}).state,
                                      run(SendAllianceMailCommand{}).state,
                                      run(AddEnemyAllianceCommand{AllianceId{1}}).state,
                                      run(DismissAllianceCommand{}).state};
    EXPECT_THAT(leadersRequests, testing::Each(NO_RIGHT));
    // A leader who left would leave the other member without one, so the post has to be handed
    // over first.
    EXPECT_EQ(other.call(protocol::ExitAlliance{}).state, LEADER_MUST_HAND_OVER);
    EXPECT_EQ(other.call(protocol::KickOutMember{PlayerId{1}}).state, NOT_A_MEMBER);
}

TEST_F(AllianceTest, AnOutsiderIsRefusedWhatIsForMembersAndWhatIsNotThere) {
    // All ten requests must be stopped by the missing membership, before the server looks at what
    // they name.
    const std::vector forMembers{run(GetMyAllianceInfoCommand{}).state,
                                 run(GetAlliacneMemberListCommand{}).state,
                                 run(GetAllianceScienceInfoCommand{}).state,
                                 run(ScienceDonateCommand{{1, 1}}).state,
                                 run(GetAllianceShopInfoCommand{}).state,
                                 run(alliance::ExchangeGoodsCommand{{.id = 1}}).state,
                                 run(RefuseApplyCommand{PlayerId{otherId()}}).state,
                                 run(DeleteFriendAllianceCommand{AllianceId{1}}).state,
                                 run(DeleteEnemyAllianceCommand{AllianceId{1}}).state,
                                 run(ExitAllianceCommand{}).state};
    EXPECT_THAT(forMembers, testing::Each(NOT_IN_ALLIANCE));

    constexpr AllianceId kNone{999};
    const std::vector aboutNone{run(GetAllianceDetailCommand{kNone}).state,
                                run(GetAllianceMoreDetailCommand{kNone}).state,
                                run(ApplyJoinAllianceCommand{kNone}).state};
    EXPECT_THAT(aboutNone, testing::Each(ALLIANCE_NOT_FOUND));
    // Having no application or invitation to alliance 1 is answered as expired, unlike an alliance
    // that does not exist.
    EXPECT_EQ(run(CancelApplyJoinAllianceCommand{AllianceId{1}}).state, APPLICATION_EXPIRED);
    EXPECT_EQ(run(RefuseAllianceInviteCommand{AllianceId{1}}).state, APPLICATION_EXPIRED);
    // Ranks are counted from 1, so a page starting at 0 is refused. The refusal must leave the
    // list of applications as it was.
    EXPECT_EQ(run(GetAllianceRankListCommand{{0}}).state, UNKNOW_ERROR);
    EXPECT_THAT(box().appliedAllianceIdList, IsEmpty());
    expectMirrorMatchesLogin(*this);
}

// Fills the alliance, its deputies' posts and its list of enemies, and tries one more of each. The
// order matters: the applicant has to apply while there is room, because an application to a full
// alliance is refused and leaves nothing to accept later.
TEST_F(AllianceTest, MembersDeputiesAndRelationsHaveTheirLimits) {
    const AllianceId id = ally(LEADER, VICE_CHAIRMAN);
    Peer applicant{*this, server, "applicant"};
    Peer latecomer{*this, server, "latecomer"};
    applicant.call(protocol::ApplyJoinAlliance{id});
    std::vector<devserver::Id> members;
    std::vector<AllianceId> others;
    onServer([&](devserver::Context leader) {
        // Starts at 2 because the leader and the deputy are already in: 18 more make 20.
        // emplace_back returns the new element, so each id is both remembered and admitted.
        for (int i = 2; i < 20; ++i) {
            devserver::Alliance::of(leader).admit(members.emplace_back(leader.createPlayer().playerId()));
        }
        // The <= founds one alliance more than the list of enemies can hold, so that the last one
        // meets the limit.
        for (int i = 0; i <= AllianceSocial::MAX_COUTN; ++i) {
            others.push_back(devserver::Alliance::found(leader.createPlayer(), fmt::format("Wing {}", i)).id());
        }
    });

    EXPECT_EQ(latecomer.call(protocol::ApplyJoinAlliance{id}).state, ALLIANCE_FULL);
    EXPECT_EQ(run(AcceptApplyCommand{applicant.record.profile.id}).state, ALLIANCE_FULL);
    EXPECT_THAT(applicant.pushes<protocol::JoinedAlliancePush>(), IsEmpty());
    // The latecomer's application was never recorded, so it is reported missing although the
    // alliance is full as well. The applicant's is still there and is accepted once a place is
    // free.
    EXPECT_EQ(run(AcceptApplyCommand{latecomer.record.profile.id}).state, APPLICATION_EXPIRED);

    const auto appoint = [&](int place) {
        return run(SetViceChairmanCommand{{PlayerId{members.at(place)}, true}}).state;
    };
    // The second player already is a deputy, so members 0 and 1 bring the deputies to three.
    // Appointing member 1 again succeeds without using up a place, and member 2 finds none left.
    EXPECT_THAT((std::vector{appoint(0), appoint(1), appoint(1), appoint(2)}),
                ElementsAre(SUCCESS, SUCCESS, SUCCESS, POST_FULL));
    // A deputy cannot expel another deputy. Member 2, whose appointment failed, is still a plain
    // member and can be expelled, which makes room for the applicant.
    EXPECT_EQ(other.call(protocol::KickOutMember{PlayerId{members.at(0)}}).state, NO_RIGHT);
    byOther(protocol::KickOutMember{PlayerId{members.at(2)}});
    EXPECT_EQ(run(AcceptApplyCommand{applicant.record.profile.id}).state, SUCCESS);

    for (const AllianceId each : others) {
        // Asked before the request, because a successful one changes the answer. The client's own
        // count thus has to foretell what the server will say.
        const bool isFull = manager().allianceSocial.judgeEnemyReachMax();
        EXPECT_EQ(run(AddEnemyAllianceCommand{each}).state, isFull ? LIST_FULL : SUCCESS);
    }
    EXPECT_EQ(manager().allianceSocial.getEnemyList().size(), 20U);
    // This alliance is on the list of enemies, so taking it off the friends finds nothing.
    EXPECT_EQ(run(DeleteFriendAllianceCommand{others.front()}).state, NOT_FOUND);
    expectMirrorMatchesLogin(*this);
}

TEST_F(AllianceTest, NewPostsAreAnnouncedExceptToALeaderWhoStepsDown) {
    const AllianceId id = ally(MEMBER, LEADER);
    // Fetched so that a row of this alliance is held. Its leader's name has to change with the
    // handover alone, as the ranking is not fetched again.
    run(GetAllianceRankListCommand{});
    byOther(protocol::SetViceChairman{PlayerId{playerId()}, true});
    byOther(protocol::SetViceChairman{PlayerId{playerId()}, false});
    byOther(protocol::SetChairman{PlayerId{playerId()}});
    EXPECT_EQ(box().allianceRankBox.find(id)->leaderName, UserInfo::get().name);

    run(SetViceChairmanCommand{{PlayerId{otherId()}, true}});
    run(GetAlliacneMemberListCommand{});
    EXPECT_EQ(mine().memberList->back().post, static_cast<int>(VICE_CHAIRMAN));
    // The name in the command is deliberately out of date: the leader's name must end as the other
    // player's real one. Handing over also makes the player a plain member and drops the held
    // member list, whose posts no longer hold.
    run(SetChairmanCommand{PlayerId{otherId()}, "an old name"});
    EXPECT_EQ(mine().leaderName, other.record.profile.name);
    EXPECT_TRUE(mine().hasPost(MEMBER));
    EXPECT_FALSE(mine().memberList);
    // The three posts given by the other player bring one toast each, in order: deputy, member
    // again, leader. Stepping down at the end adds no fourth.
    EXPECT_THAT(feedback.toasts, ElementsAre(Language::get("ug693"), Language::get("ug694"), Language::get("ug692")));
    expectMirrorMatchesLogin(*this);
}

TEST_F(AllianceTest, ExpelledMemberIsToldWithTheNameEscaped) {
    // The alliance's name looks like markup. Its angle brackets must reach the toast as character
    // references, so that the name is shown and not read as a line break.
    ally(MEMBER, LEADER, "<br/>");
    hear(manager(), manager().EVT_TYPE_BY_KICK_OUT, manager().EVT_TYPE_EXIT_ALLIANCE);
    byOther(protocol::KickOutMember{PlayerId{playerId()}});
    // Being expelled raises its own event and not that of leaving as well, or a listener to both
    // would act twice.
    EXPECT_THAT(takeHeard(), ElementsAre("evt_type_by_kick_out"));
    EXPECT_THAT(feedback.toasts, ElementsAre(Language::get("ug689", "&#60;br/&#62;")));
    EXPECT_FALSE(manager().hasAlliance());
    expectMirrorMatchesLogin(*this);
}

TEST_F(AllianceTest, LeaderExpelsAndDismisses) {
    ally(LEADER, MEMBER);
    // The list has to be held before the expulsion, since the count of 1 and the single row are
    // expected without another fetch.
    run(GetAlliacneMemberListCommand{});
    run(KickOutMemberCommand{PlayerId{otherId()}});
    EXPECT_EQ(mine().memberCount, 1);
    EXPECT_EQ(mine().memberList->size(), 1U);

    // Both events are listened to so that the dismissal can be told from an expulsion. A leader
    // who dismisses gets the event of leaving and no toast.
    hear(manager(), manager().EVT_TYPE_BY_KICK_OUT, manager().EVT_TYPE_EXIT_ALLIANCE);
    run(DismissAllianceCommand{});
    EXPECT_THAT(takeHeard(), ElementsAre("evt_type_exit_alliance"));
    EXPECT_THAT(feedback.toasts, IsEmpty());
    EXPECT_FALSE(run(SearchAllianceCommand{{"Wings"}}).reply.value);
    expectMirrorMatchesLogin(*this);
}

// A login may keep fetched details while the alliance stays the same, and must drop them when it
// does not. The first login finds the player still a member; before the second the server has
// released them.
TEST_F(AllianceTest, LoginKeepsWhatWasFetchedOnlyOfTheSameAlliance) {
    ally(MEMBER, LEADER);
    byOther(protocol::AddEnemyAlliance{AllianceId{1}});
    run(GetMyAllianceInfoCommand{});
    run(GetAllianceShopInfoCommand{});
    login();
    EXPECT_EQ(mine().memberCount, 2);
    EXPECT_TRUE(manager().allianceSocial.judgeIsAtEnemyList(AllianceId{1}));

    onServer([](devserver::Context player) { devserver::Alliance::of(player).release(player.playerId()); });
    login();
    EXPECT_EQ(mine().leaderName, "");
    EXPECT_THAT(manager().allianceSocial.getEnemyList(), IsEmpty());
    CommonBroadcast::get().dispatchEvent(BACK_2_LOGIN_SCENCE);
    EXPECT_FALSE(box().shopGoodesList);
}

TEST_F(AllianceTest, RelationIsFriendlyOrHostileAndReachesTheMembers) {
    const AllianceId own = ally(LEADER, MEMBER);
    AllianceSocial& social = manager().allianceSocial;
    hear(social, social.EVT_ADD_FRIEND_REFRESH, social.EVT_DELETE_FRIEND_REFRESH, social.EVT_ADD_ENEMY_REFRESH,
         social.EVT_DELETE_ENEMY_REFRESH);
    EXPECT_EQ(run(AddFriendAllianceCommand{own}).state, INVALID_TARGET);
    EXPECT_EQ(run(AddFriendAllianceCommand{AllianceId{999}}).state, ALLIANCE_NOT_FOUND);
    // An alliance is either friend or enemy. Naming a friend as an enemy first takes it off the
    // friends, hence three events for two commands, with the deletion between the two additions.
    run(AddFriendAllianceCommand{AllianceId{1}});
    run(AddEnemyAllianceCommand{AllianceId{1}});
    EXPECT_THAT(takeHeard(),
                ElementsAre("evt_add_friend_refresh", "evt_delete_friend_refresh", "evt_add_enemy_refresh"));
    EXPECT_THAT(other.pushes<protocol::AllianceRelationsPush>().back().hostile, ElementsAre(AllianceId{1}));

    // Two friends are added and one is deleted, which shows that the deletion takes the one named
    // and leaves the other.
    run(AddFriendAllianceCommand{AllianceId{2}});
    run(AddFriendAllianceCommand{AllianceId{3}});
    run(DeleteFriendAllianceCommand{AllianceId{2}});
    run(DeleteEnemyAllianceCommand{AllianceId{1}});
    EXPECT_THAT(social.getFriendList(), ElementsAre(AllianceId{3}));
    EXPECT_THAT(social.getEnemyList(), IsEmpty());
    expectMirrorMatchesLogin(*this);

    // Alliance 3 is the one friend left. Its end has to reach the client without a command from
    // the player, and sync lets it arrive.
    onServer([](devserver::Context player) { devserver::Alliance::withId(player.as(0), AllianceId{3}).dismiss(); });
    sync();
    EXPECT_THAT(social.getFriendList(), IsEmpty());
}

TEST_F(AllianceTest, AnAllianceIdAboveTheSignedRangeIsStillAnAlliance) {
    // 0x80000001 is 2,147,483,649. Forced into a signed 32-bit integer it would become
    // -2,147,483,647, and a check for a positive id would then find no alliance.
    const AllianceId high{0x8000'0001LL};
    manager().decode({.id = high, .level = 1, .name = "High"});
    EXPECT_TRUE(manager().hasAlliance());
    EXPECT_EQ(mine().id, high);
}

TEST_F(AllianceTest, MailReachesTheMembersUpToTheDailyLimit) {
    ally(LEADER, MEMBER);
    // Counted after the alliance is set up, so that mail which came earlier is not taken for
    // alliance mail. Each permitted mail adds one push, and the refused one adds none.
    const std::size_t before = other.pushes<protocol::MailPush>().size();
    for (int i = 0; i < GameCfg::ALLIANCE_MAIL_LIMIT; ++i) run(SendAllianceMailCommand{{"Raid", "At dawn."}});
    EXPECT_EQ(run(SendAllianceMailCommand{{"Raid", "Really."}}).state, DAILY_LIMIT);
    EXPECT_EQ(other.pushes<protocol::MailPush>().size(), before + GameCfg::ALLIANCE_MAIL_LIMIT);
    expectMirrorMatchesLogin(*this);
}

TEST_F(AllianceTest, RankingComesInPages) {
    // The world's computer alliances fill three pages of 20.
    AllianceRankBox& ranking = box().allianceRankBox;
    // The number is the rank at which a page starts: 1, 21 and 41 bring ranks 1 to 60, and the end
    // is reported with the third page.
    run(GetAllianceRankListCommand{{1}});
    EXPECT_FALSE(ranking.isReadEnd);
    run(GetAllianceRankListCommand{{21}});
    EXPECT_FALSE(ranking.isReadEnd);
    run(GetAllianceRankListCommand{{41}});
    EXPECT_TRUE(ranking.isReadEnd);
    ASSERT_EQ(ranking.rList.size(), 60U);
    for (const auto& [position, row] : ranking.rList) EXPECT_EQ(row.rank, position);
    EXPECT_EQ(run(SearchAllianceCommand{{ranking.rList[23].name}}).reply.value.value().rank, 23);
    // The detail has to fill in the leader's name in the ranking's own row as well.
    run(GetAllianceDetailCommand{ranking.rList[1].id});
    EXPECT_NE(ranking.rList[1].leaderName, "");
    // A page from rank 1 starts the list over instead of adding to it, so 60 rows become 20.
    run(GetAllianceRankListCommand{{1}});
    EXPECT_EQ(ranking.rList.size(), 20U);
}

}  // namespace
}  // namespace morvask::test
