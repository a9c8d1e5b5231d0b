/*
 * Translates the aggregator's channel ids into the game server's numbers by searching one table
 * from the top.
 */
#include "game/sdk/platform_codes.h"

#include <utility>

namespace morvask::SDK1PlatformContrast {
namespace {

// Unqualified names are the string ids of this namespace, qualified ones the server's integers. A
// new channel needs a constant in each namespace and a row here.
constexpr std::pair<std::string_view, int> sCodeList[]{
    {PLT_G_FAN, PlatformCodes::PLT_G_FAN},
    {PLT_360, PlatformCodes::PLT_360},
    {PLT_WAN_DOU_JIA, PlatformCodes::PLT_WAN_DOU_JIA},
    {PLT_SOU_GOU, PlatformCodes::PLT_SOU_GOU},
    {PLT_XIAO_MI, PlatformCodes::PLT_XIAO_MI},
    {PLT_DOWN_JOY, PlatformCodes::PLT_DOWN_JOY},
    {PLT_AN_ZHI, PlatformCodes::PLT_AN_ZHI},
    {PLT_YING_YONG_HUI, PlatformCodes::PLT_YING_YONG_HUI},
    {PLT_BAI_DU, PlatformCodes::PLT_BAI_DU},
    {PLT_COOL_PAD, PlatformCodes::PLT_COOL_PAD},
    {PLT_YOU_KU, PlatformCodes::PLT_YOU_KU},
    {PLT_HAI_MA, PlatformCodes::PLT_HAI_MA},
    {PLT_7881, PlatformCodes::PLT_7881},
    {PLT_LE_WAN, PlatformCodes::PLT_LE_WAN},
    {PLT_KAO_PU, PlatformCodes::PLT_KAO_PU},
    {PLT_MU_MA_YI, PlatformCodes::PLT_MU_MA_YI},
    {PLT_OPPO, PlatformCodes::PLT_OPPO},
    {PLT_JIN_LI, PlatformCodes::PLT_JIN_LI},
};

}  // namespace

// The whole id must match. An unlisted one gives nullopt, which a caller can't mistake for a code.
std::optional<int> codeOf(std::string_view channelId) {
    for (const auto& [id, code] : sCodeList) {
        if (id == channelId) return code;
    }
    return std::nullopt;
}

}  // namespace morvask::SDK1PlatformContrast
