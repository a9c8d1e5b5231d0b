#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace morvask {

/// How glyphs are painted. An outline and a shadow take no room.
struct TextStyle {
    struct Outline {
        Color color;
        double thickness = 0;

        bool operator==(const Outline&) const = default;
    };
    struct Shadow {
        Color color;
        Vec2 offset;

        bool operator==(const Shadow&) const = default;
    };

    double fontSize = 24;
    Color color;
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;

    bool operator==(const TextStyle&) const = default;
};

struct LineOfText {
    std::u32string characters;
    double width = 0;
};

/// Bytes that are not valid UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// How far one character moves the pen; control characters take no room.
double characterWidth(char32_t character, double fontSize);
double textWidth(std::u32string_view text, double fontSize);

/// Breaks at line feeds and, when `maxWidth` is above 0, wherever a line is full: after a space or beside a Chinese
/// character if possible. There is always one line at least, and every wrapped line holds a character.
std::vector<LineOfText> breakIntoLines(std::u32string_view text, double fontSize, double maxWidth);

/// Chinese and other characters that stand on a square and need no space between words.
constexpr bool isIdeographic(char32_t character) {
    return character >= U'\u2e80';
}

}  // namespace morvask
