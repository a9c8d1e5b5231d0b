// The two ways into an alliance: an application and an invitation.

#include "devserver/alliance/computer_alliances.h"
#include "devserver/router.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// Applicants that one alliance holds at a time. Once it is reached, new applications are refused
// until some are accepted, refused or withdrawn.
constexpr std::size_t kMostApplicants = 50;
// Counted for the guest over all alliances that invite them, not for the alliance that sends.
constexpr std::size_t kMostInvitations = 20;

/// The sender's alliance, if their post lets them decide who joins it.
Alliance recruiting(Context context) {
    return Alliance::of(context, AlliancePost::VICE_CHAIRMAN);
}

void applyToJoin(Context context, const ApplyJoinAlliance& request) {
    // The checks all come before addApplicant, the only change made here, so a refused application
    // leaves no trace.
    require(!hasAlliance(context), ReturnCode::ALREADY_IN_ALLIANCE);
    const Alliance alliance = Alliance::withId(context, request.allianceId);
    const auto& applications = context.state<AllianceCareer>().applications;
    require(!applications.contains(alliance.id()), ReturnCode::ALREADY_APPLIED);
    // This limits how many applications one player has open at once, while kMostApplicants below
    // limits one alliance's list.
    require(std::ssize(applications) < GameCfg::ALLIANCE_MAX_APPLY_LIMIT, ReturnCode::TOO_MANY_APPLICATIONS);
    // A free place now is not kept for the applicant: others may be admitted before the answer
    // comes.
    require(std::ssize(alliance.state().members) < alliance.memberLimit(), ReturnCode::ALLIANCE_FULL);
    require(alliance.state().applicants.size() < kMostApplicants, ReturnCode::LIST_FULL);
    alliance.addApplicant(context.playerId());
}

void withdraw(Context context, const CancelApplyJoinAlliance& request) {
    // dropApplicant both removes the applicant and tells whether there was one, so withdrawing
    // twice fails the second time.
    require(Alliance::withId(context, request.allianceId).dropApplicant(context.playerId()),
            ReturnCode::APPLICATION_EXPIRED);
}

GetApplyList::Reply listApplicants(Context context, const GetApplyList&) {
    GetApplyList::Reply reply;
    for (const Id id : recruiting(context).state().applicants) {
        // Name, level and fight power are read at the time of listing, so they show the applicant
        // as they are now, not as they were when applying.
        const Player applicant{context.as(id)};
        reply.rows.push_back({PlayerId{id}, applicant.profile().name, applicant.level(), applicant.fightPower()});
    }
    return reply;
}

void accept(Context context, const AcceptApply& request) {
    const Alliance alliance = recruiting(context);
    // This drop is also the proof that the player applied. Without it an officer could admit
    // anybody by sending their id.
    require(alliance.dropApplicant(request.userId.number()), ReturnCode::APPLICATION_EXPIRED);
    alliance.admit(request.userId.number());
}

void refuse(Context context, const RefuseApply& request) {
    require(recruiting(context).dropApplicant(request.userId.number()), ReturnCode::APPLICATION_EXPIRED);
}

void refuseAll(Context context, const RefuseAllApply&) {
    // Each applicant goes through dropApplicant, as in a single refusal, instead of the list being
    // cleared at once. The loop ends because every drop shortens the list that it tests.
    const Alliance alliance = recruiting(context);
    while (!alliance.state().applicants.empty()) alliance.dropApplicant(alliance.state().applicants.back());
}

void invite(Context context, const SendAllianceInvite& request) {
    const Alliance alliance = recruiting(context);
    // What concerns the invited player is read and kept through the guest's context; the alliance,
    // the time and the inviter's name come from the sender's.
    const Context guest = requirePlayer(context, request.userId);
    require(!hasAlliance(guest), ReturnCode::OTHER_IN_ALLIANCE);
    auto& invitations = guest.state<AllianceCareer>().invitations;
    // The code for a repeated application also answers a repeated invitation: one alliance has at
    // most one open with a guest.
    require(!invitations.contains(alliance.id()), ReturnCode::ALREADY_APPLIED);
    require(invitations.size() < kMostInvitations, ReturnCode::LIST_FULL);
    invitations[alliance.id()] = {alliance.id(), context.now(), alliance.level(), alliance.state().name,
                                  Player{context}.profile().name};
}

GetAllianceInviteList::Reply listInvitations(Context context, const GetAllianceInviteList&) {
    auto& invitations = context.state<AllianceCareer>().invitations;
    // An alliance may have gone since it invited the player. Its invitation is removed for good
    // here, so this listing also changes the player's state.
    std::erase_if(invitations,
                  [&](const auto& entry) { return !context.store().find<AllianceState>(entry.first.number()); });
    GetAllianceInviteList::Reply reply;
    for (const auto& [id, invitation] : invitations) reply.rows.push_back(invitation);
    return reply;
}

// Accepting and refusing both use up the invitation here. The erase returns 0 when there is none
// from this alliance, which becomes the refusal.
void takeInvitation(Context context, AllianceId allianceId) {
    require(context.state<AllianceCareer>().invitations.erase(allianceId) > 0, ReturnCode::APPLICATION_EXPIRED);
}

void acceptInvitation(Context context, const AcceptAllianceInvite& request) {
    // Tested before the invitation is taken, so a player who is already in an alliance does not
    // lose it by trying.
    require(!hasAlliance(context), ReturnCode::ALREADY_IN_ALLIANCE);
    takeInvitation(context, request.allianceId);
    // No post is checked: the officer's right to decide was tested when the invitation was sent.
    Alliance::withId(context, request.allianceId).admit(context.playerId());
}

void refuseInvitation(Context context, const RefuseAllianceInvite& request) {
    takeInvitation(context, request.allianceId);
}

}  // namespace

void registerAllianceJoining(Router& router) {
    router.onAdvance.push_back(answerApplications);
    router.on(applyToJoin);
    router.on(withdraw);
    router.on(listApplicants);
    router.on(accept);
    router.on(refuse);
    router.on(refuseAll);
    router.on(invite);
    router.on(listInvitations);
    router.on(acceptInvitation);
    router.on(refuseInvitation);
}

}  // namespace morvask::devserver
