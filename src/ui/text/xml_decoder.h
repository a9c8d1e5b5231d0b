#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/markup_escape.h"

namespace morvask {

struct MarkupElement;
/// A text, still escaped and never empty, or an element.
using MarkupChild = std::variant<std::string, MarkupElement>;

/// A tag of the rich-text markup and what it encloses. The root has no name.
struct MarkupElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<MarkupChild> children;

    /// Null when the attribute is absent.
    const std::string* attribute(std::string_view key) const;
};

/// The markup of visible texts: `<span class='red24'>5</span>`, `<br/>`, `<img src='diamond.png'/>`, `<mov src='x'/>`.
namespace XMLDecoder {

/// Never fails: an element that is not closed runs to the end, and a closing tag that does not name the innermost
/// open element is ignored. So are tags of absurd length or depth.
MarkupElement decode(std::string_view text);

}  // namespace XMLDecoder
}  // namespace morvask
