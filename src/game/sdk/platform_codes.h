/*
 * Keeps two vocabularies for the store channels, whose constants share their names: integers in
 * one namespace, string ids in the other. codeOf leads from the id to the integer. The aggregator
 * needs that step because it learns its id at run time, whereas the uc and vivo delegates return
 * their integer directly.
 */
#pragma once

#include <optional>
#include <string_view>

/// The store channels, as the game server numbers them.
namespace morvask::PlatformCodes {

// Unscoped, so that a code turns into an int without a cast; the namespace keeps the names apart
// from the string ids. The numbers have gaps, 22 and 24 among them, so they can't serve as an
// index. They are shared with the server and can't be renumbered here alone.
enum : int {
    PLT_360 = 1,
    PLT_UC = 2,
    PLT_BAI_DU = 3,
    PLT_OPPO = 4,
    PLT_VIVO = 5,
    PLT_HUA_WEI = 6,
    PLT_XIAO_MI = 7,
    PLT_AN_ZHI = 8,
    PLT_MU_ZHI_WAN = 9,
    PLT_YING_YONG_HUI = 10,
    PLT_DOWN_JOY = 11,
    PLT_WAN_DOU_JIA = 12,
    PLT_LENOVO = 13,
    PLT_COOL_PAD = 14,
    PLT_JIN_LI = 15,
    PLT_4399 = 16,
    PLT_MEI_ZU = 17,
    PLT_SOU_GOU = 18,
    PLT_37WAN = 19,
    PLT_KU_GOU = 20,
    PLT_YI_WAN = 21,
    PLT_DUO_WAN_YY = 23,
    PLT_CHU_YOU = 25,
    PLT_YOU_KU = 31,
    PLT_YING_YONG_BAO = 32,
    PLT_HAI_MA = 36,
    PLT_G_FAN = 37,
    PLT_7881 = 38,
    PLT_KAO_PU = 39,
    PLT_LE_WAN = 40,
    PLT_MU_MA_YI = 41,
    PLT_TAVRIX = 100,
};

}  // namespace morvask::PlatformCodes

/// The store channels, as the aggregator SDK names them.
namespace morvask::SDK1PlatformContrast {

// These are compared character by character with the "channelId" of the init message, so a changed
// letter makes a channel unrecognised.
inline constexpr std::string_view PLT_G_FAN = "{152E84D3-CAB12856}";
inline constexpr std::string_view PLT_360 = "{E7FDED80-15C8FD56}";
inline constexpr std::string_view PLT_WAN_DOU_JIA = "{B4447B49-BC295EFE}";
inline constexpr std::string_view PLT_SOU_GOU = "{3CBECEB4-C84C816E}";
inline constexpr std::string_view PLT_XIAO_MI = "{DD72FEA8-BCEE13F4}";
inline constexpr std::string_view PLT_DOWN_JOY = "{FB589C6D-EBE9A197}";
inline constexpr std::string_view PLT_AN_ZHI = "{A2D2F4AE-D400E281}";
inline constexpr std::string_view PLT_YING_YONG_HUI = "{ACAA9433-B9649EA6}";
inline constexpr std::string_view PLT_BAI_DU = "{A15DC579-667D6DA6}";
inline constexpr std::string_view PLT_COOL_PAD = "{5F9E9900-D9CCC2D0}";
inline constexpr std::string_view PLT_YOU_KU = "{4F881D64-67D18EC7}";
inline constexpr std::string_view PLT_HAI_MA = "{42AC3F04-D0229A31}";
inline constexpr std::string_view PLT_7881 = "{8300D7FD-B402F76E}";
inline constexpr std::string_view PLT_LE_WAN = "{2BE115F0-3999EFA6}";
inline constexpr std::string_view PLT_KAO_PU = "{11AEE396-DB063871}";
inline constexpr std::string_view PLT_MU_MA_YI = "{FC9729AE-50FCAD69}";
// Used for the back key's question; codeOf has no row for it.
inline constexpr std::string_view PLT_LENOVO = "{81AB24E2-162D54BC}";
inline constexpr std::string_view PLT_OPPO = "{164B940D-82A0EC42}";
inline constexpr std::string_view PLT_JIN_LI = "{0993AC81-D95D4E48}";

/// The game server's code for a channel id. Lenovo has none.
std::optional<int> codeOf(std::string_view channelId);

}  // namespace morvask::SDK1PlatformContrast
