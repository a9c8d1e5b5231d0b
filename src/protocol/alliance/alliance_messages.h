/*
 * Declares the ALLIANCE channel's operations and the pushes about alliances. Requests that carry
 * nothing, one alliance id, one player id or the age of a cached copy are aliases of four
 * templates, told apart by their operation number; requests with other parameters are structs of
 * their own. Replies are built from the alliance records, wrapped in Maybe or Rows where a record
 * may be absent or repeated. Each fields method serves both reading and writing, so its call order
 * is the wire format.
 */
#pragma once

#include "protocol/alliance/alliance_membership.h"
#include "protocol/alliance/alliance_records.h"
#include "protocol/award/award_data.h"
#include "protocol/message.h"

namespace morvask::protocol {

// Type is the operation number within the channel. It has to be unique among the aliases below and
// the structs that spell out their own kOperation.
template <int Type, class ReplyRecord = Empty>
struct AllianceRequest : Empty {
    static constexpr Operation kOperation{ChannelIds::ALLIANCE, Type};
    using Reply = ReplyRecord;
};

// The constructor lets a request be made from the id alone; without it, aggregate initialization
// would also want a value for the base. Its default argument keeps the request default
// constructible.
template <int Type, class Reply = Empty>
struct AboutAlliance : AllianceRequest<Type, Reply> {
    AllianceId allianceId;

    AboutAlliance(AllianceId id = {}) : allianceId{id} {}
    // Hides the fields of the base. The id goes out as an s32, while the alliance records send
    // theirs as a u32: the same four bytes up to 2147483647.
    void fields(Wire& wire) { wire.s32(allianceId); }
};

// Takes no reply type, so the Reply of these requests is Empty and the answer brings no changed
// list with it.
template <int Type>
struct AboutPlayer : AllianceRequest<Type> {
    PlayerId userId;

    AboutPlayer(PlayerId id = {}) : userId{id} {}
    void fields(Wire& wire) { wire.s32(userId); }
};

/// A record that may be left out.
template <class Record>
struct Maybe {
    std::optional<Record> value;

    void fields(Wire& wire) { wire.optional(value); }
};

/// A u8 count, then that many rows.
template <class Row>
struct Rows {
    std::vector<Row> rows;

    void fields(Wire& wire) { wire.list(Count::u8, rows); }
};

/// The reply leaves the record out when the sender's copy, `age` seconds old, is still good; 0 says it holds none.
template <int Type, class Record>
struct AllianceFetch : AllianceRequest<Type, Maybe<Record>> {
    int age = 0;

    void fields(Wire& wire) { wire.s32(age); }
};

using GetMyAllianceInfo = AllianceFetch<1, AllianceSummary>;
using GetAllianceMemberList = AllianceFetch<4, Rows<AllianceMemberInfo>>;
using GetAllianceDetail = AboutAlliance<6, AllianceDetail>;
using ApplyJoinAlliance = AboutAlliance<7>;
using AcceptApply = AboutPlayer<8>;
using RefuseApply = AboutPlayer<9>;
using RefuseAllApply = AllianceRequest<10>;
using GetApplyList = AllianceRequest<11, Rows<AllianceApplyInfo>>;
using ExitAlliance = AllianceRequest<14>;
using CancelApplyJoinAlliance = AboutAlliance<15>;
using SendAllianceInvite = AboutPlayer<16>;
using GetAllianceInviteList = AllianceRequest<17, Rows<AllianceInvitation>>;
using AcceptAllianceInvite = AboutAlliance<18>;
using RefuseAllianceInvite = AboutAlliance<19>;
using KickOutMember = AboutPlayer<20>;
using SetChairman = AboutPlayer<21>;
using DismissAlliance = AllianceRequest<22>;
using GetAllianceMoreDetail = AboutAlliance<23, AllianceMoreDetail>;
using AddFriendAlliance = AboutAlliance<28>;
using DeleteFriendAlliance = AboutAlliance<29>;
using AddEnemyAlliance = AboutAlliance<30>;
using DeleteEnemyAlliance = AboutAlliance<31>;
using GetAllianceShopInfo = AllianceRequest<32, Rows<AllianceGoods>>;
/// The one-time award for joining.
using GetAllianceAward = AllianceRequest<34, AwardData>;

// Spelled out because its parameter is a text, which none of the templates above carries.
struct CreateAlliance {
    static constexpr Operation kOperation{ChannelIds::ALLIANCE, 2};
    struct Reply {
        AllianceId allianceId;

        void fields(Wire& wire) { wire.u32(allianceId); }
    };
    std::string name;

    void fields(Wire& wire) { wire.str(name); }
};

// Both texts travel each time and nothing marks one as unchanged, so a text left empty is sent as
// an empty text.
struct SetAllianceInfo {
    static constexpr Operation kOperation{ChannelIds::ALLIANCE, 3};
    using Reply = Empty;
    std::string dec;
    std::string notice;

    void fields(Wire& wire) {
        wire.str(dec);
        wire.str(notice);
    }
};

struct GetAllianceRankList {
    static constexpr Operation kOperation{ChannelIds::ALLIANCE, 5};
    struct Reply {
        std::vector<AllianceRankRow> rows;
        bool hasMore = false;
        /// The alliances that the player has applied to, if they were asked for.
        std::vector<AllianceId> appliedIds;

        void fields(Wire& wire) {
            wire.list(Count::u8, rows);
            wire.boolean(hasMore);
            wire.list(Count::u8, appliedIds, [&](AllianceId& id) { wire.u32(id); });
        }
    };
    /// The position of the first row wanted, from 1.
    int startIndex = 1;
    // Independent of startIndex, so a request for a later page can turn it off and do without
    // appliedIds.
    bool isGetMyApplyList = true;

    void fields(Wire& wire) {
        // One byte, so a page starts at position 255 at the furthest. If the first reply brings 20
        // rows with hasMore set, the next request starts at 21.
        wire.u8(startIndex);
        wire.boolean(isGetMyApplyList);
    }
};

// One operation both gives and takes the post. The default is the removal, so an appointment has
// to set the flag.
struct SetViceChairman {
    static constexpr Operation kOperation{ChannelIds::ALLIANCE, 12};
    using Reply = Empty;
    PlayerId targetUserId;
    /// False takes the post away.
    bool isAppointment = false;

    void fields(Wire& wire) {
        wire.s32(targetUserId);
        wire.boolean(isAppointment);
    }
};

// The reply has room for one row, not a list: a search yields a single alliance or nothing.
struct SearchAlliance {
    static constexpr Operation kOperation{ChannelIds::ALLIANCE, 13};
    using Reply = Maybe<AllianceRankRow>;
    std::string allianceName;

    void fields(Wire& wire) { wire.str(allianceName); }
};

struct AllianceDonateInfo {
    AllianceDonations donations;
    std::map<int, AllianceScience> sciences;

    void fields(Wire& wire) {
        wire.record(donations);
        // The map's key is the id that each row carries itself, so an entry has to be stored under
        // its own AllianceScience::id.
        keyedList(wire, Count::u8, sciences, &AllianceScience::id);
    }
};

using GetAllianceScienceInfo = AllianceRequest<24, AllianceDonateInfo>;

// Travels as its number, 0 for Resources and 1 for Diamonds, so the order of the names is part of
// the wire format.
enum class DonateType { Resources, Diamonds };

struct ScienceDonate {
    static constexpr Operation kOperation{ChannelIds::ALLIANCE, 25};
    struct Reply {
        int level = 0;
        std::int64_t sciencePoint = 0;
        AwardData award;
        std::int64_t gems = 0;

        void fields(Wire& wire) {
            wire.u8(level);
            // A u32 here but a u16 in AllianceScience, so that record cannot stand in for these
            // fields.
            wire.u32(sciencePoint);
            wire.record(award);
            wire.s32(gems);
        }
    };
    int scienceSid = 0;
    /// A resource id. A diamond donation counts towards the resource that it stands in for.
    int resourceType = 0;
    DonateType donateType = DonateType::Resources;

    // Four bytes in all: two for the science, then one each for the resource and the kind of
    // donation.
    void fields(Wire& wire) {
        wire.s16(scienceSid);
        wire.s8(resourceType);
        wire.s8(donateType);
    }
};

// Names no recipient; only the title and the text travel.
struct SendAllianceMail {
    static constexpr Operation kOperation{ChannelIds::ALLIANCE, 26};
    using Reply = Empty;
    std::string title;
    std::string content;

    void fields(Wire& wire) {
        wire.str(title);
        wire.str(content);
    }
};

struct SetAllianceDonateNoti {
    static constexpr Operation kOperation{ChannelIds::ALLIANCE, 27};
    using Reply = Empty;
    std::string notice;

    void fields(Wire& wire) { wire.str(notice); }
};

/// The contribution points that the player can spend.
struct ContributionPoints {
    std::int64_t points = 0;

    void fields(Wire& wire) { wire.u32(points); }
};

// The reply holds the points alone. The goods bought are not in it.
struct ExchangeAllianceGoods {
    static constexpr Operation kOperation{ChannelIds::ALLIANCE, 33};
    using Reply = ContributionPoints;
    std::int64_t id = 0;

    void fields(Wire& wire) { wire.s32(id); }
};

// Shares its layout with the reply of ExchangeAllianceGoods, so a change to ContributionPoints
// alters both messages.
struct ContributionPush : ContributionPoints {
    static constexpr PushKind kKind = PushKind::REFRESH_CONTRIBUTION;
};

/// The player's own new post.
struct AlliancePostPush {
    static constexpr PushKind kKind = PushKind::RESET_ALLIANCE_POST;
    int post = 0;

    void fields(Wire& wire) { wire.u8(post); }
};

// Brings a science's level without its gathered points, which the reply of ScienceDonate does
// include.
struct AllianceTechPush {
    static constexpr PushKind kKind = PushKind::REFRESH_ALLIANCE_TECH;
    int sid = 0;
    int level = 0;

    void fields(Wire& wire) {
        wire.u16(sid);
        wire.u8(level);
    }
};

struct JoinedAlliancePush {
    static constexpr PushKind kKind = PushKind::NOTIFY_JOIN_ALLIANCE;
    AllianceId allianceId;

    void fields(Wire& wire) { wire.u32(allianceId); }
};

// The numbers are wire codes, so they are written out, and the gap between 3 and 8 must not be
// closed by renumbering.
enum class AllianceChange { Applications = 1, Members = 2, Information = 3, Removed = 8 };

// Says only what sort of thing has changed; the new data is not in the push.
struct AllianceChangePush {
    static constexpr PushKind kKind = PushKind::NOTIFY_ALLIANCE_INFO_CHANGE;
    AllianceChange change = AllianceChange::Information;

    void fields(Wire& wire) { wire.u8(change); }
};

// Has the layout of the relations inside AllianceMembership, the friendly list first and then the
// hostile one.
struct AllianceRelationsPush : AllianceRelations {
    static constexpr PushKind kKind = PushKind::REFRESH_ALLIANCE_RELATION;
};

}  // namespace morvask::protocol
