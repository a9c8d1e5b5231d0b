/*
 * Walks UTF-8 text character by character, stepping by the length each lead byte announces, and
 * adds bytewise helpers that split, trim, replace and check. Counting, measuring, cutting and
 * listing share the same walk, so they agree on where a character begins. Continuation bytes are
 * not validated; a length that runs past the end just finishes the loop, and `substr` clamps the
 * last piece.
 */
#include "base/string_utils.h"

#include <algorithm>
#include <bit>

namespace morvask {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
constexpr int kLongestCharacter = 6;
constexpr std::size_t kShortestEMail = 6;
constexpr int kMostDomainDots = 3;

/// The length in bytes that a character's first byte announces.
std::size_t characterLength(char lead) {
    // The leading one bits give the length: 0xE4 has three. ASCII has none and a continuation byte
    // has one, so both yield 1; the lower bound also keeps every walk moving forward.
    return static_cast<std::size_t>(
        std::clamp(std::countl_one(static_cast<unsigned char>(lead)), 1, kLongestCharacter));
}

int displayWidth(char lead) {
    return characterLength(lead) == 1 ? 1 : 2;
}

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::vector<std::string> StringUtils::split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto begin = text.find_first_not_of(separators); begin != text.npos;) {
        const auto end = text.find_first_of(separators, begin);
        pieces.emplace_back(text.substr(begin, end - begin));
        // After the last piece `end` is npos, so this search finds nothing and ends the loop.
        begin = text.find_first_not_of(separators, end);
    }
    return pieces;
}

int StringUtils::getWCharCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text[at])) ++count;
    return count;
}

int StringUtils::getCount(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text[at])) count += displayWidth(text[at]);
    return count;
}

StringUtils::Cut StringUtils::getCountChar(std::string_view text, int count) {
    for (std::size_t at = 0; at < text.size(); at += characterLength(text[at])) {
        count -= displayWidth(text[at]);
        // With a count of 3, "a中b" uses 1 and 2, goes below zero at "b" and is cut before it. A
        // character that fits only in part goes to the rest whole.
        if (count < 0) return {std::string{text.substr(0, at)}, std::string{text.substr(at)}};
    }
    return {std::string{text}, {}};
}

std::vector<std::string> StringUtils::str2WCharArray(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text[at])) {
        characters.emplace_back(text.substr(at, characterLength(text[at])));
    }
    return characters;
}

bool StringUtils::isEMailUrl(std::string_view text) {
    const auto at = text.find('@');
    if (text.size() < kShortestEMail || at == text.npos) return false;

    const auto local = text.substr(0, at);
    if (local.empty() || !std::ranges::all_of(local, [](char c) { return isLetterOrDigit(c) || c == '_'; })) {
        return false;
    }
    const auto domain = text.substr(at + 1);
    const auto dots = std::ranges::count(domain, '.');
    return dots >= 1 && dots <= kMostDomainDots && !domain.starts_with('.') && !domain.ends_with('.') &&
           domain.find("..") == domain.npos && domain.find('@') == domain.npos;
}

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    // Text that is all white space must leave here, as `first` would be no valid position for
    // `substr`.
    if (first == text.npos) return {};
    return std::string{text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1)};
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(kWhiteSpace) == text.npos;
}

std::string replaceAll(std::string text, std::string_view pattern, std::string_view replacement) {
    // Resuming behind the replacement lets "a" become "aa" without matching its own output
    // forever.
    for (auto at = text.find(pattern); at != text.npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

std::string getExtension(std::string_view path) {
    const auto dot = path.rfind('.');
    // A text whose only dot comes first, such as ".plist", has no extension.
    if (dot == path.npos || dot == 0) return {};
    const auto extension = path.substr(dot + 1);
    // A slash behind the last dot fails this check, so "a.b/c" gives the empty text.
    return std::ranges::all_of(extension, isLetterOrDigit) ? std::string{extension} : std::string{};
}

}  // namespace morvask
