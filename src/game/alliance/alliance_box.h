#pragma once

#include <set>

#include "protocol/alliance/alliance_messages.h"
#include "rules/game_cfg.h"
#include "rules/resources/resource.h"

namespace morvask {

using protocol::AllianceApplyInfo;
using protocol::AllianceMemberInfo;

struct AllianceTechInfo {
    int level = 0;
    /// Absent until the donation info or a donation's reply has named it.
    std::optional<int> sciencePoint;
};

/// The own alliance. A login brings its id, level, name, the post and the sciences' levels; requests fetch the rest.
struct MyAllianceInfo : protocol::AllianceSummary, protocol::AllianceDonations {
    static constexpr Millis MEMBER_LIST_UPDATE_INTERVAL_MS = 30'000;

    /// 0 without an alliance.
    AllianceId id;
    /// The declaration; absent until fetched.
    std::optional<std::string> dec;
    /// Absent when it must be fetched again.
    std::optional<std::vector<AllianceMemberInfo>> memberList;
    Millis memberListLastUpdataTimeMs = 0;
    std::vector<AllianceApplyInfo> applyList;
    std::map<int, AllianceTechInfo> scienceList;

    bool hasPost(AlliancePost wanted) const { return post == static_cast<int>(wanted); }
    /// Whether the member list should be fetched rather than drawn.
    bool isMemberListStale() const;
    protocol::LevelList scienceLevels() const;

    /// Today's donations of one resource, and of all five.
    int& donateCountOf(ResourceId resource) { return donateCounts.at(static_cast<int>(resource) - 1); }
    int getDonateCount() const;
    /// Whether the VIP level's donations for today are used up.
    bool judgeDonateCountIsFinish() const;

    void decodeMy(const protocol::AllianceSummary& summary) { AllianceSummary::operator=(summary); }
    void decodeMemberList(std::vector<AllianceMemberInfo> members);
    void decodeScienceList(const protocol::LevelList& sciences);
    void decodeDonateInfo(const protocol::AllianceDonateInfo& info);
    /// Lowers the count also when the member's row is not held.
    void removeMember(PlayerId userId);
    void removeFromApplyList(PlayerId userId);
};

/// The details are empty until they have been asked for.
struct AllianceRankInfo : protocol::AllianceRankRow {
    std::string leaderName;
    std::optional<std::string> dec;
};

/// The pages of the alliance ranking that have been fetched.
struct AllianceRankBox {
    /// By position, from 1.
    std::map<int, AllianceRankInfo> rList;
    /// No further row can be asked for.
    bool isReadEnd = false;

    /// Start index 1 begins a new list.
    void decode(const protocol::GetAllianceRankList::Reply& page, int startIndex);
    /// Null when no row is that alliance's.
    AllianceRankInfo* find(AllianceId allianceId);
};

/// The details hold their defaults until they have been asked for.
struct AllianceInviteInfo : protocol::AllianceInvitation, protocol::AllianceMoreDetail {};

struct AllianceShopGoodsInfo : protocol::AllianceGoods {
    /// The exchanges made since the list was fetched.
    int todayBuiedCount = 0;
};

/// Everything about alliances that the client holds.
struct AllianceBox {
    MyAllianceInfo myAlliance;
    AllianceRankBox allianceRankBox;
    std::set<AllianceId> appliedAllianceIdList;
    std::vector<AllianceInviteInfo> receiveInviteList;
    /// Absent until fetched.
    std::optional<std::vector<AllianceShopGoodsInfo>> shopGoodesList;

    void decodeInviteList(const std::vector<protocol::AllianceInvitation>& invitations);
    void decodeShopGoodsList(const std::vector<protocol::AllianceGoods>& goods);
    void removeFromInviteList(AllianceId allianceId);

    /// Null when there is none.
    AllianceInviteInfo* findInvite(AllianceId allianceId);
    AllianceShopGoodsInfo* findGoods(int id);
};

}  // namespace morvask
