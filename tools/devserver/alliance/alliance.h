#pragma once

#include <optional>

#include "devserver/player/player.h"
#include "protocol/alliance/alliance_messages.h"
#include "rules/game_cfg.h"

namespace morvask::devserver {

/// What is stored of an alliance.
struct AllianceState {
    static constexpr std::string_view kKind = "alliance";

    std::string name;
    std::string dec;
    std::string notice;
    std::string donateNotice;
    /// Both in the order they came.
    std::vector<Id> members;
    std::vector<Id> applicants;
    std::map<int, protocol::AllianceScience> sciences;
    protocol::AllianceRelations relations;

    void fields(protocol::Wire& wire);
};

/// A player's dealings with alliances; they outlast a membership.
struct AllianceCareer {
    static constexpr std::string_view kKind = "alliance career";

    /// What starts again each day.
    struct Today {
        /// Counted from 1970.
        std::int64_t day = 0;
        protocol::AllianceDonations donations;
        /// By goods id.
        std::map<int, int> purchases;
    };

    std::int64_t contribution = 0;
    std::int64_t totalContribution = 0;
    int weekContribution = 0;
    Today today;
    /// When each open application was made, by alliance id.
    std::map<AllianceId, Seconds> applications;
    /// By alliance id.
    std::map<AllianceId, protocol::AllianceInvitation> invitations;
    /// 0 for a player who has never logged in.
    Seconds lastLogin = 0;

    /// The player's, with the day and the week turned.
    static AllianceCareer& of(Context player);

    void earn(int points);

    void fields(protocol::Wire& wire);
};

/// One alliance within a transaction, for the player who acts on it.
///
/// Each member's player record holds the post and a copy of what a login says of the alliance. The operations here keep
/// that copy true, and push what changed to the members, except where they say that the actor's client knows.
class Alliance {
public:
    /// These refuse when there is none, and when the player's post is below `lowest`.
    static Alliance withId(Context context, AllianceId id);
    static Alliance of(Context member, AlliancePost lowest = AlliancePost::MEMBER);
    static std::optional<Alliance> named(Context context, std::string_view name);
    /// The rows of all alliances, the strongest first.
    static std::vector<protocol::AllianceRankRow> ranking(Context context);

    /// Refuses a name that is taken. The leader's client learns the id from the reply.
    static Alliance found(Context leader, const std::string& name);

    AllianceId id() const { return id_; }
    AllianceState& state() const { return state_; }
    int level() const;
    int memberLimit() const;
    Id leader() const;
    const std::string& leaderName() const { return Player{context_.as(leader())}.profile().name; }
    protocol::AllianceRankRow rankRow() const;

    /// Refuses a player who is not a member.
    AlliancePost postOf(Id member) const;
    int countOf(AlliancePost post) const;
    void setPost(Id member, AlliancePost post) const;

    /// Refuses when it is full. The player's other applications and invitations lapse.
    void admit(Id player) const;
    /// Without a push to the member who goes.
    void release(Id member) const;
    void dismiss() const;

    void addApplicant(Id player) const;
    /// False when the player has not applied.
    bool dropApplicant(Id player) const;

    /// The actor's client knows of these two.
    void addSciencePoints(int sid, int points) const;
    void setRelations(protocol::AllianceRelations relations) const;

    /// Pushes to every member but the actor.
    template <class Push>
    void tellOthers(const Push& push) const {
        for (const Id member : state_.members) {
            if (member != context_.playerId()) context_.as(member).push(push);
        }
    }

private:
    Alliance(Context context, AllianceId id, AllianceState& state) : context_{context}, id_{id}, state_{state} {}

    protocol::AllianceMembership& membershipOf(Id player) const {
        return Player{context_.as(player)}.record().alliance;
    }
    void enrol(Id player, AlliancePost post) const;
    void copyTo(Id member) const;
    void applicationsChanged() const;
    protocol::AllianceRankRow unrankedRow() const;

    Context context_;
    AllianceId id_;
    AllianceState& state_;
};

inline bool hasAlliance(Context player) {
    return Player{player}.record().alliance.id != AllianceId{};
}

}  // namespace morvask::devserver
