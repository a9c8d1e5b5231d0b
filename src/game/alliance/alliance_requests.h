/*
 * Declares the alliance requests as commands, each tied to its protocol message by the base
 * template. A command keeps the fields it was built from, and its `apply` uses them with the reply
 * to update the managers; it is const because the command itself does not change. Requests whose
 * confirmation alters nothing held here are plain aliases. Two commands have a constructor of
 * their own, because they carry along data that is not sent. What the server reports unasked comes
 * in through `registerAlliancePushes`.
 */
#pragma once

#include "game/alliance/alliance_box.h"
#include "net/request.h"

// None of these shows a refusal: the caller does.
namespace morvask {

class S2CDataUpdate;

// The own alliance

/// The reply of this and the next holds a value when it is updated.
struct GetMyAllianceInfoCommand : AbstractC2SCommand1<protocol::GetMyAllianceInfo> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

struct GetAlliacneMemberListCommand : AbstractC2SCommand1<protocol::GetAllianceMemberList> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// The reply supplies the new alliance's id, the request its name.
struct CreateAllianceCommand : AbstractC2SCommand1<protocol::CreateAlliance> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// Both texts are taken over from the request, so it must carry the unchanged one too when just one
// was edited.
struct SetAlliacneInfoCommand : AbstractC2SCommand1<protocol::SetAllianceInfo> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// Mirrored as soon as it is confirmed, unlike a dismissal, which waits for the push.
struct ExitAllianceCommand : AbstractC2SCommand1<protocol::ExitAlliance> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

/// The mirror follows when the server reports the removal.
using DismissAllianceCommand = AbstractC2SCommand1<protocol::DismissAlliance>;

// A confirmed mail adds one to the day's count; a refused one adds nothing.
struct SendAllianceMailCommand : AbstractC2SCommand1<protocol::SendAllianceMail> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

struct GetAllianceAwardCommand : AbstractC2SCommand1<protocol::GetAllianceAward> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// Other alliances

struct GetAllianceRankListCommand : AbstractC2SCommand1<protocol::GetAllianceRankList> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

/// The row that it finds is held nowhere, so its details too must be taken from their reply.
using SearchAllianceCommand = AbstractC2SCommand1<protocol::SearchAlliance>;

/// Fills in the alliance's ranking row and, for the own alliance, its record.
struct GetAllianceDetailCommand : AbstractC2SCommand1<protocol::GetAllianceDetail> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

/// Fills in the alliance's invitation.
struct GetAllianceMoreDetailCommand : AbstractC2SCommand1<protocol::GetAllianceMoreDetail> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// Declaring a friend also ends a hostility, since the id leaves the other list. The limit is not
// looked at when the reply is applied, so it has to be checked before sending.
struct AddFriendAllianceCommand : AbstractC2SCommand1<protocol::AddFriendAlliance> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

struct DeleteFriendAllianceCommand : AbstractC2SCommand1<protocol::DeleteFriendAlliance> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// The mirror image of AddFriendAllianceCommand: an alliance that was friendly is hostile
// afterwards, and under the same condition about the limit.
struct AddEnemyAllianceCommand : AbstractC2SCommand1<protocol::AddEnemyAlliance> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

struct DeleteEnemyAllianceCommand : AbstractC2SCommand1<protocol::DeleteEnemyAlliance> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// Applications and invitations

struct ApplyJoinAllianceCommand : AbstractC2SCommand1<protocol::ApplyJoinAlliance> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// Takes back what ApplyJoinAllianceCommand noted, in the same collection of ids that a ranking
// reply can replace.
struct CancelApplyJoinAllianceCommand : AbstractC2SCommand1<protocol::CancelApplyJoinAlliance> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// These are the players who want to join the own alliance. The alliances that the own player has
// applied to are kept apart, in the box.
struct GetApplyListCommand : AbstractC2SCommand1<protocol::GetApplyList> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

/// With this and the next, the applicant leaves the held list whatever the answer is.
struct AcceptApplyCommand : AbstractC2SCommand1<protocol::AcceptApply> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
    void refused(ReturnCode) const;
};

struct RefuseApplyCommand : AbstractC2SCommand1<protocol::RefuseApply> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
    void refused(ReturnCode) const;
};

// It has no `refused` of its own, so a refusal leaves the applicants in the list.
struct RefuseAllApplyCommand : AbstractC2SCommand1<protocol::RefuseAllApply> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

using SendAllianceInviteCommand = AbstractC2SCommand1<protocol::SendAllianceInvite>;

// To come before GetAllianceMoreDetailCommand, which fills in an invitation that is already held.
struct GetAllianceInviteListCommand : AbstractC2SCommand1<protocol::GetAllianceInviteList> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// Drops all the invitations, not just the accepted one.
struct AcceptAllianceInviteCommand : AbstractC2SCommand1<protocol::AcceptAllianceInvite> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

struct RefuseAllianceInviteCommand : AbstractC2SCommand1<protocol::RefuseAllianceInvite> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// Posts

struct SetViceChairmanCommand : AbstractC2SCommand1<protocol::SetViceChairman> {
    using C2SCommand::C2SCommand;
    // One request serves both ways: with `isAppointment` true the target becomes VICE_CHAIRMAN,
    // with false a MEMBER.
    void apply(const Reply&) const;
};

struct KickOutMemberCommand : AbstractC2SCommand1<protocol::KickOutMember> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

struct SetChairmanCommand : AbstractC2SCommand1<protocol::SetChairman> {
    /// The name is not sent.
    SetChairmanCommand(PlayerId targetUserId, std::string name)
        : C2SCommand{targetUserId}, newLeaderName{std::move(name)} {}
    void apply(const Reply&) const;

    // Handed to `changePost` together with the LEADER post, as the request holds just the player's
    // id.
    std::string newLeaderName;
};

// Science and shop

struct GetAllianceScienceInfoCommand : AbstractC2SCommand1<protocol::GetAllianceScienceInfo> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// `resourceType` matters for either way of paying, because donations are counted by resource.
// `donateType` decides only whether the resource itself is reduced.
struct ScienceDonateCommand : AbstractC2SCommand1<protocol::ScienceDonate> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

struct SetAllianceDonateNotiCommand : AbstractC2SCommand1<protocol::SetAllianceDonateNoti> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

// Fills the list in which an exchange later looks for its row to raise the day's count.
struct GetAllianceShopInfoCommand : AbstractC2SCommand1<protocol::GetAllianceShopInfo> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const;
};

namespace alliance {

// Only the id is sent. The goods are kept as a copy, so that the props can be added from it even
// if the shop list has been replaced before the reply comes.
struct ExchangeGoodsCommand : AbstractC2SCommand1<protocol::ExchangeAllianceGoods> {
    explicit ExchangeGoodsCommand(const protocol::AllianceGoods& wanted) : C2SCommand{{wanted.id}}, goods{wanted} {}
    void apply(const Reply& reply) const;

    protocol::AllianceGoods goods;
};

}  // namespace alliance

// The handlers hold no state and look the manager up when a push arrives, not when they are
// registered.
void registerAlliancePushes(S2CDataUpdate& pushes);

}  // namespace morvask
