#pragma once

#include <string>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/alignment.h"
#include "engine/scene/node.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_decoder.h"

namespace morvask {

/// One line of laid-out rich text.
struct TextLine {
    /// A run of text in one style, an image or an animation.
    struct Element {
        NodePtr node;
        double width = 0;
    };

    double remainingWidth = 0;
    double maxHeight = 0;
    std::vector<Element> list;
};

using TextLines = std::vector<TextLine>;

enum class LinkPhase { Began, Moved, Ended, Cancelled };

/// Hears every phase of a touch on something that carries an `event`, with that event's text.
using LinkHandler = Callback<LinkPhase, const std::string&, const Touch&>;

/// Lays markup out in lines. What cannot be shown is left out and logged as "XMLTextCreateErr".
namespace XMLTextCreator {

/// There is always one line at least. Chinese breaks anywhere; a Latin word only when it is longer than a line.
TextLines createTextLines(const MarkupElement& tree, double widthLimit, const CssStyle& baseStyle,
                          const LinkHandler& linkHandler = {});

void add2TextLineBlock(Node& block, const TextLines& lines);

/// Sizes the block to its widest line and places the elements on the bottom edges of their lines. May be repeated.
void ArrangTextLines(Node& block, const TextLines& lines, double widthLimit, H hAlign, double lineSpacing);

}  // namespace XMLTextCreator
}  // namespace morvask
