/*
 * Replaces markup characters with decimal references and turns such references back.
 */
#include "base/markup_escape.h"

#include <fmt/format.h>

#include <charconv>

namespace morvask {
namespace {

// "&" is not in this set, so a reference holds nothing that a second pass would escape.
constexpr std::string_view kEscaped = "<>|%";

}  // namespace

std::string XMLDecoder::escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (kEscaped.find(character) == std::string_view::npos) {
            escaped += character;
        } else {
            escaped += fmt::format("&#{};", static_cast<int>(character));
        }
    }
    return escaped;
}

std::string XMLDecoder::unescape(std::string_view text) {
    std::string plain;
    const char* const end = text.data() + text.size();
    while (!text.empty()) {
        unsigned char code = 0;
        if (text.starts_with("&#")) {
            const auto [next, error] = std::from_chars(text.data() + 2, end, code);
            // "&#60;" gives "<". A number above 255 overflows the byte, and that text, like a
            // reference without its semicolon, is kept as written.
            if (error == std::errc{} && next != end && *next == ';') {
                plain += static_cast<char>(code);
                text = {next + 1, end};
                continue;
            }
        }
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace morvask
