#pragma once

#include <array>

#include "base/time_utils.h"
#include "protocol/keyed_list.h"

// A `post` is an AlliancePost.
namespace morvask::protocol {

/// The own alliance as its members see it, with the player's part in it.
struct AllianceSummary {
    int post = 0;
    std::int64_t rank = 0;
    /// Always the level of science 1.
    int level = 0;
    std::string name;
    int memberCount = 0;
    int memberLimit = 0;
    std::string leaderName;
    std::int64_t fight = 0;
    std::string notice;
    std::string donateNotice;
    /// The points that the player can spend, and all that they ever gained.
    std::int64_t allianceContribution = 0;
    std::int64_t allianceTotalContribution = 0;

    void fields(Wire& wire) {
        wire.u8(post);
        wire.u32(rank);
        wire.u8(level);
        wire.str(name);
        wire.u8(memberCount);
        wire.u8(memberLimit);
        wire.str(leaderName);
        wire.u32(fight);
        wire.str(notice);
        wire.str(donateNotice);
        wire.u32(allianceContribution);
        wire.u32(allianceTotalContribution);
    }
};

struct AllianceMemberInfo {
    PlayerId id;
    int level = 0;
    std::string name;
    std::int64_t fight = 0;
    Seconds lastLoginSec = 0;
    int post = 0;
    std::int64_t contribution = 0;
    int weekContribution = 0;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.u8(level);
        wire.str(name);
        wire.u32(fight);
        wire.u32(lastLoginSec);
        wire.u8(post);
        wire.u32(contribution);
        wire.s32(weekContribution);
    }
};

/// A player who asks to join.
struct AllianceApplyInfo {
    PlayerId id;
    std::string name;
    int level = 0;
    std::int64_t fight = 0;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.str(name);
        wire.u8(level);
        wire.u32(fight);
    }
};

/// The id, level and name are the inviting alliance's.
struct AllianceInvitation {
    AllianceId id;
    Seconds inviteSec = 0;
    int level = 0;
    std::string name;
    std::string inviterName;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.u32(inviteSec);
        wire.u8(level);
        wire.str(name);
        wire.str(inviterName);
    }
};

struct AllianceRankRow {
    AllianceId id;
    std::int64_t rank = 0;
    int level = 0;
    std::string name;
    int memberCount = 0;
    int memberLimit = 0;
    std::int64_t fight = 0;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.u32(rank);
        wire.u8(level);
        wire.str(name);
        wire.u8(memberCount);
        wire.u8(memberLimit);
        wire.u32(fight);
    }
};

struct AllianceDetail {
    std::string leaderName;
    /// The declaration shown to outsiders.
    std::string dec;

    void fields(Wire& wire) {
        wire.str(leaderName);
        wire.str(dec);
    }
};

/// What an invitation leaves out.
struct AllianceMoreDetail : AllianceDetail {
    int rank = 0;
    int memberCount = 0;
    int memberLimit = 0;

    void fields(Wire& wire) {
        wire.u8(rank);
        wire.u8(memberCount);
        wire.u8(memberLimit);
        AllianceDetail::fields(wire);
    }
};

struct AllianceScience {
    int id = 0;
    int level = 0;
    /// Gathered towards the next level.
    int sciencePoint = 0;

    void fields(Wire& wire) {
        wire.u16(id);
        wire.u8(level);
        wire.u16(sciencePoint);
    }
};

/// What the player has donated today.
struct AllianceDonations {
    /// In the order of the resource ids.
    std::array<int, 5> donateCounts{};
    int todayContributionPoint = 0;

    void fields(Wire& wire) {
        for (int& count : donateCounts) wire.u8(count);
        wire.u16(todayContributionPoint);
    }
};

struct AllianceGoods {
    std::int64_t id = 0;
    int propSid = 0;
    int propCount = 0;
    std::int64_t needContributionPoint = 0;
    /// Both 0 for no limit.
    int allianceLvLimit = 0;
    int dailyBuyCountLimit = 0;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.u16(propSid);
        wire.u16(propCount);
        wire.u32(needContributionPoint);
        wire.u8(allianceLvLimit);
        wire.u8(dailyBuyCountLimit);
    }
};

}  // namespace morvask::protocol
