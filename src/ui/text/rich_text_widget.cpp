/*
 * Shows marked-up text in a widget and puts off the layout work to the end of the step. Setters go
 * through `change`, which records how much work a new value needs; `request` keeps the largest
 * demand and `schedule` registers a single callback for it. `updateView` then rebuilds, arranges
 * or just places the text, as far as needed, and announces the new size. Work requested outside a
 * running scene waits for `onEnter`.
 */
#include "ui/text/rich_text_widget.h"

#include "engine/scene/director.h"
#include "engine/widgets/scroll_view.h"
#include "ui/text/markup_words.h"

namespace morvask {

template <class Base>
RichTextWidget<Base>::RichTextWidget(std::string text, const std::optional<CssStyle>& style, Size size, H hAlign,
                                     V vAlign)
    : Base{size}, text_{std::move(text)}, cssStyle_{style}, hAlign_{hAlign}, vAlign_{vAlign} {
    textBlock_ = this->template add<Node>();
}

template <class Base>
void RichTextWidget<Base>::setString(std::string text) {
    change(text_, text, Work::Rebuild);
}

template <class Base>
std::string RichTextWidget<Base>::shownText() const {
    // Uses the same width test as `rebuild`, so text that gets no lines for want of width is not
    // reported as shown.
    return widthLimit() > 0 ? XMLDecoder::wordsOf(text_) : std::string{};
}

template <class Base>
void RichTextWidget<Base>::setCssStyle(const std::optional<CssStyle>& style) {
    change(cssStyle_, style, Work::Rebuild);
}

template <class Base>
void RichTextWidget<Base>::setFontSize(double fontSize) {
    // A set `cssStyle_` replaces the plain style entirely, so the size is only stored. It takes
    // effect once `setCssStyle` clears the class, which rebuilds.
    change(plainStyle_.size, fontSize, cssStyle_ ? Work::None : Work::Rebuild);
}

template <class Base>
void RichTextWidget<Base>::setColor(Color color) {
    change(plainStyle_.color, Color{color.r, color.g, color.b}, cssStyle_ ? Work::None : Work::Rebuild);
}

template <class Base>
void RichTextWidget<Base>::setHAlign(H align) {
    // Lines of different widths shift against each other, so they need arranging; vertical
    // alignment merely moves the whole block.
    change(hAlign_, align, Work::Arrange);
}

template <class Base>
void RichTextWidget<Base>::setVAlign(V align) {
    change(vAlign_, align, Work::Place);
}

template <class Base>
void RichTextWidget<Base>::setAlign(H horizontal, V vertical) {
    setHAlign(horizontal);
    setVAlign(vertical);
}

template <class Base>
void RichTextWidget<Base>::setLineSpacing(double spacing) {
    change(lineSpacing_, spacing, Work::Arrange);
}

template <class Base>
void RichTextWidget<Base>::updateView() {
    // Cleared before the work starts, so that a request made along the way is kept for another
    // update.
    const Work work = std::exchange(pending_, Work::None);
    if (work == Work::Rebuild) rebuild();
    if (work == Work::None || lines_.empty()) return;
    if (work >= Work::Arrange) XMLTextCreator::ArrangTextLines(*textBlock_, lines_, builtWidth_, hAlign_, lineSpacing_);

    // `fitToText` can resize the widget; the flag stops `onResize` from taking that as a reason
    // for another update.
    isFitting_ = true;
    const Size box = fitToText();
    isFitting_ = false;
    textBlock_->setPosition(
        {alignedX(hAlign_, box.width - getTextWidth()), alignedY(vAlign_, box.height - getTextHeight())});
    dispatchEvent(EVENT_CHANGE_TEXT_SIZE);
}

template <class Base>
void RichTextWidget<Base>::request(Work work) {
    // Relies on `Work` values that grow with the effort: a `Rebuild` from `setString` is not
    // lowered by the `Arrange` of a later `setHAlign`.
    pending_ = std::max(pending_, work);
    schedule();
}

template <class Base>
void RichTextWidget<Base>::onEnter() {
    Base::onEnter();
    schedule();
}

template <class Base>
void RichTextWidget<Base>::onResize() {
    Base::onResize();
    if (!isFitting_) requestAtLeast(Work::Place);
}

template <class Base>
template <class T>
void RichTextWidget<Base>::change(T& setting, const std::type_identity_t<T>& value, Work work) {
    if (setting == value) return;
    setting = value;
    request(work);
}

template <class Base>
void RichTextWidget<Base>::schedule() {
    // The exchange must stay last: it marks the callback as scheduled only if the earlier tests
    // pass and one is really registered.
    if (pending_ == Work::None || !this->isRunning() || std::exchange(isScheduled_, true)) return;
    Director::get().atEndOfStep({this, [this] {
                                     // Reset even if the widget has left the scene by now; the
                                     // pending work then stays, and `onEnter` can schedule it
                                     // again.
                                     isScheduled_ = false;
                                     if (this->isRunning()) updateView();
                                 }});
}

template <class Base>
void RichTextWidget<Base>::rebuild() {
    textBlock_->removeAllChildren();
    lines_.clear();
    // Remembered because a later `Arrange` must use the width at which these lines were broken.
    builtWidth_ = widthLimit();
    if (builtWidth_ <= 0) return;
    lines_ = XMLTextCreator::createTextLines(XMLDecoder::decode(text_), builtWidth_, cssStyle_.value_or(plainStyle_),
                                             linkHandler());
    XMLTextCreator::add2TextLineBlock(*textBlock_, lines_);
}

// The member templates are defined in this source file, so each base class in use needs its
// instantiation here, or linking fails.
template class RichTextWidget<Layout>;
template class RichTextWidget<ScrollView>;

}  // namespace morvask
