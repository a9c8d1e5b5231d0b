/*
 * Gives each push record a kKind and a body. encodePush writes the kind as a short and then lets
 * the record write its fields. Records that derive from a state type take over its layout
 * unchanged, so a change to PropInfo, for example, alters both PropPush and the inventory in the
 * login record.
 */
#pragma once

#include "protocol/award/award_data.h"
#include "protocol/buffs/buff_queue_info.h"
#include "protocol/city/resource_state.h"
#include "protocol/message.h"
#include "protocol/props/props_info.h"
#include "protocol/states/state_list.h"

// The pushes about the player and the city. Each but the purchase's award states a value, never a change.
namespace morvask::protocol {

struct GemsPush {
    static constexpr PushKind kKind = PushKind::RESET_GEMS;
    std::int64_t gems = 0;

    void fields(Wire& wire) { wire.u32(gems); }
};

// The base is also a part of PlayerRecord, so login and push share one layout for this list.
struct DailyStatesPush : DailyStateList {
    static constexpr PushKind kKind = PushKind::RESET_PLAYER_DAILYSTATES;
};

/// The server's day has turned.
struct NewDayPush : Empty {
    // The kind is the whole message, since the record adds no fields of its own.
    static constexpr PushKind kKind = PushKind::REFRESH_DAILY_DATA;
};

struct ResourcePush : ResourceState {
    static constexpr PushKind kKind = PushKind::RESET_RESOURCE;
};

struct SkillPointPush {
    static constexpr PushKind kKind = PushKind::RESET_SKILL_POINT;
    std::int64_t skillPoint = 0;

    void fields(Wire& wire) { wire.u32(skillPoint); }
};

struct EnergyPush {
    static constexpr PushKind kKind = PushKind::RESET_P_POINT;
    int pvePoint = 0;
    Seconds pveRecoverSec = 0;

    void fields(Wire& wire) {
        // One byte for the points, so 255 is the most that can travel, then the recovery time,
        // with the same widths and order as in PlayerProfile.
        wire.u8(pvePoint);
        wire.u32(pveRecoverSec);
    }
};

struct PropPush : PropInfo {
    static constexpr PushKind kKind = PushKind::RESET_PROP;
};

/// The highest level of computer opponent that the player has attacked.
struct AttackedNpcPush {
    static constexpr PushKind kKind = PushKind::REFRESH_ATTACK_NPC;
    std::int64_t level = 0;

    void fields(Wire& wire) { wire.u32(level); }
};

struct LevelPush {
    static constexpr PushKind kKind = PushKind::SEND_LEVEL_UP;
    std::int64_t level = 0;
    std::int64_t exp = 0;

    void fields(Wire& wire) {
        // The level takes 32 bits here but 16 in PlayerProfile, so the two layouts cannot stand in
        // for each other.
        wire.u32(level);
        wire.u32(exp);
    }
};

struct VipPush {
    static constexpr PushKind kKind = PushKind::RESET_VIP_REFRESH;
    int vipLevel = 0;
    std::int64_t vipPoint = 0;

    void fields(Wire& wire) {
        wire.u8(vipLevel);
        wire.s32(vipPoint);
    }
};

struct BuffPush : Buff {
    static constexpr PushKind kKind = PushKind::REFRESH_BUFF;
};

/// A purchase is confirmed. The client grants the award, which may be empty.
struct PurchaseAwardPush : AwardData {
    static constexpr PushKind kKind = PushKind::NOTIFY_BUY_GEMS_AWARD;
};

struct HonorPush {
    static constexpr PushKind kKind = PushKind::REFRESH_HONOR;
    int honor = 0;

    // Signed, as in OtherPlayerData, so a value below zero keeps its sign.
    void fields(Wire& wire) { wire.s32(honor); }
};

struct RevengePush {
    static constexpr PushKind kKind = PushKind::REFRESH_REVENGE;
    int revenge = 0;

    void fields(Wire& wire) { wire.s32(revenge); }
};

struct MilitaryRankPush {
    static constexpr PushKind kKind = PushKind::REFRESH_MILITARYRANK;
    int militaryRank = 0;

    // A signed byte, which limits the rank to -128 to 127.
    void fields(Wire& wire) { wire.s8(militaryRank); }
};

}  // namespace morvask::protocol
