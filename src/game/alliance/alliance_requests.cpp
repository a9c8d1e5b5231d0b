/*
 * Carries the server's answers and pushes over into what the client holds about alliances. An
 * `apply` takes what it can from the reply and the rest from the command's own `request`, so the
 * ids and texts that were sent are used again once they are confirmed. Alliance state is reached
 * through AllianceManager: the own alliance, the box with ranking, applications, invitations and
 * shop, and the friendly and hostile lists. Awards, diamonds, resources and daily counts go to
 * their own managers. Changes that no request here asked for arrive as pushes, whose handlers call
 * the same manager.
 */
#include "game/alliance/alliance_requests.h"

#include "game/alliance/alliance_manager.h"
#include "game/award/award_data_decoder.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "net/s2c_data_update.h"

#include <algorithm>
#include <limits>

namespace morvask {
namespace {

using namespace protocol;

AllianceManager& manager() {
    return AllianceManager::get();
}

AllianceBox& allianceBox() {
    return manager().allianceBox;
}

// Asked for anew at each use, so nothing here keeps a reference to the record from one reply to
// the next.
MyAllianceInfo& mine() {
    return manager().myAlliance();
}

void onChange(const AllianceChangePush& push) {
    if (push.change == AllianceChange::Applications) manager().ApplyListChange();
    if (push.change == AllianceChange::Members) manager().membersChanged();
    if (push.change == AllianceChange::Removed) manager().byKickOut();
}

// The push names no player: the post is the own player's, hence the id from UserInfo.
void onPost(const AlliancePostPush& push) {
    manager().changePost(UserInfo::get().id, static_cast<AlliancePost>(push.post));
}

}  // namespace

void GetMyAllianceInfoCommand::apply(const Reply& reply) const {
    if (reply.value) mine().decodeMy(*reply.value);
}

void GetAlliacneMemberListCommand::apply(const Reply& reply) const {
    if (reply.value) manager().decodeMyAlliaceMemberList(reply.value->rows);
}

void CreateAllianceCommand::apply(const Reply& reply) const {
    manager().createAlliance(reply.allianceId, request.name);
}

void SetAlliacneInfoCommand::apply(const Reply&) const {
    mine().dec = request.dec;
    mine().notice = request.notice;
}

void ExitAllianceCommand::apply(const Reply&) const {
    manager().exitAlliance();
}

void SendAllianceMailCommand::apply(const Reply&) const {
    DailyStates::get().addAllianceMailCount(1);
}

void GetAllianceAwardCommand::apply(const Reply& reply) const {
    // Marked first, so that whatever the award sets off already finds it received.
    SetStates::get().joinAllianceAward.setReceiveState();
    AwardDataDecoder::addAWard(reply);
}

void GetAllianceRankListCommand::apply(const Reply& reply) const {
    // The page's place in the ranking comes from the request.
    allianceBox().allianceRankBox.decode(reply, request.startIndex);
    // Without this check, the reply to a request that did not ask for the applications would
    // replace the held ids.
    if (request.isGetMyApplyList)
        allianceBox().appliedAllianceIdList = {reply.appliedIds.begin(), reply.appliedIds.end()};
}

void GetAllianceDetailCommand::apply(const Reply& reply) const {
    // Generic, because the ranking row and the own record are different types that share these two
    // fields.
    const auto fillIn = [&](auto& record) {
        record.leaderName = reply.leaderName;
        record.dec = reply.dec;
    };
    // Both places are tried, since the own alliance can also stand in the ranking. An id found in
    // neither changes nothing.
    if (AllianceRankInfo* row = allianceBox().allianceRankBox.find(request.allianceId)) fillIn(*row);
    if (mine().id == request.allianceId) fillIn(mine());
}

void GetAllianceMoreDetailCommand::apply(const Reply& reply) const {
    // The invitation may have gone while the request was under way; the reply is then dropped.
    if (AllianceMoreDetail* detail = allianceBox().findInvite(request.allianceId)) *detail = reply;
}

void AddFriendAllianceCommand::apply(const Reply&) const {
    manager().allianceSocial.addFriend(request.allianceId);
}

void DeleteFriendAllianceCommand::apply(const Reply&) const {
    manager().allianceSocial.deleteFriend(request.allianceId);
}

void AddEnemyAllianceCommand::apply(const Reply&) const {
    manager().allianceSocial.addEnemy(request.allianceId);
}

void DeleteEnemyAllianceCommand::apply(const Reply&) const {
    manager().allianceSocial.deleteEnemy(request.allianceId);
}

void ApplyJoinAllianceCommand::apply(const Reply&) const {
    allianceBox().appliedAllianceIdList.insert(request.allianceId);
}

void CancelApplyJoinAllianceCommand::apply(const Reply&) const {
    allianceBox().appliedAllianceIdList.erase(request.allianceId);
}

void GetApplyListCommand::apply(const Reply& reply) const {
    mine().applyList = reply.rows;
}

void AcceptApplyCommand::apply(const Reply&) const {
    mine().removeFromApplyList(request.userId);
    // The held members lack the newcomer, so the list is dropped and has to be fetched again.
    mine().memberList.reset();
}

// Nobody has joined here, so unlike `apply` this keeps the member list.
void AcceptApplyCommand::refused(ReturnCode) const {
    mine().removeFromApplyList(request.userId);
}

void RefuseApplyCommand::apply(const Reply&) const {
    mine().removeFromApplyList(request.userId);
}

void RefuseApplyCommand::refused(ReturnCode) const {
    mine().removeFromApplyList(request.userId);
}

void RefuseAllApplyCommand::apply(const Reply&) const {
    mine().applyList.clear();
}

void GetAllianceInviteListCommand::apply(const Reply& reply) const {
    allianceBox().decodeInviteList(reply.rows);
}

void AcceptAllianceInviteCommand::apply(const Reply&) const {
    // Joining itself is not recorded here: that is done by the handler of JoinedAlliancePush.
    allianceBox().receiveInviteList.clear();
}

void RefuseAllianceInviteCommand::apply(const Reply&) const {
    allianceBox().removeFromInviteList(request.allianceId);
}

void SetViceChairmanCommand::apply(const Reply&) const {
    manager().changePost(request.targetUserId,
                         request.isAppointment ? AlliancePost::VICE_CHAIRMAN : AlliancePost::MEMBER);
}

void KickOutMemberCommand::apply(const Reply&) const {
    manager().rmvMemberFromMyAlliance(request.userId);
}

void SetChairmanCommand::apply(const Reply&) const {
    manager().changePost(request.userId, AlliancePost::LEADER, newLeaderName);
}

void GetAllianceScienceInfoCommand::apply(const Reply& reply) const {
    mine().decodeDonateInfo(reply);
}

void ScienceDonateCommand::apply(const Reply& reply) const {
    // Counted first: a reply to a donation of what is no resource is refused before any of it is applied.
    const auto resource = static_cast<ResourceId>(request.resourceType);
    const int donations = ++mine().donateCountOf(resource);
    // The points travel in 32 bits without a sign: held within an int, where one past it would come out below 0.
    const auto points = std::min<std::int64_t>(reply.sciencePoint, std::numeric_limits<int>::max());
    // The cap at work: 3000000000 points are stored as 2147483647, while 500 stay 500.
    manager().updateScienceInfo(request.scienceSid, reply.level, static_cast<int>(points));
    AwardDataDecoder::addAWard(reply.award);
    // The diamonds are set to the total in the reply, whereas the resource below is reduced by an
    // amount worked out here.
    PlayerInstance::get().setDiamond(reply.gems);

    // The price goes by the count that includes this donation: if 2 were held before, `donations`
    // is 3 and row 3 gives the amount. With no such row, or another donate type, no resource is
    // taken.
    const AllianceDonateRow* row = AllianceDonateConsume_temp.find(donations);
    if (row && request.donateType == DonateType::Resources) {
        PlayerInstance::get().reduceResource(resource, static_cast<double>(row->resConsume));
    }
}

void SetAllianceDonateNotiCommand::apply(const Reply&) const {
    manager().setDonateNotice(request.notice);
}

void GetAllianceShopInfoCommand::apply(const Reply& reply) const {
    allianceBox().decodeShopGoodsList(reply.rows);
}

void alliance::ExchangeGoodsCommand::apply(const Reply& reply) const {
    // Counted first, so that a row which redraws on the points' event shows it.
    if (AllianceShopGoodsInfo* held = allianceBox().findGoods(goods.id)) ++held->todayBuiedCount;
    manager().setContributionPoint(reply.points);
    PropsInfoMgr::get().addPlayerPropByID(goods.propSid, goods.propCount);
}

void registerAlliancePushes(S2CDataUpdate& pushes) {
    pushes.on(onChange);
    pushes.on(onPost);
    // The plus sign turns the lambda into a plain function pointer, from whose parameter `on` can
    // tell the type of push.
    pushes.on(+[](const ContributionPush& push) { manager().setContributionPoint(push.points); });
    // This push brings a level but no points, unlike the reply to a donation.
    pushes.on(+[](const AllianceTechPush& push) { manager().updateScienceInfo(push.sid, push.level); });
    pushes.on(+[](const JoinedAlliancePush& push) { manager().joined(push.allianceId); });
    pushes.on(+[](const AllianceRelationsPush& push) { manager().allianceSocial.decode(push); });
}

}  // namespace morvask
