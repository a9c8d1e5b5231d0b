// Founding and running an alliance, its members' posts, and what others see of it.

#include <algorithm>

#include "base/string_utils.h"
#include "devserver/alliance/computer_alliances.h"
#include "devserver/login/account.h"
#include "devserver/mail/mailbox.h"
#include "devserver/router.h"
#include "protocol/player/player_pushes.h"

namespace morvask::devserver {
namespace {

using namespace protocol;
using enum AlliancePost;

constexpr int kMostViceChairmen = 3;
constexpr int kRankPageSize = 20;
constexpr int kHighestByteRank = 255;

const AwardData kJoinAward{.gems = 50, .props = {{propSid::kCommandBook, 1}, {propSid::kSkillChip, 5}}};

// The limit itself is still allowed. A text that is too long is refused with BAD_NAME, even when
// it is a notice and not a name.
void requireAtMost(const std::string& text, int characters) {
    require(StringUtils::getWCharCount(text) <= characters, ReturnCode::BAD_NAME);
}

CreateAlliance::Reply create(Context context, const CreateAlliance& request) {
    const Player player{context};
    require(!hasAlliance(context), ReturnCode::ALREADY_IN_ALLIANCE);
    // Names are measured with getCount against a range, unlike the longer texts, which
    // requireAtMost measures with getWCharCount.
    require(!isBlank(request.name) && GameCfg::ALLIANCE_NAME_LIMIT.allows(StringUtils::getCount(request.name)),
            ReturnCode::BAD_NAME);
    const auto [resourceId, amount] = GameCfg::ALLIANCE_CREATE_NEED;
    player.spendResources({{static_cast<ResourceId>(resourceId), amount}});
    // The new resource totals are pushed once the client has its reply.
    context.pushAfterReply(ResourcePush{player.resourceState()});

    const Alliance alliance = Alliance::found(context, request.name);
    // Runs after the founding because applicants are entered into the stored alliance, so a new
    // leader finds some waiting.
    attractApplicants(context, alliance);
    return {alliance.id()};
}

GetMyAllianceInfo::Reply describeOwn(Context context, const GetMyAllianceInfo&) {
    const Alliance alliance = Alliance::of(context);
    // Rank, strength and member counts come from one row, which spares a second pass over the
    // members. The contributions are the player's own and may include points earned in an earlier
    // alliance.
    const AllianceRankRow row = alliance.rankRow();
    const AllianceCareer& career = AllianceCareer::of(context);
    return {AllianceSummary{.post = static_cast<int>(alliance.postOf(context.playerId())),
                            .rank = row.rank,
                            .level = row.level,
                            .name = row.name,
                            .memberCount = row.memberCount,
                            .memberLimit = row.memberLimit,
                            .leaderName = alliance.leaderName(),
                            .fight = row.fight,
                            .notice = alliance.state().notice,
                            .donateNotice = alliance.state().donateNotice,
                            .allianceContribution = career.contribution,
                            .allianceTotalContribution = career.totalContribution}};
}

GetAllianceMemberList::Reply listMembers(Context context, const GetAllianceMemberList&) {
    const Alliance alliance = Alliance::of(context);
    std::vector<AllianceMemberInfo> rows;
    for (const Id id : alliance.state().members) {
        const Context member = context.as(id);
        const Player player{member};
        // Going through of() turns the member's week, so someone who last earned points in an
        // earlier week is listed with 0 for this one.
        const AllianceCareer& career = AllianceCareer::of(member);
        // A computer player never sleeps.
        const Seconds lastSeen = member.isOnline() || !isHuman(member) ? context.now() : career.lastLogin;
        rows.push_back({PlayerId{id}, player.level(), player.profile().name, player.fightPower(), lastSeen,
                        static_cast<int>(alliance.postOf(id)), career.totalContribution, career.weekContribution});
    }
    // Sorts by post first, the leader on top, then by falling strength, which the minus sign
    // achieves. A deputy of strength 100 stands above a member of strength 900.
    std::ranges::stable_sort(rows, {}, [](const AllianceMemberInfo& row) { return std::pair{row.post, -row.fight}; });
    return {Rows<AllianceMemberInfo>{std::move(rows)}};
}

void setInfo(Context context, const SetAllianceInfo& request) {
    const Alliance alliance = Alliance::of(context, VICE_CHAIRMAN);
    // Both texts are checked before either is stored.
    requireAtMost(request.dec, GameCfg::ALLIANCE_DEC_CHAR_LIMIT);
    requireAtMost(request.notice, GameCfg::ALLIANCE_NOTICE_CHAR_LIMIT);
    alliance.state().dec = request.dec;
    alliance.state().notice = request.notice;
    alliance.tellOthers(AllianceChangePush{AllianceChange::Information});
}

void setDonateNotice(Context context, const SetAllianceDonateNoti& request) {
    // Only the leader may change this notice, whereas setInfo is open to deputies too.
    const Alliance alliance = Alliance::of(context, LEADER);
    requireAtMost(request.notice, GameCfg::ALLIANCE_DONATE_NOTI_LIMIT);
    alliance.state().donateNotice = request.notice;
    alliance.tellOthers(AllianceChangePush{AllianceChange::Information});
}

/// To every other human member; the leader keeps a copy among the sent mail.
void mailMembers(Context context, const SendAllianceMail& request) {
    const Player player{context};
    const Alliance alliance = Alliance::of(context, LEADER);
    requireFitsIntoLetter(request.title, request.content);
    // Counted after the checks on post and length, so a letter refused by those does not use up
    // one of the day's mails.
    player.countDaily(DailyKey::ALLIANCE_MAIL_COUNT, GameCfg::ALLIANCE_MAIL_LIMIT);

    Letter letter{MailType::Player, player.profile().name, request.title, request.content};
    for (const Id member : alliance.state().members) {
        if (member != context.playerId() && isHuman(context.as(member))) sendLetter(context.as(member), letter);
    }
    // Set after the loop, so that only the copy for the sent box names the alliance as the other
    // party.
    letter.otherName = alliance.state().name;
    context.push(fileLetter(context, MailBoxIndex::Sent, letter));
}

AwardData claimJoinAward(Context context, const GetAllianceAward&) {
    const Player player{context};
    require(hasAlliance(context), ReturnCode::NOT_IN_ALLIANCE);
    // The mark is kept with the player and not with the alliance, so moving to another alliance
    // does not open the award again.
    require(player.states().get(StateKey::JoinAllianceAward) == 0, ReturnCode::ALREADY_CLAIMED);
    player.states().set(StateKey::JoinAllianceAward, 1);
    player.grant(kJoinAward);
    return kJoinAward;
}

void setViceChairman(Context context, const SetViceChairman& request) {
    const Alliance alliance = Alliance::of(context, LEADER);
    const AlliancePost held = alliance.postOf(request.targetUserId.number());
    // The leader is ruled out as a target because either outcome would take the leader's post away
    // and leave the alliance without one.
    require(held != LEADER, ReturnCode::INVALID_TARGET);
    // The cap of three concerns new deputies only. Appointing someone who already is one passes
    // even with three in office, and setPost then changes nothing.
    if (request.isAppointment && held != VICE_CHAIRMAN) {
        require(alliance.countOf(VICE_CHAIRMAN) < kMostViceChairmen, ReturnCode::POST_FULL);
    }
    alliance.setPost(request.targetUserId.number(), request.isAppointment ? VICE_CHAIRMAN : MEMBER);
}

void handOver(Context context, const SetChairman& request) {
    const Alliance alliance = Alliance::of(context, LEADER);
    // Handing over to oneself would do nothing in the first setPost and then make the leader a
    // plain member, with nobody leading.
    require(request.userId != PlayerId{context.playerId()}, ReturnCode::INVALID_TARGET);
    // The successor comes first: setPost refuses someone who is not a member, and the old leader
    // has not yet stepped down at that point. The old leader ends as an ordinary member, not a
    // deputy.
    alliance.setPost(request.userId.number(), LEADER);
    alliance.setPost(context.playerId(), MEMBER);
}

void expel(Context context, const KickOutMember& request) {
    const Alliance alliance = Alliance::of(context, VICE_CHAIRMAN);
    // The comparison is strict, so a deputy can expel ordinary members but no other deputy, the
    // leader can expel anyone else, and nobody can expel themselves.
    require(alliance.postOf(context.playerId()) < alliance.postOf(request.userId.number()), ReturnCode::NO_RIGHT);
    alliance.release(request.userId.number());
    // release does not tell the member who goes, so the expelled player is told here.
    context.as(request.userId).push(AllianceChangePush{AllianceChange::Removed});
}

void leave(Context context, const ExitAlliance&) {
    const Alliance alliance = Alliance::of(context);
    // A leader who is the last member cannot leave either; the way out is then to dismiss the
    // alliance.
    require(alliance.leader() != context.playerId(), ReturnCode::LEADER_MUST_HAND_OVER);
    alliance.release(context.playerId());
}

void dismiss(Context context, const DismissAlliance&) {
    Alliance::of(context, LEADER).dismiss();
}

using RelationList = std::vector<AllianceId> AllianceRelations::*;

// Serves both the friendly and the hostile list, chosen by the member pointer. The relation is
// one-sided: the other alliance's own lists stay as they are.
template <class Request, RelationList list>
void addRelation(Context context, const Request& request) {
    const Alliance alliance = Alliance::of(context, LEADER);
    // withId refuses an alliance that does not exist, and the comparison refuses one's own.
    require(Alliance::withId(context, request.allianceId).id() != alliance.id(), ReturnCode::INVALID_TARGET);
    // Works on a copy, so a refusal for a full list leaves the stored relations untouched.
    AllianceRelations relations = alliance.state().relations;
    // Erasing from both lists first keeps an alliance from being friend and enemy at once. It also
    // lets one that is already in a full list be added again, since its place has just been freed.
    std::erase(relations.friendly, request.allianceId);
    std::erase(relations.hostile, request.allianceId);
    require(std::ssize(relations.*list) < AllianceRelations::kMost, ReturnCode::LIST_FULL);
    (relations.*list).push_back(request.allianceId);
    alliance.setRelations(std::move(relations));
}

template <class Request, RelationList list>
void deleteRelation(Context context, const Request& request) {
    const Alliance alliance = Alliance::of(context, LEADER);
    AllianceRelations relations = alliance.state().relations;
    // Erasing nothing counts as a refusal, so members get no push when nothing changed.
    require(std::erase(relations.*list, request.allianceId) > 0, ReturnCode::NOT_FOUND);
    alliance.setRelations(std::move(relations));
}

GetAllianceRankList::Reply rankPage(Context context, const GetAllianceRankList& request) {
    // Positions start at 1, like the ranks.
    require(request.startIndex >= 1, ReturnCode::UNKNOW_ERROR);
    GetAllianceRankList::Reply page;
    for (const AllianceRankRow& row : Alliance::ranking(context)) {
        // Each row overwrites hasMore, and ranks rise, so the last row decides. With startIndex 21
        // and 45 alliances, ranks 21 to 40 are listed and rank 41 turns hasMore on for good.
        page.hasMore = row.rank >= request.startIndex + kRankPageSize;
        if (row.rank >= request.startIndex && !page.hasMore) page.rows.push_back(row);
    }
    if (request.isGetMyApplyList) {
        for (const auto& [id, time] : context.state<AllianceCareer>().applications) page.appliedIds.push_back(id);
    }
    return page;
}

SearchAlliance::Reply search(Context context, const SearchAlliance& request) {
    const std::optional<Alliance> found = Alliance::named(context, request.allianceName);
    // An unknown name gives an empty result, not a refusal.
    return {found ? std::optional{found->rankRow()} : std::nullopt};
}

AllianceDetail detail(Context context, const GetAllianceDetail& request) {
    const Alliance alliance = Alliance::withId(context, request.allianceId);
    return {alliance.leaderName(), alliance.state().dec};
}

AllianceMoreDetail moreDetail(Context context, const GetAllianceMoreDetail& request) {
    const AllianceRankRow row = Alliance::withId(context, request.allianceId).rankRow();
    // Ranks beyond 255 are reported as 255, so an alliance ranked 300 shows 255.
    return {detail(context, request.allianceId), std::min(static_cast<int>(row.rank), kHighestByteRank),
            row.memberCount, row.memberLimit};
}

void noteLogin(Context context, PlayerRecord&) {
    AllianceCareer& career = context.state<AllianceCareer>();
    // A lastLogin of 0 marks the first login, so this test must come before the time is written.
    // Computer players are not invited.
    if (career.lastLogin == 0 && isHuman(context)) inviteNewcomer(context);
    career.lastLogin = context.now();
}

}  // namespace

void registerAlliance(Router& router) {
    // Besides answering requests, alliances take part in the making of a world and in each login.
    router.onCreateWorld.push_back(createComputerAlliances);
    router.onLogin.push_back(noteLogin);
    router.on(create);
    router.on(describeOwn);
    router.on(listMembers);
    router.on(setInfo);
    router.on(setDonateNotice);
    router.on(mailMembers);
    router.on(claimJoinAward);
    router.on(setViceChairman);
    router.on(handOver);
    router.on(expel);
    router.on(leave);
    router.on(dismiss);
    // The two templates are registered once for each request type, paired with the list that the
    // request changes.
    router.on(&addRelation<AddFriendAlliance, &AllianceRelations::friendly>);
    router.on(&addRelation<AddEnemyAlliance, &AllianceRelations::hostile>);
    router.on(&deleteRelation<DeleteFriendAlliance, &AllianceRelations::friendly>);
    router.on(&deleteRelation<DeleteEnemyAlliance, &AllianceRelations::hostile>);
    router.on(rankPage);
    router.on(search);
    router.on(detail);
    router.on(moreDetail);
}

}  // namespace morvask::devserver
