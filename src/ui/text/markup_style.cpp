/*
 * Parses the values found in markup attributes and works out the style at each place of the markup
 * tree. A `MarkupStyle` starts from the default class, `inside` derives a new one for each nested
 * element, and `textStyle` turns the result into what the text engine draws. Limits are applied
 * only in that last step, so the layers hold the numbers as they were written.
 */
#include "ui/text/markup_style.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/string_utils.h"

namespace morvask {
namespace {

constexpr double kDefaultOutlineSize = 2;
constexpr Vec2 kDefaultShadowOffset{2, -2};
/// Markup can come from the server, and glyphs beyond these sizes would take seconds to draw.
constexpr double kMaxFontSize = 256;
constexpr double kMaxOutlineSize = 16;

template <typename T>
void replaceIfSet(std::optional<T>& value, const std::optional<T>& newValue) {
    // An empty new value means "not stated" and leaves the old one, so a layer can replace a field
    // but never clear it.
    if (newValue) value = newValue;
}

CssStyle attributeStyle(const MarkupElement& element) {
    CssStyle style;
    for (const auto& [key, value] : element.attributes) {
        // A size that cannot be read falls back to the default class's 24, not to the size of the
        // enclosing text.
        if (key == "size") style.size = parseMarkupNumber(value).value_or(*defaultCssStyle.size);
        if (key == "color") style.color = str2c4b(value);
        if (key == "outlineColor") style.outlineColor = str2c4b(value);
        if (key == "outlineSize") style.outlineSize = parseMarkupNumber(value).value_or(kDefaultOutlineSize);
        if (key == "shadowColor") style.shadowColor = str2c4b(value);
        if (key == "shadowOffset") style.shadowOffset = str2Size(value);
    }
    return style;
}

}  // namespace

Color str2c4b(std::string_view text) {
    // The added zeros guarantee three full pairs even for short or empty text: "0xff80" becomes
    // "ff80000000" and reads as 255, 128, 0.
    const std::string digits = replaceAll(std::string{text}, "0x", "") + "000000";
    const auto channel = [&](size_t index) {
        uint8_t value = 0;
        std::from_chars(&digits[2 * index], digits.data() + 2 * index + 2, value, 16);
        return value;
    };
    return {channel(0), channel(1), channel(2), 255};
}

Vec2 str2Size(std::string_view text) {
    const size_t comma = text.find(',');
    // Without a comma, `substr` takes the whole text as x. Text after a second comma spoils y:
    // "1,2,3" gives {1, 0}, because "2,3" is not a number.
    return {parseMarkupNumber(text.substr(0, comma)).value_or(0),
            comma == std::string_view::npos ? 0 : parseMarkupNumber(text.substr(comma + 1)).value_or(0)};
}

std::optional<double> parseMarkupNumber(std::string_view text) {
    const std::string digits = trim(text);
    const char* const end = digits.data() + digits.size();
    double value = 0;
    const auto [next, error] = std::from_chars(digits.data(), end, value);
    // `from_chars` stops at the first character it cannot use, so the end is compared to reject
    // "12px". It also accepts "inf" and "nan", which the finite check rules out.
    return error == std::errc{} && next == end && std::isfinite(value) ? std::optional{value} : std::nullopt;
}

MarkupStyle::MarkupStyle(const CssStyle& base) {
    apply(base);
}

MarkupStyle MarkupStyle::inside(const MarkupElement& element) const {
    // Works on a copy, so siblings of the element still start from the outer style. The event is
    // inherited too, until a nested element names its own.
    MarkupStyle inner = *this;
    if (const std::string* className = element.attribute("class")) {
        if (const CssStyle* styleClass = CssStyles::find(*className)) inner.apply(*styleClass);
    }
    // Applied after the class so that attributes win: class "red24" with size "30" gives red text
    // at 30. An unknown class is skipped, and the attributes still count.
    inner.apply(attributeStyle(element));
    if (const std::string* event = element.attribute("event")) inner.event_ = *event;
    return inner;
}

TextStyle MarkupStyle::textStyle() const {
    // Both fields are always set here, because `style_` starts as `defaultCssStyle` and `apply`
    // cannot clear them.
    TextStyle text{.fontSize = std::clamp(*style_.size, 1.0, kMaxFontSize), .color = *style_.color};
    if (style_.outlineColor) {
        const double thickness = std::clamp(style_.outlineSize.value_or(kDefaultOutlineSize), 0.0, kMaxOutlineSize);
        text.outline = {*style_.outlineColor, thickness};
    } else if (style_.shadowColor) {
        text.shadow = {*style_.shadowColor, style_.shadowOffset.value_or(kDefaultShadowOffset)};
    }
    return text;
}

void MarkupStyle::apply(const CssStyle& style) {
    replaceIfSet(style_.size, style.size);
    replaceIfSet(style_.color, style.color);
    replaceIfSet(style_.outlineColor, style.outlineColor);
    replaceIfSet(style_.outlineSize, style.outlineSize);
    replaceIfSet(style_.shadowColor, style.shadowColor);
    replaceIfSet(style_.shadowOffset, style.shadowOffset);
}

}  // namespace morvask
