#pragma once

#include <string>
#include <string_view>

namespace morvask::XMLDecoder {

/// The words that a text of the rich-text markup shows: its tags gone, a line break for each `<br/>`, nothing for a
/// picture.
std::string wordsOf(std::string_view text);

}  // namespace morvask::XMLDecoder
