#pragma once

namespace morvask::protocol {

/// The channel on which the server sends what nobody asked for.
inline constexpr int kPushChannel = 2000;

/// The 16-bit number that starts a push. Every push record names its own:
///
///     struct DiamondsPush {
///         static constexpr PushKind kKind = PushKind::RESET_GEMS;
///         std::int64_t diamonds = 0;
///         void fields(Wire& wire) { wire.u32(diamonds); }
///     };
enum class PushKind {
    RESET_GEMS = 1000,
    REPEAT_LOGIN = 1001,
    BACK_TIP = 1002,
    RESET_PLAYER_DAILYSTATE = 1003,
    RESET_PLAYER_DAILYSTATES = 1004,
    RESET_RESOURCE = 1005,
    SEND_AWARD = 1006,
    RESET_SKILL_POINT = 1007,
    RESET_P_POINT = 1008,
    RESET_PROP = 1009,
    REFRESH_ATTACK_NPC = 1010,
    RESET_DEFENSE_TROOP = 1011,
    SEND_LEVEL_UP = 1012,
    RESET_ACCESSORY_REFRESH = 1014,
    RESET_VIP_REFRESH = 1016,
    REFRESH_BUFF = 1017,
    REFRESH_SINGLE_FORCE = 1019,
    REFRESH_REPAIRE_FORCE = 1020,
    REFRESH_MAIL = 1021,
    CHAPTER_BUFF = 1022,
    REFRESH_BATTLE_FORCE = 1026,
    REFRESH_BACK_FORCE = 1027,
    REFRESH_ARENA_POINT = 1028,
    REFRESH_CONTRIBUTION = 1029,
    REFRESH_TOP_NAME = 1030,
    REFRESH_ADD_MARCH = 1031,
    REFRESH_REMOVE_MARCH = 1032,
    REFRESH_WORLD_CITY_SAFE = 1033,
    RESET_ALLIANCE_POST = 1040,
    REFRESH_ALLIANCE_TECH = 1041,
    NOTIFY_JOIN_ALLIANCE = 1042,
    NOTIFY_ALLIANCE_INFO_CHANGE = 1043,
    REFRESH_DAILY_DATA = 1044,
    REFRESH_ALLIANCE_RELATION = 1045,
    NOTIFY_BUY_GEMS_AWARD = 1046,
    REFRESH_HONOR = 1047,
    REFRESH_REVENGE = 1048,
    REFRESH_MILITARYRANK = 1049,
    NOTIFY_TAVRIX_IAP = 1050,
    ADD_ACTIVITY_REFRESH = 2001,
    REFRESH_WORLD_CHAT = 2002,
    REFRESH_GROUP_CHAT = 2003,
    REFRESH_PRIVATE_CHAT = 2004,
};

}  // namespace morvask::protocol
