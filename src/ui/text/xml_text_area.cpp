/*
 * Lets markup taller than its box scroll, and aligns shorter markup within the box.
 */
#include "ui/text/xml_text_area.h"

namespace morvask {

XMLTextArea::XMLTextArea(std::string text, const std::optional<CssStyle>& style, Size size, H hAlign, V vAlign)
    : RichTextWidget{std::move(text), style, size, hAlign, vAlign} {
    setTouchEnabled(true);
}

Size XMLTextArea::fitToText() {
    setBounceEnabled(getTextHeight() > getHeight());
    // In a box 100 high, text 260 high gives 260, text 40 high gives 100.
    setInnerContainerSize({getWidth(), std::max(getHeight(), getTextHeight())});
    return getInnerContainerSize();
}

}  // namespace morvask
