/*
 * Defines the partial text style and the constants built from it. Each field is optional, so
 * styles can be layered: `MarkupStyle` starts from `defaultCssStyle` and lays a base style, then
 * classes, then attributes over it, where a set field replaces the one below and an empty field
 * lets it through. The colours come first because the style constants are computed from them at
 * compile time. Code uses the constants directly, while markup reaches them by name through
 * `find`.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace morvask {

/// A style class of the rich-text markup. What it leaves open comes from the enclosing style.
struct CssStyle {
    // The constants below name their fields in designated initializers, which must follow the
    // order of declaration. Moving a field can therefore stop them compiling, and so would giving
    // the struct a constructor.
    std::optional<double> size;
    // Together with `size`, this is what the lowest layer has to provide: `MarkupStyle::textStyle`
    // reads both without a check.
    std::optional<Color> color;
    /// An outline rules out a shadow.
    std::optional<Color> outlineColor;
    // Has no effect until some layer sets `outlineColor`. With a colour but no size,
    // `MarkupStyle::textStyle` draws the outline 2 thick.
    std::optional<double> outlineSize;
    // Layers cannot take an outline away, so a shadowed class inside an outlined one shows no
    // shadow: `windowTitle` within `alterTitle` changes the colour but keeps the outline.
    std::optional<Color> shadowColor;
    // Used only along with a shadow colour; if it is left open, the offset is {2, -2}.
    std::optional<Vec2> shadowOffset;

    // Compares field by field, and an empty field differs from any set value. `RichTextWidget`
    // relies on this to skip a rebuild when it is given the style it already has.
    bool operator==(const CssStyle&) const = default;
};

/// The named text styles. A label takes one as its base style, and markup names one in `class`.
namespace CssStyles {

// Thickens the glyphs by ringing them in their own colour, with no separate bold font: `bold(30,
// _white)` is white text of size 30 with a white outline of 1. Text inside it that changes just
// the colour keeps the old ring, so `red24` within `alterTitle` is red ringed in white.
constexpr CssStyle bold(double size, Color color) {
    return {.size = size, .color = color, .outlineColor = color, .outlineSize = 1};
}

// Leaves the outline fields open, so the shadow shows only if no enclosing style has set an
// outline colour.
constexpr CssStyle shadowed(double size, Color color, Color shadowColor, Vec2 offset) {
    return {.size = size, .color = color, .shadowColor = shadowColor, .shadowOffset = offset};
}

// Names that start with an underscore and a small letter are reserved in the global namespace, so
// these constants have to stay inside a namespace.
inline constexpr Color _white = Color::rgb(0xffffff);
inline constexpr Color _black = Color::rgb(0x000000);
inline constexpr Color _titlecolor = Color::rgb(0x33f1fd);
inline constexpr Color _listViewTitle = Color::rgb(0x03e6b9);
inline constexpr Color _ownCount = Color::rgb(0xe59818);
// Shared by the `addCount` styles, `green20` to `green26` and the `chatNameAlliance` pair; a
// change here recolours them all.
inline constexpr Color _addCount = Color::rgb(0x00fa96);
inline constexpr Color _orange = Color::rgb(0xff7f24);
inline constexpr Color _yellow = Color::rgb(0xffff00);
inline constexpr Color _blue = Color::rgb(0x01fff7);
inline constexpr Color _red = Color::rgb(0xfd0000);
inline constexpr Color _build = Color::rgb(0xcffdfd);
// Has the same value as `_gray` but is independent of it: this one colours `chatName20` and
// `chatName24`, the other `gray20`.
inline constexpr Color _chatTitle = Color::rgb(0x7d949e);
inline constexpr Color _gray = Color::rgb(0x7d949e);
inline constexpr Color _chatSystem = Color::rgb(0xfcef80);
inline constexpr Color _chatFightReport = Color::rgb(0xfe8a4b);
inline constexpr Color _chatPrivate = Color::rgb(0xff00ff);
inline constexpr Color _qualityLv1 = Color::rgb(0xffffff);
inline constexpr Color _qualityLv2 = Color::rgb(0x77f9b3);
inline constexpr Color _qualityLv3 = Color::rgb(0x70cbf7);
inline constexpr Color _qualityLv4 = Color::rgb(0xf254cf);
inline constexpr Color _qualityLv5 = Color::rgb(0xfdda9a);

// Styles that set just size and colour inherit any outline or shadow around them: `default24`
// inside `alterTitle` is white at 24 and still has the white outline of 1.
inline constexpr CssStyle default10{.size = 10, .color = _white};
inline constexpr CssStyle default14{.size = 14, .color = _white};
inline constexpr CssStyle default18{.size = 18, .color = _white};
inline constexpr CssStyle default20{.size = 20, .color = _white};
inline constexpr CssStyle default22{.size = 22, .color = _white};
inline constexpr CssStyle default24{.size = 24, .color = _white};
inline constexpr CssStyle default26{.size = 26, .color = _white};
inline constexpr CssStyle default28{.size = 28, .color = _white};
inline constexpr CssStyle default50{.size = 50, .color = _white};
inline constexpr CssStyle gesNum20{.size = 20, .color = _white};
inline constexpr CssStyle gesNum24{.size = 24, .color = _white};
inline constexpr CssStyle resNum{.size = 20, .color = _white};

inline constexpr CssStyle red20{.size = 20, .color = _red};
inline constexpr CssStyle red22{.size = 22, .color = _red};
inline constexpr CssStyle red24{.size = 24, .color = _red};
inline constexpr CssStyle red26{.size = 26, .color = _red};
inline constexpr CssStyle yellow16{.size = 16, .color = _yellow};
inline constexpr CssStyle yellow20{.size = 20, .color = _yellow};
inline constexpr CssStyle yellow24{.size = 24, .color = _yellow};
inline constexpr CssStyle yellow26{.size = 26, .color = _yellow};
inline constexpr CssStyle popGems24{.size = 24, .color = _yellow};
inline constexpr CssStyle popGems28{.size = 28, .color = _yellow};
inline constexpr CssStyle orange20{.size = 20, .color = _orange};
inline constexpr CssStyle orange24{.size = 24, .color = _orange};
inline constexpr CssStyle blue20{.size = 20, .color = _blue};
inline constexpr CssStyle blue24{.size = 24, .color = _blue};
inline constexpr CssStyle blue26{.size = 26, .color = _blue};
// This and `green18` use pure green, whereas the larger greens take `_addCount`, so the two groups
// differ in hue as well as in size.
inline constexpr CssStyle green14{.size = 14, .color = Color::rgb(0x00ff00)};
inline constexpr CssStyle green18{.size = 18, .color = Color::rgb(0x00ff00)};
inline constexpr CssStyle green20{.size = 20, .color = _addCount};
inline constexpr CssStyle green22{.size = 22, .color = _addCount};
inline constexpr CssStyle green24{.size = 24, .color = _addCount};
inline constexpr CssStyle green26{.size = 26, .color = _addCount};
inline constexpr CssStyle gray20{.size = 20, .color = _gray};

inline constexpr CssStyle itemTitle{.size = 20, .color = _listViewTitle};
inline constexpr CssStyle itemTitle22{.size = 22, .color = _listViewTitle};
inline constexpr CssStyle itemTitle24{.size = 24, .color = _listViewTitle};
inline constexpr CssStyle itemTitle26{.size = 26, .color = _listViewTitle};
inline constexpr CssStyle ownTitle{.size = 20, .color = _ownCount};
inline constexpr CssStyle addCount{.size = 24, .color = _addCount};
inline constexpr CssStyle addCount26{.size = 26, .color = _addCount};
// Sets no size, so it recolours text in place: inside `default28` the text stays at 28, whereas
// `addCount` would bring it down to 24.
inline constexpr CssStyle addCount_color{.color = _addCount};
inline constexpr CssStyle buttonText{.size = 22, .color = _white};
inline constexpr CssStyle alterConfirmButton{.size = 24, .color = _white};
inline constexpr CssStyle switchTitleOne{.size = 28, .color = _white};
inline constexpr CssStyle switchTitleTwo{.size = 28, .color = _titlecolor};

// The number in a chat style's name is not always its size: `chatName20` is drawn at 24 and
// `chatContent20` at 26. Go by the `size` field when choosing one.
inline constexpr CssStyle chatName20{.size = 24, .color = _chatTitle};
inline constexpr CssStyle chatName24{.size = 24, .color = _chatTitle};
inline constexpr CssStyle chatNamePrivate20{.size = 24, .color = _chatPrivate};
inline constexpr CssStyle chatNamePrivate24{.size = 24, .color = _chatPrivate};
inline constexpr CssStyle chatNameAlliance20{.size = 24, .color = _addCount};
inline constexpr CssStyle chatNameAlliance24{.size = 24, .color = _addCount};
inline constexpr CssStyle chatContent20{.size = 26, .color = _white};
inline constexpr CssStyle chatContent24{.size = 24, .color = _white};
inline constexpr CssStyle chatSystem20{.size = 26, .color = _chatSystem};
inline constexpr CssStyle chatSystem24{.size = 24, .color = _chatSystem};
inline constexpr CssStyle chatFightReport20{.size = 26, .color = _chatFightReport};
inline constexpr CssStyle chatFightReport24{.size = 24, .color = _chatFightReport};

// The quality classes carry a colour only and keep the size of the surrounding text: `qualityLv3`
// inside `default26` gives 0x70cbf7 at 26.
inline constexpr CssStyle qualityLv1{.color = _qualityLv1};
inline constexpr CssStyle qualityLv2{.color = _qualityLv2};
inline constexpr CssStyle qualityLv3{.color = _qualityLv3};
inline constexpr CssStyle qualityLv4{.color = _qualityLv4};
inline constexpr CssStyle qualityLv5{.color = _qualityLv5};
// The card number is one behind the quality level whose colour it takes: card 1 uses
// `_qualityLv2`, and card 4 uses `_qualityLv5`.
inline constexpr CssStyle _drawCard1_24{.size = 24, .color = _qualityLv2};
inline constexpr CssStyle _drawCard1_26{.size = 26, .color = _qualityLv2};
inline constexpr CssStyle _drawCard2_24{.size = 24, .color = _qualityLv3};
inline constexpr CssStyle _drawCard2_26{.size = 26, .color = _qualityLv3};
inline constexpr CssStyle _drawCard3_24{.size = 24, .color = _qualityLv4};
inline constexpr CssStyle _drawCard3_26{.size = 26, .color = _qualityLv4};
inline constexpr CssStyle _drawCard4_24{.size = 24, .color = _qualityLv5};
inline constexpr CssStyle _drawCard4_26{.size = 26, .color = _qualityLv5};

inline constexpr CssStyle rank1{.size = 24, .color = Color::rgb(0x00ffc7)};
inline constexpr CssStyle rank2{.size = 24, .color = Color::rgb(0xfff550)};
inline constexpr CssStyle rank3{.size = 24, .color = Color::rgb(0xef7aef)};
inline constexpr CssStyle rank4{.size = 24, .color = Color::rgb(0xb5ff9e)};

inline constexpr CssStyle alterTitle = bold(30, _white);
inline constexpr CssStyle default26WithOutline = bold(26, _white);
inline constexpr CssStyle build26WithOutline = bold(26, _build);
inline constexpr CssStyle windowTitle = shadowed(30, _titlecolor, _black, {1, -2});
inline constexpr CssStyle buildingName = shadowed(22, _white, _black, {1, -2});
inline constexpr CssStyle default24WithBlackOutline = shadowed(24, _white, _black, {2, -2});
// Its second colour is a red shadow, not an outline, so an outline from an enclosing style would
// hide it.
inline constexpr CssStyle default24WithOutline = shadowed(24, _white, Color::rgb(0xff0000), {2, -2});
inline constexpr CssStyle worldMapSelfName = shadowed(20, _white, _black, {2, -2});
/// A figure on a fill bar, which is bright: ringed in black so that it reads on any share of it.
inline constexpr CssStyle onBar{.size = 20, .color = _white, .outlineColor = _black, .outlineSize = 2};

/// Null for a name that is not a class.
const CssStyle* find(std::string_view className);

/// Markup that shows `text`, itself markup, in a class: `span("5", "red24")`.
std::string span(std::string_view text, std::string_view className);

}  // namespace CssStyles

/// The class "default", which lies beneath every other style.
inline constexpr CssStyle defaultCssStyle{.size = 24, .color = CssStyles::_white};

}  // namespace morvask
