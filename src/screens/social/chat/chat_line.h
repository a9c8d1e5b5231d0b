#pragma once

#include <string>
#include <string_view>

namespace morvask::chat {

/// A line as the chat field holds it while it is typed.
struct TypedLine {
    /// What the field shows: the line as typed, cut and masked.
    std::string shown;
    /// What is sent: markup characters escaped, at most the chat's limit in display counts, sensitive words masked.
    std::string pending;
};

/// An escape is dropped whole when it would cross the limit, so a line never ends in a broken one.
TypedLine prepareLine(std::string_view typed);

/// A private line's recipient as typed: cut to a name's longest and masked.
std::string prepareTarget(std::string_view typed);

}  // namespace morvask::chat
