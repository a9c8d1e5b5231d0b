#pragma once

#include "engine/widgets/scroll_view.h"
#include "ui/text/rich_text_widget.h"

namespace morvask {

/// Markup in a box of fixed size, which scrolls from the top when the text is taller. It takes touches.
class XMLTextArea : public RichTextWidget<ScrollView> {
public:
    explicit XMLTextArea(std::string text = {}, const std::optional<CssStyle>& style = {}, Size size = {},
                         H hAlign = H::Left, V vAlign = V::Top);

private:
    double widthLimit() const override { return getHeight() > 0 ? getWidth() : 0; }
    Size fitToText() override;
};

}  // namespace morvask
