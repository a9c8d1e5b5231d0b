/*
 * Turns a class name found in markup into its style, and wraps text in markup that carries such a
 * name. The table holds pointers to the constants of the header, so a style can be named in markup
 * only once it has an entry here; declaring the constant is not enough. The two functions meet
 * through the markup: a name written by `span` is resolved when `MarkupStyle::inside` hands it to
 * `find`.
 */
#include "ui/text/css_styles.h"

#include <fmt/format.h>

#include <unordered_map>

namespace morvask::CssStyles {

const CssStyle* find(std::string_view className) {
    // Built on the first call and kept for the rest of the program. The keys view string literals
    // and the values point to inline constants, so both have static storage and a caller may keep
    // the pointer it gets. If a key is listed twice, one of the entries is dropped without an
    // error.
    static const std::unordered_map<std::string_view, const CssStyle*> classes{
        {"default", &defaultCssStyle},
        {"default10", &default10},
        {"default14", &default14},
        {"default18", &default18},
        {"default20", &default20},
        {"default22", &default22},
        {"default24", &default24},
        {"default26", &default26},
        {"default28", &default28},
        {"default50", &default50},
        {"gesNum20", &gesNum20},
        {"gesNum24", &gesNum24},
        {"resNum", &resNum},
        {"red20", &red20},
        {"red22", &red22},
        {"red24", &red24},
        {"red26", &red26},
        {"yellow16", &yellow16},
        {"yellow20", &yellow20},
        {"yellow24", &yellow24},
        {"yellow26", &yellow26},
        {"popGems24", &popGems24},
        {"popGems28", &popGems28},
        {"orange20", &orange20},
        {"orange24", &orange24},
        {"blue20", &blue20},
        {"blue24", &blue24},
        {"blue26", &blue26},
        {"green14", &green14},
        {"green18", &green18},
        {"green20", &green20},
        {"green22", &green22},
        {"green24", &green24},
        {"green26", &green26},
        {"gray20", &gray20},
        {"itemTitle", &itemTitle},
        {"itemTitle22", &itemTitle22},
        {"itemTitle24", &itemTitle24},
        {"itemTitle26", &itemTitle26},
        {"ownTitle", &ownTitle},
        {"addCount", &addCount},
        {"addCount26", &addCount26},
        {"addCount_color", &addCount_color},
        {"buttonText", &buttonText},
        {"alterConfirmButton", &alterConfirmButton},
        {"switchTitleOne", &switchTitleOne},
        {"switchTitleTwo", &switchTitleTwo},
        {"chatName20", &chatName20},
        {"chatName24", &chatName24},
        {"chatNamePrivate20", &chatNamePrivate20},
        {"chatNamePrivate24", &chatNamePrivate24},
        {"chatNameAlliance20", &chatNameAlliance20},
        {"chatNameAlliance24", &chatNameAlliance24},
        {"chatContent20", &chatContent20},
        {"chatContent24", &chatContent24},
        {"chatSystem20", &chatSystem20},
        {"chatSystem24", &chatSystem24},
        {"chatFightReport20", &chatFightReport20},
        {"chatFightReport24", &chatFightReport24},
        {"qualityLv1", &qualityLv1},
        {"qualityLv2", &qualityLv2},
        {"qualityLv3", &qualityLv3},
        {"qualityLv4", &qualityLv4},
        {"qualityLv5", &qualityLv5},
        {"_drawCard1_24", &_drawCard1_24},
        {"_drawCard1_26", &_drawCard1_26},
        {"_drawCard2_24", &_drawCard2_24},
        {"_drawCard2_26", &_drawCard2_26},
        {"_drawCard3_24", &_drawCard3_24},
        {"_drawCard3_26", &_drawCard3_26},
        {"_drawCard4_24", &_drawCard4_24},
        {"_drawCard4_26", &_drawCard4_26},
        {"rank1", &rank1},
        {"rank2", &rank2},
        {"rank3", &rank3},
        {"rank4", &rank4},
        {"alterTitle", &alterTitle},
        {"default26WithOutline", &default26WithOutline},
        {"build26WithOutline", &build26WithOutline},
        {"windowTitle", &windowTitle},
        {"buildingName", &buildingName},
        {"default24WithBlackOutline", &default24WithBlackOutline},
        {"default24WithOutline", &default24WithOutline},
        {"worldMapSelfName", &worldMapSelfName},
    };
    // The match is exact, case included: "red24" gives size 24 in `_red`, while "Red24" gives
    // null, which `MarkupStyle::inside` treats like an absent class.
    const auto found = classes.find(className);
    return found == classes.end() ? nullptr : found->second;
}

std::string span(std::string_view text, std::string_view className) {
    // Both strings go in unescaped. Markup in `text` therefore keeps working and calls can be
    // nested, but `className` must not contain a single quote, which would end the attribute
    // early. Braces in either are harmless, because fmt looks for placeholders in the format
    // string alone.
    return fmt::format("<span class='{}'>{}</span>", className, text);
}

}  // namespace morvask::CssStyles
