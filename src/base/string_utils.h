#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Measures and cuts UTF-8 texts of mixed scripts. A character is as long as its lead byte says; a stray continuation
/// byte and a sequence cut short each count as one character, so no input is an error.
namespace morvask::StringUtils {

/// The non-empty runs between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = "\t");

/// The number of characters.
int getWCharCount(std::string_view text);

/// The display count, in which the game states its length limits: 1 for an ASCII character, 2 for any other.
int getCount(std::string_view text);

struct Cut {
    std::string head;
    std::string rest;
};

/// Cuts behind the last character that fits into a display count of `count`.
Cut getCountChar(std::string_view text, int count);

std::vector<std::string> str2WCharArray(std::string_view text);

/// Whether the text passes as the e-mail address of an account.
bool isEMailUrl(std::string_view text);

}  // namespace morvask::StringUtils

namespace morvask {

/// The text without leading and trailing white space.
std::string trim(std::string_view text);

/// Whether the text is empty or all white space.
bool isBlank(std::string_view text);

/// Replaces every `pattern`, which must not be empty; what is put in is not scanned again.
std::string replaceAll(std::string text, std::string_view pattern, std::string_view replacement);

/// The letters and digits behind the last dot of a path ("plist"); empty when the path does not end that way.
std::string getExtension(std::string_view path);

}  // namespace morvask
