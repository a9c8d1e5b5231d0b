/*
 * Carries out changes to an alliance in two places at once: the stored AllianceState, and the
 * membership copy in the player record of each person concerned. An Alliance is a short-lived
 * handle holding the acting player's context, the id and a reference to the stored state, so its
 * const methods still change what is stored. Founding and admitting both end in enrol, which
 * closes the player's other dealings and writes the copy. Changes to science levels or relations
 * rewrite the copy for each member before the pushes go out. Contribution belongs to the player's
 * AllianceCareer, which survives leaving.
 */
#include "devserver/alliance/alliance.h"

#include <algorithm>

#include "base/calendar.h"
#include "rules/alliance/alliance_tables.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

constexpr std::string_view kAllianceNames = "alliance";
/// Each level makes room for one more.
constexpr int kMembersAtFirstLevel = 20;

/// Weeks begin on Monday; day 0 was a Thursday.
std::int64_t weekOf(std::int64_t day) {
    // Adding 3 moves the change of week to Monday: day 3, a Sunday, gives 6 / 7 = 0, and day 4
    // gives 7 / 7 = 1.
    return (day + 3) / 7;
}

}  // namespace

void AllianceState::fields(Wire& wire) {
    for (std::string* text : {&name, &dec, &notice, &donateNotice}) wire.str(*text);
    for (auto* ids : {&members, &applicants}) wire.list(Count::u16, *ids, [&](Id& id) { wire.u32(id); });
    keyedList(wire, Count::u8, sciences, &AllianceScience::id);
    wire.record(relations);
}

AllianceCareer& AllianceCareer::of(Context player) {
    AllianceCareer& career = player.state<AllianceCareer>();
    const std::int64_t day = player.now() / kSecondsPerDay;
    // The week must be compared before today is replaced, since the stored day is the only trace
    // of which week weekContribution belongs to.
    if (weekOf(career.today.day) != weekOf(day)) career.weekContribution = 0;
    if (career.today.day != day) career.today = {.day = day};
    return career;
}

void AllianceCareer::earn(int points) {
    // Spendable, lifetime, weekly and daily figures rise together. The day is not turned here, so
    // callers get the career from of() first.
    contribution += points;
    totalContribution += points;
    weekContribution += points;
    today.donations.todayContributionPoint += points;
}

void AllianceCareer::fields(Wire& wire) {
    wire.s64(contribution);
    wire.s64(totalContribution);
    wire.s32(weekContribution);
    wire.s64(today.day);
    wire.record(today.donations);
    wireMap(wire, Count::u8, today.purchases, [&](int& goodsId, int& count) {
        wire.s32(goodsId);
        wire.u8(count);
    });
    wireMap(wire, Count::u8, applications, [&](AllianceId& allianceId, Seconds& time) {
        wire.s32(allianceId);
        wire.s64(time);
    });
    keyedList(wire, Count::u8, invitations, &AllianceInvitation::id);
    wire.s64(lastLogin);
}

Alliance Alliance::withId(Context context, AllianceId id) {
    return {context, id, require(context.store().find<AllianceState>(id.number()), ReturnCode::ALLIANCE_NOT_FOUND)};
}

Alliance Alliance::of(Context member, AlliancePost lowest) {
    require(hasAlliance(member), ReturnCode::NOT_IN_ALLIANCE);
    const Alliance alliance = withId(member, Player{member}.record().alliance.id);
    // A lower post value means a higher rank, with LEADER lowest, so the test passes for `lowest`
    // and whatever stands above it.
    require(alliance.postOf(member.playerId()) <= lowest, ReturnCode::NO_RIGHT);
    return alliance;
}

std::optional<Alliance> Alliance::named(Context context, std::string_view name) {
    const std::optional<Id> id = context.store().findName(kAllianceNames, name);
    return id ? std::optional{withId(context, AllianceId{*id})} : std::nullopt;
}

std::vector<AllianceRankRow> Alliance::ranking(Context context) {
    std::vector<AllianceRankRow> rows;
    for (const Id id : context.store().keys<AllianceState>()) {
        // Uses unrankedRow because rankRow itself calls ranking and would recurse without end.
        rows.push_back(withId(context, AllianceId{id}).unrankedRow());
    }
    // The sort is stable, so alliances of equal strength keep the store's order and still get
    // different ranks.
    std::ranges::stable_sort(rows, std::greater{}, &AllianceRankRow::fight);
    int rank = 0;
    for (AllianceRankRow& row : rows) row.rank = ++rank;
    return rows;
}

Alliance Alliance::found(Context leader, const std::string& name) {
    require(!named(leader, name), ReturnCode::NAME_TAKEN);
    const AllianceId id{leader.store().nextId(AllianceState::kKind)};
    leader.store().setName(kAllianceNames, name, id.number());
    const Alliance alliance{leader, id, leader.store().get<AllianceState>(id.number())};
    alliance.state_.name = name;
    // The level science must exist before enrol, because copyTo asks for level(), which throws
    // when the entry is absent. The name is set first for the same reason: it is copied too.
    alliance.state_.sciences[allianceScience::kLevel] = {.id = allianceScience::kLevel, .level = 1};
    alliance.enrol(leader.playerId(), AlliancePost::LEADER);
    return alliance;
}

int Alliance::level() const {
    return state_.sciences.at(allianceScience::kLevel).level;
}

int Alliance::memberLimit() const {
    // A level 1 alliance holds 20 members and a level 5 one holds 20 + 5 - 1 = 24.
    return kMembersAtFirstLevel + level() - 1;
}

Id Alliance::leader() const {
    // The result of the search is dereferenced unchecked, so an alliance must have a leader at
    // every moment this is called.
    return *std::ranges::find(state_.members, AlliancePost::LEADER, [this](Id member) { return postOf(member); });
}

AllianceRankRow Alliance::rankRow() const {
    // The rank is known only by comparison, so this builds and sorts the rows of all alliances to
    // return one.
    const std::vector<AllianceRankRow> rows = ranking(context_);
    return *std::ranges::find(rows, id_, &AllianceRankRow::id);
}

AlliancePost Alliance::postOf(Id member) const {
    require(std::ranges::count(state_.members, member) > 0, ReturnCode::NOT_A_MEMBER);
    return static_cast<AlliancePost>(membershipOf(member).post);
}

int Alliance::countOf(AlliancePost post) const {
    return static_cast<int>(std::ranges::count(state_.members, post, [this](Id member) { return postOf(member); }));
}

void Alliance::setPost(Id member, AlliancePost post) const {
    if (postOf(member) == post) return;
    membershipOf(member).post = static_cast<int>(post);
    context_.as(member).pushAfterReply(AlliancePostPush{static_cast<int>(post)});
}

void Alliance::admit(Id player) const {
    require(std::ssize(state_.members) < memberLimit(), ReturnCode::ALLIANCE_FULL);
    // The others are told before enrol adds the player, so the newcomer gets the joined push
    // instead of a change in the member list. That push is also queued ahead of the science and
    // relations pushes from enrol.
    tellOthers(AllianceChangePush{AllianceChange::Members});
    context_.as(player).pushAfterReply(JoinedAlliancePush{id_});
    enrol(player, AlliancePost::MEMBER);
}

void Alliance::release(Id member) const {
    // Once erased from the list, the member is out of reach of tellOthers. Resetting the
    // membership clears its alliance id, which is what hasAlliance looks at.
    std::erase(state_.members, member);
    membershipOf(member) = {};
    tellOthers(AllianceChangePush{AllianceChange::Members});
}

void Alliance::dismiss() const {
    // Erases the applications directly, since dropApplicant would alter the applicant list while
    // this loop walks it.
    for (const Id applicant : state_.applicants) context_.as(applicant).state<AllianceCareer>().applications.erase(id_);
    for (const Id member : state_.members) {
        membershipOf(member) = {};
        context_.as(member).pushAfterReply(AllianceChangePush{AllianceChange::Removed});
    }
    // The name is released while state_ still exists. After the erase below, only id_ and context_
    // of this alliance are used.
    context_.store().eraseName(kAllianceNames, state_.name);
    context_.store().erase<AllianceState>(id_.number());

    for (const Id otherId : context_.store().keys<AllianceState>()) {
        const Alliance other = withId(context_, AllianceId{otherId});
        AllianceRelations relations = other.state_.relations;
        // Both lists are searched, and an alliance that did not mention this one is left alone,
        // without a push to its members.
        if (std::erase(relations.friendly, id_) + std::erase(relations.hostile, id_) > 0) other.setRelations(relations);
    }
}

void Alliance::addApplicant(Id player) const {
    // An application is recorded twice, in the alliance's list and in the player's career.
    // dropApplicant and dismiss clear both sides.
    state_.applicants.push_back(player);
    context_.as(player).state<AllianceCareer>().applications[id_] = context_.now();
    applicationsChanged();
}

bool Alliance::dropApplicant(Id player) const {
    if (std::erase(state_.applicants, player) == 0) return false;
    context_.as(player).state<AllianceCareer>().applications.erase(id_);
    applicationsChanged();
    return true;
}

void Alliance::addSciencePoints(int sid, int points) const {
    const AllianceScienceRow& row = AllianceScience_temp.at(sid);
    AllianceScience& science = state_.sciences.try_emplace(sid, AllianceScience{.id = sid}).first->second;
    const int levelBefore = science.level;
    science.sciencePoint += points;
    // One gift can cross several levels. If levels 1 and 2 cost 100 and 150, a science at level 1
    // with 80 points that gets 200 holds 280, then 180 at level 2, then 30 at level 3. At the top
    // level there is no cost, so the loop ends and further points pile up.
    while (const std::optional<int> needed = row.pointsToLeave(science.level)) {
        if (science.sciencePoint < *needed) break;
        science.sciencePoint -= *needed;
        ++science.level;
    }
    // Members' copies hold levels but no points, so without a new level there is nothing to copy
    // or push.
    if (science.level == levelBefore) return;
    for (const Id member : state_.members) copyTo(member);
    tellOthers(AllianceTechPush{sid, science.level});
}

void Alliance::setRelations(AllianceRelations relations) const {
    state_.relations = std::move(relations);
    for (const Id member : state_.members) copyTo(member);
    tellOthers(AllianceRelationsPush{state_.relations});
}

void Alliance::enrol(Id player, AlliancePost post) const {
    const Context member = context_.as(player);
    AllianceCareer& career = member.state<AllianceCareer>();
    while (!career.applications.empty()) {
        // Taking the entry out of the map first guarantees that the loop ends, whatever
        // dropApplicant finds in the alliance's own list.
        withId(context_, career.applications.extract(career.applications.begin()).key()).dropApplicant(player);
    }
    career.invitations.clear();

    state_.members.push_back(player);
    // The post goes in before copyTo, which rebuilds the membership but carries over the post it
    // finds there.
    membershipOf(player).post = static_cast<int>(post);
    copyTo(player);

    // What the fetch of the own alliance does not bring, and the fight power needs at once.
    for (const auto& [sid, science] : state_.sciences) member.pushAfterReply(AllianceTechPush{sid, science.level});
    member.pushAfterReply(AllianceRelationsPush{state_.relations});
    member.pushAfterReply(ContributionPush{{career.contribution}});
}

void Alliance::copyTo(Id member) const {
    AllianceMembership& membership = membershipOf(member);
    membership = {
        .id = id_, .level = level(), .name = state_.name, .post = membership.post, .relations = state_.relations};
    for (const auto& [sid, science] : state_.sciences) membership.scienceList.levels[sid] = science.level;
}

void Alliance::applicationsChanged() const {
    for (const Id member : state_.members) {
        // Ordinary members hear nothing of applications, and neither does the actor.
        if (member != context_.playerId() && postOf(member) != AlliancePost::MEMBER) {
            context_.as(member).push(AllianceChangePush{AllianceChange::Applications});
        }
    }
}

AllianceRankRow Alliance::unrankedRow() const {
    // The rank stays unset here, as it has meaning only once ranking has sorted the rows.
    AllianceRankRow row{.id = id_,
                        .level = level(),
                        .name = state_.name,
                        .memberCount = static_cast<int>(state_.members.size()),
                        .memberLimit = memberLimit()};
    for (const Id member : state_.members) row.fight += Player{context_.as(member)}.fightPower();
    return row;
}

}  // namespace morvask::devserver
