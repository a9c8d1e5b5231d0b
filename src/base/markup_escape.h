#pragma once

#include <string>
#include <string_view>

namespace morvask::XMLDecoder {

/// Makes a text that a player wrote safe to show inside markup: "<", ">", "|" and "%" become "&#60;" and so on.
/// Escaping twice changes nothing more.
std::string escape(std::string_view text);
std::string unescape(std::string_view text);

}  // namespace morvask::XMLDecoder
