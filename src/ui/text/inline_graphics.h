#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "ui/text/xml_decoder.h"

namespace morvask {

inline constexpr std::string_view kTextErrorCategory = "XMLTextCreateErr";

/// The node of an `img` or a `mov` element, scaled to its displayed size. Null, and logged, when it cannot be made.
NodePtr createInlineImage(const MarkupElement& element);
NodePtr createInlineAnimation(const MarkupElement& element);

}  // namespace morvask
