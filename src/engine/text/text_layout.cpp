/*
 * Turns UTF-8 into characters, measures them with the standard typeface and breaks them into
 * lines. `breakIntoLines` splits at line feeds and hands each paragraph to `appendParagraph`,
 * which cuts off one line after another. Widths are in unscaled font size, so the breaks do not
 * depend on the window.
 */
#include "engine/text/text_layout.h"

#include <bit>

#include "engine/text/typeface.h"

namespace morvask {
namespace {

constexpr char32_t kReplacement = U'\ufffd';

// Takes one character off the front of `text`, which must not be empty. At least one byte goes
// each time, so decoding ends.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length: 0xE4 is 11100100, so 3 bytes, and the mask 0x7f
    // >> 3 leaves its payload, 4. A single one marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text` and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | static_cast<char32_t>(text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

/// The number of characters of `text`, which is not empty, that go on its first line.
size_t firstLineLength(std::u32string_view text, double fontSize, double maxWidth) {
    size_t lastBreak = 0;
    double width = characterWidth(text.front(), fontSize);
    for (size_t i = 1; i < text.size(); ++i) {
        if (mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += characterWidth(text[i], fontSize);
        // A space may hang over the edge, as wrapping trims it. With characters 10 wide and a
        // limit of 35, "ab cd" overflows at "c" and breaks after the space, at 3. Without a break
        // the line is cut before `i`, which is at least 1.
        if (width > maxWidth && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

void appendParagraph(std::vector<LineOfText>& lines, std::u32string_view text, double fontSize, double maxWidth) {
    // The body runs once even for an empty paragraph, so blank lines are kept.
    do {
        const size_t length = maxWidth > 0 && !text.empty() ? firstLineLength(text, fontSize, maxWidth) : text.size();
        std::u32string_view line = text.substr(0, length);
        // Trailing spaces are trimmed where the text goes on; a paragraph's last line keeps its
        // own.
        text.remove_prefix(length);
        while (!text.empty() && line.ends_with(U' ')) line.remove_suffix(1);
        lines.push_back({std::u32string{line}, textWidth(line, fontSize)});
    } while (!text.empty());
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

double characterWidth(char32_t character, double fontSize) {
    return character == U'\t' ? Typeface::standard().advance(U' ', fontSize)
           : character < U' ' ? 0
                              : Typeface::standard().advance(character, fontSize);
}

double textWidth(std::u32string_view text, double fontSize) {
    double width = 0;
    for (const char32_t character : text) width += characterWidth(character, fontSize);
    return width;
}

std::vector<LineOfText> breakIntoLines(std::u32string_view text, double fontSize, double maxWidth) {
    std::vector<LineOfText> lines;
    // `start` may equal the size, so "a\n" gives a second, empty line and empty text gives one.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        appendParagraph(lines, text.substr(start, end - start), fontSize, maxWidth);
        start = end + 1;
    }
    return lines;
}

}  // namespace morvask
