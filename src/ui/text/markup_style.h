#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"

namespace morvask {

/// Reads "0xrrggbb" or "0xrrggbbaa"; the prefix may be missing. The colour is always opaque, and a pair of digits
/// that is not hexadecimal counts as 0.
Color str2c4b(std::string_view text);
/// Reads "x,y"; a missing number counts as 0.
Vec2 str2Size(std::string_view text);
/// Nothing unless the whole text, blanks aside, is a finite decimal number.
std::optional<double> parseMarkupNumber(std::string_view text);

/// The style in force at one place of a markup tree.
class MarkupStyle {
public:
    /// A widget's base style, over the default class.
    explicit MarkupStyle(const CssStyle& base);

    /// The style inside an element: its attributes over its class over this style.
    MarkupStyle inside(const MarkupElement& element) const;
    TextStyle textStyle() const;
    /// The text that a touch here hands to link listeners.
    const std::optional<std::string>& event() const { return event_; }

private:
    void apply(const CssStyle& style);

    CssStyle style_ = defaultCssStyle;
    std::optional<std::string> event_;
};

}  // namespace morvask
