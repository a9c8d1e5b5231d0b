/*
 * Applies changes of the player's alliance to the held records and then tells listeners and, for
 * some changes, the player by a toast. Joining, leaving, posts, contributions and sciences each
 * have a method that updates the record before its event is dispatched, so a listener reads the
 * new state. The ways out of an alliance share leave(), which empties the record first. Changes
 * that affect the sciences' bonus also recompute the fight power.
 */
#include "game/alliance/alliance_manager.h"

#include <algorithm>
#include <limits>

#include "base/event_types.h"
#include "base/markup_escape.h"
#include "game/alliance/alliance_texts.h"
#include "game/feedback.h"
#include "game/player/player_instance.h"
#include "services/language.h"

namespace morvask {

// Resetting the box also clears rankings, invitations and goods, which dropAlliance leaves alone;
// dropAlliance is still needed for the social records, which lie outside the box.
AllianceManager::AllianceManager() {
    listen(CommonBroadcast::get(), BACK_2_LOGIN_SCENCE, [this] {
        allianceBox = {};
        dropAlliance();
    });
}

void AllianceManager::decode(const protocol::AllianceMembership& membership) {
    MyAllianceInfo& mine = myAlliance();
    // Must compare before the new id is stored, or data fetched for another alliance would stay.
    if (membership.id != mine.id) dropAlliance();
    mine.id = membership.id;
    mine.level = membership.level;
    mine.name = membership.name;
    mine.post = membership.post;
    mine.decodeScienceList(membership.scienceList);
    allianceSocial.decode(membership.relations);
    dispatchEvent(EVT_TYPE_RESET);
}

void AllianceManager::createAlliance(AllianceId id, const std::string& name) {
    myAlliance().id = id;
    myAlliance().level = 1;
    myAlliance().name = name;
    dispatchEvent(EVT_TYPE_CREATED_ALLIANCE);
}

// Applications made elsewhere are forgotten too, as the player now belongs to an alliance.
void AllianceManager::joined(AllianceId id) {
    myAlliance().id = id;
    myAlliance().applyList.clear();
    allianceBox.appliedAllianceIdList.clear();
    dispatchEvent(EVT_TYPE_JOINED_ALLIANCE);
}

void AllianceManager::exitAlliance() {
    leave(EVT_TYPE_EXIT_ALLIANCE);
}

// Post and name are read before leave() empties the record. The name is escaped so that its
// characters are not taken for markup in the toast.
void AllianceManager::byKickOut() {
    if (myAlliance().hasPost(AlliancePost::LEADER)) return exitAlliance();
    Feedback::get().longToast(Language::get(texts::alliance::kNoLongerMember, XMLDecoder::escape(getAllianceName())));
    leave(EVT_TYPE_BY_KICK_OUT);
}

void AllianceManager::changePost(PlayerId userId, AlliancePost post, std::optional<std::string> leaderName) {
    MyAllianceInfo& mine = myAlliance();
    if (userId == UserInfo::get().id) {
        takePost(post);
        if (post == AlliancePost::LEADER) leaderName = UserInfo::get().name;
    } else if (post == AlliancePost::LEADER && mine.memberList) {
        // A name found in the held list replaces the one passed in, which otherwise stands. The
        // search has to come before the list is dropped below.
        const auto member = std::ranges::find(*mine.memberList, userId, &AllianceMemberInfo::id);
        if (member != mine.memberList->end()) leaderName = member->name;
    }

    mine.memberList.reset();
    if (leaderName) {
        mine.leaderName = *leaderName;
        // The ranking keeps its own copy of the leader's name, so a fetched row is updated as
        // well.
        if (AllianceRankInfo* row = allianceBox.allianceRankBox.find(mine.id)) row->leaderName = *leaderName;
    }
    dispatchEvent(EVT_TYPE_POST_CHANGE);
}

void AllianceManager::membersChanged() {
    myAlliance().memberList.reset();
    dispatchEvent(EVT_TYPE_MEMBERS_CHANGE);
}

void AllianceManager::decodeMyAlliaceMemberList(const std::vector<AllianceMemberInfo>& members) {
    myAlliance().decodeMemberList(members);
    dispatchEvent(EVT_TYPE_CHANGE_MEMBER_LIST);
}

void AllianceManager::rmvMemberFromMyAlliance(PlayerId userId) {
    myAlliance().removeMember(userId);
    dispatchEvent(EVT_TYPE_CHANGE_MEMBER_LIST);
}

void AllianceManager::addContributionPoint(std::int64_t points) {
    myAlliance().allianceContribution += points;
    dispatchEvent(EVT_TYPE_CHANGE_CONTRIBUTION_POINT);
}

void AllianceManager::addTotalContributionPoint(std::int64_t points) {
    myAlliance().allianceTotalContribution += points;
    dispatchEvent(EVT_TYPE_CHANGE_TOTAL_CONTRIBUTION_POINT);
}

void AllianceManager::addTodayContributionPoint(std::int64_t points) {
    int& today = myAlliance().todayContributionPoint;
    // The sum is made in 64 bits and then capped: 2,147,483,000 plus 1,000 gives 2,147,483,647
    // instead of overflowing.
    today = static_cast<int>(std::min<std::int64_t>(today + points, std::numeric_limits<int>::max()));
    dispatchEvent(EVT_TYPE_TODAY_CONTRIBUTION_POINT_CHANGE, myAlliance());
}

void AllianceManager::setDonateNotice(const std::string& notice) {
    // The exchange stores the new text and yields the old one, so an unchanged notice raises no
    // event.
    if (std::exchange(myAlliance().donateNotice, notice) != notice) dispatchEvent(EVT_TYPE_DONATE_NOTICE, myAlliance());
}

void AllianceManager::updateScienceInfo(int sid, int level, std::optional<int> points) {
    AllianceTechInfo& science = myAlliance().scienceList.try_emplace(sid, AllianceTechInfo{0, 0}).first->second;
    if (science.level != level || science.sciencePoint != points) {
        science.level = level;
        // Without points in the call, those already held stay.
        if (points) science.sciencePoint = points;
        dispatchEvent(EVT_TYPE_CHANGE_TECH_INFO, sid);
        // The level of this one science is also the alliance's level, so both are kept equal here.
        if (sid == allianceScience::kLevel && std::exchange(myAlliance().level, level) != level) {
            dispatchEvent(EVT_TYPE_CHANGE_LEVEL);
        }
    }
    PlayerInstance::get().setPlayerFightLogic();
}

void AllianceManager::dropAlliance() {
    myAlliance() = {};
    allianceSocial.decode({});
}

// The order matters: the fight power is computed once the sciences are gone, and listeners run
// last, when no alliance is held.
void AllianceManager::leave(const Event<>& event) {
    dropAlliance();
    PlayerInstance::get().setPlayerFightLogic();
    dispatchEvent(event);
}

// Compares with the post held so far, so the new one is stored last. A leader who takes another
// post gets no toast here.
void AllianceManager::takePost(AlliancePost post) {
    if (post == AlliancePost::LEADER) {
        Feedback::get().longToast(Language::get(texts::alliance::kAlliancesLeader));
    } else if (!myAlliance().hasPost(AlliancePost::LEADER)) {
        Feedback::get().longToast(Language::get(post == AlliancePost::VICE_CHAIRMAN ? texts::alliance::kBeenMadeDeputy
                                                                                    : texts::alliance::kRegularMember));
    }
    myAlliance().post = static_cast<int>(post);
}

}  // namespace morvask
