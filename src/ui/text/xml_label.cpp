/*
 * Gives the shared rich-text layout its label behaviour: how wide a line may be, where link
 * touches go and how the box follows the text. The setters store a mode and request work. The
 * layout reads `widthLimit` for its lines, and `fitToText` then settles the box.
 */
#include "ui/text/xml_label.h"

#include "engine/nodes/label.h"
#include "ui/text/xml_text_area.h"

namespace morvask {
namespace {

constexpr double kUnwrappedWidth = 2048;

}  // namespace

XMLLabel::XMLLabel(std::string text, const std::optional<CssStyle>& style, Size size, H hAlign, V vAlign)
    : RichTextWidget{std::move(text), style, size, hAlign, vAlign} {}

std::shared_ptr<XMLLabel> XMLLabel::fitted(std::string text, const std::optional<CssStyle>& style) {
    auto label = make<XMLLabel>(std::move(text), style);
    // The mode goes first: a new label is 0 wide, and with that as the limit nothing would show.
    label->setAutoSizeLabel(AutoSize::Both);
    label->updateView();
    return label;
}

void XMLLabel::setAutoSizeLabel(AutoSize mode) {
    // The mode is stored before the limit is compared: None to Width at width 200 moves it to 2048
    // and rebuilds, Width to Both keeps 2048.
    if (std::exchange(autoSize_, mode) != mode) requestAtLeast(Work::Arrange);
}

void XMLLabel::setIsSingleLine(bool isSingleLine) {
    if (std::exchange(isSingleLine_, isSingleLine) != isSingleLine) requestAtLeast(Work::Place);
}

double XMLLabel::widthLimit() const {
    return isSingleLine_ || autoSize_ == AutoSize::Width || autoSize_ == AutoSize::Both ? kUnwrappedWidth : getWidth();
}

LinkHandler XMLLabel::linkHandler() {
    return {this, [this](LinkPhase phase, const std::string& event, const Touch& touch) {
                dispatchEvent(EVENT_TRIGGERED_LINK, phase, event, touch);
            }};
}

void prepareTextsOffScene(Node& root) {
    const auto layOut = [](const auto& self, Node& node) -> void {
        if (auto* label = dynamic_cast<XMLLabel*>(&node)) label->updateView();
        if (auto* area = dynamic_cast<XMLTextArea*>(&node)) area->updateView();
        for (const NodePtr& child : node.getChildren()) self(self, *child);
    };
    layOut(layOut, root);
    // Last, because the layouts above create the labels to rasterise.
    prepareTexts(root);
}

Size XMLLabel::fitToText() {
    if (autoSize_ == AutoSize::Both || getContentSize() == Size{}) {
        setContentSize(getTextSize());
    } else if (autoSize_ == AutoSize::Width || getWidth() == 0) {
        // Reached with a height already set, which stays.
        setWidth(getTextWidth());
    } else if (autoSize_ == AutoSize::Height || getHeight() == 0) {
        setHeight(getTextHeight());
    }
    return getContentSize();
}

}  // namespace morvask
