/*
 * Turns the server's alliance replies into the records that the client holds, and answers lookups
 * on them. The decode methods replace what they cover, except that ranking pages after the first
 * add to the list. Nothing here raises an event, so a caller that changes a record must announce
 * it. Login times and invitation times are shifted by GameUtils::modifyTimeZone before they are
 * stored.
 */
#include "game/alliance/alliance_box.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "game/player/vip_manager.h"
#include "services/game_utils.h"

namespace morvask {
namespace {

/// The start index travels in one byte.
constexpr int kLastStartIndex = std::numeric_limits<std::uint8_t>::max();

// The pointer leads into the vector, so it must not be kept across a change of the list.
template <class Row, class Key>
Row* findById(std::vector<Row>& rows, Key id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    return found == rows.end() ? nullptr : &*found;
}

template <class Row, class Key>
void eraseById(std::vector<Row>& rows, Key id) {
    std::erase_if(rows, [id](const Row& row) { return row.id == id; });
}

}  // namespace

// A held list turns stale exactly 30,000 ms after its last stamp; one that is absent is stale
// whatever the stamp says.
bool MyAllianceInfo::isMemberListStale() const {
    return !memberList || TimeUtils::getSyncMillis() - memberListLastUpdataTimeMs >= MEMBER_LIST_UPDATE_INTERVAL_MS;
}

protocol::LevelList MyAllianceInfo::scienceLevels() const {
    protocol::LevelList list;
    for (const auto& [sid, science] : scienceList) list.levels[sid] = science.level;
    return list;
}

int MyAllianceInfo::getDonateCount() const {
    return std::reduce(donateCounts.begin(), donateCounts.end());
}

// At least, not equal: a count above the allowance also means finished.
bool MyAllianceInfo::judgeDonateCountIsFinish() const {
    return getDonateCount() >= VipManager::getVipDonateNum();
}

void MyAllianceInfo::decodeMemberList(std::vector<AllianceMemberInfo> members) {
    memberListLastUpdataTimeMs = TimeUtils::getSyncMillis();
    memberCount = static_cast<int>(members.size());
    // The limit never falls below the members listed: 50 with 52 rows becomes 52. A limit of 0 is
    // left as it is.
    if (memberLimit > 0) memberLimit = std::max(memberLimit, memberCount);
    for (AllianceMemberInfo& member : members) member.lastLoginSec = GameUtils::modifyTimeZone(member.lastLoginSec);
    memberList = std::move(members);
}

// Only levels arrive here, so points held before are gone afterwards.
void MyAllianceInfo::decodeScienceList(const protocol::LevelList& sciences) {
    scienceList.clear();
    for (const auto& [sid, scienceLevel] : sciences.levels) scienceList[sid] = {.level = scienceLevel};
}

void MyAllianceInfo::decodeDonateInfo(const protocol::AllianceDonateInfo& info) {
    // Assigns just the donation base, leaving the alliance's other fields untouched.
    AllianceDonations::operator=(info.donations);
    scienceList.clear();
    for (const auto& [sid, science] : info.sciences) scienceList[sid] = {science.level, science.sciencePoint};
}

// The new stamp lets a held list count as fresh for another 30 seconds.
void MyAllianceInfo::removeMember(PlayerId userId) {
    if (memberList) eraseById(*memberList, userId);
    --memberCount;
    memberListLastUpdataTimeMs = TimeUtils::getSyncMillis();
}

void MyAllianceInfo::removeFromApplyList(PlayerId userId) {
    eraseById(applyList, userId);
}

// Rows take consecutive positions: 20 rows from start index 21 fill 21 to 40. A row written again
// loses its fetched leader name and declaration.
void AllianceRankBox::decode(const protocol::GetAllianceRankList::Reply& page, int startIndex) {
    if (startIndex == 1) rList.clear();
    int position = startIndex;
    for (const protocol::AllianceRankRow& row : page.rows) rList[position++] = {row};
    // After the loop, position is the next start index. Past 255 it no longer fits its byte, so
    // reading ends even if the server has more.
    isReadEnd = !page.hasMore || position > kLastStartIndex;
}

// The map is keyed by position, so an alliance has to be searched for row by row.
AllianceRankInfo* AllianceRankBox::find(AllianceId allianceId) {
    for (auto& [position, row] : rList) {
        if (row.id == allianceId) return &row;
    }
    return nullptr;
}

void AllianceBox::decodeInviteList(const std::vector<protocol::AllianceInvitation>& invitations) {
    receiveInviteList.clear();
    // Each invitation is copied because its time is changed before it is stored.
    for (protocol::AllianceInvitation invitation : invitations) {
        invitation.inviteSec = GameUtils::modifyTimeZone(invitation.inviteSec);
        receiveInviteList.push_back({std::move(invitation)});
    }
}

void AllianceBox::decodeShopGoodsList(const std::vector<protocol::AllianceGoods>& goods) {
    // Makes the list present even when the reply is empty, so that it counts as fetched. The
    // exchange counts start again from 0.
    shopGoodesList.emplace();
    for (const protocol::AllianceGoods& offer : goods) shopGoodesList->push_back({offer});
}

void AllianceBox::removeFromInviteList(AllianceId allianceId) {
    eraseById(receiveInviteList, allianceId);
}

AllianceInviteInfo* AllianceBox::findInvite(AllianceId allianceId) {
    return findById(receiveInviteList, allianceId);
}

// Null also while the goods have not been fetched.
AllianceShopGoodsInfo* AllianceBox::findGoods(int id) {
    return shopGoodesList ? findById(*shopGoodesList, id) : nullptr;
}

}  // namespace morvask
