#pragma once

#include "game/alliance/alliance_box.h"
#include "game/alliance/alliance_social.h"
#include "rules/alliance/alliance_tables.h"

namespace morvask {

/// Holds the alliance mirror, and makes the changes that screens must hear of. What a screen fetches it draws from its
/// request's callback instead.
class AllianceManager : public Manager<AllianceManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_TYPE_POST_CHANGE{"evt_type_post_change"};
    static constexpr Event<> EVT_TYPE_CREATED_ALLIANCE{"evt_type_created_alliance"};
    static constexpr Event<> EVT_TYPE_JOINED_ALLIANCE{"evt_type_joined_alliance"};
    /// The server's list has changed; the held one has not.
    static constexpr Event<> EVT_TYPE_APPLY_LIST_CHANGE{"evt_type_apply_list_change"};
    static constexpr Event<> EVT_TYPE_BY_KICK_OUT{"evt_type_by_kick_out"};
    /// The player has left, or has dismissed the alliance.
    static constexpr Event<> EVT_TYPE_EXIT_ALLIANCE{"evt_type_exit_alliance"};
    static constexpr Event<const MyAllianceInfo&> EVT_TYPE_TODAY_CONTRIBUTION_POINT_CHANGE{
        "evt_type_today_contribution_point_change"};
    static constexpr Event<const MyAllianceInfo&> EVT_TYPE_DONATE_NOTICE{"evt_type_donate_notice"};
    static constexpr Event<> EVT_TYPE_CHANGE_CONTRIBUTION_POINT{"evt_type_change_contribution_point"};
    static constexpr Event<> EVT_TYPE_CHANGE_TOTAL_CONTRIBUTION_POINT{"evt_type_change_total_contribution_point"};
    /// With the science's id.
    static constexpr Event<int> EVT_TYPE_CHANGE_TECH_INFO{"evt_type_change_tech_info"};
    static constexpr Event<> EVT_TYPE_CHANGE_LEVEL{"evt_type_change_level"};
    static constexpr Event<> EVT_TYPE_CHANGE_MEMBER_LIST{"evt_type_change_member_list"};
    /// The server says that members came or went; the held list has been dropped.
    static constexpr Event<> EVT_TYPE_MEMBERS_CHANGE{"evt_type_members_change"};

    /// The return to login empties it.
    AllianceBox allianceBox;
    /// Emptied with the own alliance's record; its listeners stay.
    AllianceSocial allianceSocial;

    AllianceManager();

    /// Takes a login's block, without an event. What was fetched stays while the alliance is the same.
    void decode(const protocol::AllianceMembership& membership);

    MyAllianceInfo& myAlliance() { return allianceBox.myAlliance; }
    const MyAllianceInfo& myAlliance() const { return allianceBox.myAlliance; }
    bool hasAlliance() const { return myAlliance().id.number() > 0; }
    /// 0 and empty without an alliance.
    int getAllianceLv() const { return myAlliance().level; }
    const std::string& getAllianceName() const { return myAlliance().name; }
    /// What the sciences add to every aircraft.
    AircraftBonus getBonus() const { return allianceBonus(myAlliance().scienceLevels()); }

    /// After these two the screens fetch the rest of the record.
    void createAlliance(AllianceId id, const std::string& name);
    void joined(AllianceId id);
    void exitAlliance();
    /// Tells the player, unless it is the leader, who has dismissed the alliance.
    void byKickOut();
    void ApplyListChange() { dispatchEvent(EVT_TYPE_APPLY_LIST_CHANGE); }
    void membersChanged();

    /// Tells the player of a post of their own, and drops the member list.
    void changePost(PlayerId userId, AlliancePost post, std::optional<std::string> leaderName = std::nullopt);
    void decodeMyAlliaceMemberList(const std::vector<AllianceMemberInfo>& members);
    void rmvMemberFromMyAlliance(PlayerId userId);

    std::int64_t getContributionPoint() const { return myAlliance().allianceContribution; }
    std::int64_t getTotalContributionPoint() const { return myAlliance().allianceTotalContribution; }
    /// As the server states the points that can be spent.
    void setContributionPoint(std::int64_t points) { addContributionPoint(points - getContributionPoint()); }
    void addContributionPoint(std::int64_t points);
    void addTotalContributionPoint(std::int64_t points);
    /// The day's points stop at the most that they can count, however much an award brings.
    void addTodayContributionPoint(std::int64_t points);

    void setDonateNotice(const std::string& notice);
    /// Recomputes the fight power, also when nothing has changed.
    void updateScienceInfo(int sid, int level, std::optional<int> points = std::nullopt);

private:
    void dropAlliance();
    void leave(const Event<>& event);
    void takePost(AlliancePost post);
};

}  // namespace morvask
