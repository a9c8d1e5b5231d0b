#pragma once

#include "ui/text/rich_text_widget.h"

namespace morvask {

/// The sides of a label that follow its text.
enum class AutoSize { None, Width, Height, Both };

/// The game's text widget: markup, wrapped and aligned in the label's box and anchored at its bottom left.
///
///     add<XMLLabel>(Language::get("ug80"), CssStyles::yellow24, Size{200, 36}, H::Center, V::Middle);
///
/// A text that is larger than the box sticks out. A side of 0 takes the text's extent at the first layout, but a
/// label without a width shows nothing unless it is single-line or its width follows the text.
class XMLLabel : public RichTextWidget<Layout> {
public:
    /// Every phase of a touch on a run or a picture that carries an `event`, with that event's text.
    static constexpr Event<LinkPhase, const std::string&, const Touch&> EVENT_TRIGGERED_LINK{"event_triggered_link"};

    explicit XMLLabel(std::string text = {}, const std::optional<CssStyle>& style = {}, Size size = {},
                      H hAlign = H::Left, V vAlign = V::Top);
    /// A label whose size always follows its text, and has it from the start.
    static std::shared_ptr<XMLLabel> fitted(std::string text, const std::optional<CssStyle>& style = {});

    /// With `Width` or `Both`, lines break only where the text says so.
    void setAutoSizeLabel(AutoSize mode);
    /// Lines then break only where the text says so.
    void setIsSingleLine(bool isSingleLine);

private:
    double widthLimit() const override;
    LinkHandler linkHandler() override;
    Size fitToText() override;

    AutoSize autoSize_ = AutoSize::None;
    bool isSingleLine_ = false;
};

/// Readies the glyphs of every text of a tree that is not on the scene: its markup texts are laid out now, as they
/// would be on entering it, and all its labels are rasterised at the window's scale.
void prepareTextsOffScene(Node& root);

}  // namespace morvask
