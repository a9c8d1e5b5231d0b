/*
 * A single-line text field that takes its input from the Director's keyboard while it has the
 * focus. Typed text goes into `text_` at the caret, while text still being composed waits in
 * `composition_` and is merely shown there. Methods that change either, or the caret, call
 * `refresh`, which rebuilds the label, the slide and the caret from this state. `caretIndex_`
 * counts characters, not bytes, and must stay between 0 and the length of `text_`.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>

#include "engine/nodes/label.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"

namespace morvask {

namespace {

constexpr double kIndent = 10;
constexpr double kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.5;
constexpr Color kPlaceHolderColor = Color::rgb(0x7d949e);
constexpr Color kFontColor;
constexpr char32_t kMask = U'\u2022';
/// Keeps a huge paste into a field without a limit from stalling the game.
constexpr int kLongestText = 4096;

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The shift leaves the length marker in the low byte, and the cast drops the rest. U+4E2D
        // has 2 following bytes: 0xff80 >> 2 ends in 0xe0, and with the top bits, 4, the lead is
        // 0xe4, followed by 0xb8 and 0xad.
        const unsigned lead = following == 0 ? 0 : 0xff80u >> following;
        bytes += static_cast<char>(lead | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return bytes;
}

}  // namespace

EditBox::EditBox(Size size, NodePtr background) {
    setAnchorPoint(anchor::kCentre);
    if (background) background_ = addChild(std::move(background));
    textArea_ = add<Layout>();
    textArea_->setClippingEnabled(true);
    label_ = textArea_->add<Label>();
    label_->setAnchorPoint(anchor::kLeft);
    caret_ = textArea_->add<Layout>();
    caret_->setAnchorPoint(anchor::kLeft);
    // Sized after the children are made, since `onResize` and `refresh` use them.
    setContentSize(size);
    onClick(this, &EditBox::tapped);
}

// Takes the text as it is: the filter and the length limit belong to `insertText`, and no CHANGED
// is raised.
void EditBox::setText(std::string_view text) {
    text_ = decodeUtf8(text);
    composition_.clear();
    caretIndex_ = text_.size();
    refresh();
}

std::string EditBox::getText() const {
    return encodeUtf8(text_);
}

void EditBox::setPlaceHolder(std::string text) {
    placeHolder_ = std::move(text);
    refresh();
}

void EditBox::setPassword(bool masked) {
    masked_ = masked;
    refresh();
}

void EditBox::setFontSize(double size) {
    label_->setFontSize(size);
    refresh();
}

bool EditBox::isEditing() const {
    return Director::get().keyboard().focused() == this;
}

void EditBox::beginEditing() {
    if (!isRunning() || isEditing()) return;
    // The focus comes before `refresh`, which shows the caret only while `isEditing` holds.
    Director::get().keyboard().focus(this);
    caretIndex_ = text_.size();
    refresh();
    raise(BEGAN);
}

void EditBox::endEditing() {
    // This just gives up the focus; dropping the composition and raising ENDED happen in
    // `focusLost`.
    if (isEditing()) Director::get().keyboard().focus(nullptr);
}

void EditBox::focusLost() {
    composition_.clear();
    refresh();
    raise(ENDED);
}

void EditBox::leftScene() {
    Widget::leftScene();
    // Otherwise the keyboard would still point to a box that is no longer in the scene.
    endEditing();
}

void EditBox::tapped() {
    if (!isEditing()) return beginEditing();
    // Cleared before the shown characters are walked, so that their positions match those of
    // `text_`.
    composition_.clear();
    double remaining = label_->convertToNodeSpace(getTouch().location).x;
    caretIndex_ = 0;
    for (const char32_t character : shownCharacters()) {
        const double width = characterWidth(character, label_->getFontSize());
        // The caret goes to the nearer side of the tapped character. With widths of 10, a tap at
        // 24 leaves 4 after two characters and stops at 2; a tap at 27 leaves 7 and goes on to 3.
        if (remaining < width / 2) break;
        remaining -= width;
        ++caretIndex_;
    }
    refresh();
}

bool EditBox::accepts(char32_t character) const {
    if (mode_ == InputMode::Numeric) return character >= U'0' && character <= U'9';
    return character >= U' ' && character != U'\x7f';
}

void EditBox::insertText(std::string_view text) {
    composition_.clear();
    const std::size_t before = text_.size();
    for (const char32_t character : decodeUtf8(text)) {
        // The limit counts characters. A paste that is too long is cut off there, and refused
        // characters do not count.
        if (std::ssize(text_) >= maxLength_.value_or(kLongestText)) break;
        if (accepts(character)) text_.insert(caretIndex_++, 1, character);
    }
    refresh();
    // Raised once for the whole insertion, and not when every character was refused.
    if (text_.size() != before) raise(CHANGED);
}

void EditBox::compose(std::string_view text) {
    composition_ = decodeUtf8(text);
    refresh();
}

void EditBox::editKey(EditKey key) {
    // While the input method composes, these keys are its own.
    if (!composition_.empty()) return;
    switch (key) {
        case EditKey::Backspace:
            // Steps back first, so the character before the caret goes and the caret ends up in
            // its place. `erase` refreshes and raises CHANGED itself, hence the return.
            if (caretIndex_ > 0) erase(--caretIndex_);
            return;
        case EditKey::Delete:
            if (caretIndex_ < text_.size()) erase(caretIndex_);
            return;
        case EditKey::Return: endEditing(); return raise(RETURN);
        // Subtracts 1 or 0, so the unsigned index cannot wrap below zero.
        case EditKey::Left: caretIndex_ -= caretIndex_ > 0; break;
        case EditKey::Right: caretIndex_ += caretIndex_ < text_.size(); break;
        case EditKey::Home: caretIndex_ = 0; break;
        case EditKey::End: caretIndex_ = text_.size(); break;
    }
    refresh();
}

void EditBox::erase(std::size_t index) {
    text_.erase(index, 1);
    refresh();
    raise(CHANGED);
}

void EditBox::onResize() {
    // The background may be missing; `relParent` then places nothing.
    REL::relParent(background_);
    REL::relParent(textArea_, kIndent, kIndent);
    refresh();
}

std::u32string EditBox::shownCharacters() const {
    std::u32string shown = text_;
    shown.insert(caretIndex_, composition_);
    // Masked after the composition is inserted, so that it is hidden too.
    if (masked_) std::ranges::fill(shown, kMask);
    return shown;
}

void EditBox::refresh() {
    const std::u32string shown = shownCharacters();
    label_->setString(shown.empty() ? placeHolder_ : encodeUtf8(shown));
    label_->setTextColor(shown.empty() ? kPlaceHolderColor : kFontColor);

    // While editing, the text slides just enough to keep the caret in view.
    const double fontSize = label_->getFontSize();
    // The caret stands behind the composed text, which is shown from `caretIndex_` on.
    const double caretX = textWidth(shown.substr(0, caretIndex_ + composition_.size()), fontSize);
    // Never negative, as `std::clamp` below needs its lower bound not to exceed the upper.
    const double room = std::max(0.0, textArea_->getWidth() - kCaretWidth);
    // Starts from the last slide, but leaves no gap on the right when the text shrinks: with room
    // 100, a slide of -50 and text now 120 wide, it becomes -20.
    const double filled = std::max(label_->getPosition().x, room - textWidth(shown, fontSize));
    // Keeps the caret between 0 and `room`: text 150 wide with the caret at its end slides by -50
    // in a room of 100. The outer minimum holds short text at the left edge.
    const double slide = isEditing() ? std::min(0.0, std::clamp(filled, -caretX, room - caretX)) : 0;
    label_->setPosition({slide, getHeight() / 2});

    caret_->setBackGroundColor(kFontColor);
    caret_->setContentSize({kCaretWidth, fontSize});
    caret_->setPosition({slide + caretX, getHeight() / 2});
    caret_->setVisible(isEditing());
    // Each refresh restarts the blinking with the caret visible; without this, the intervals would
    // pile up.
    caret_->stopAllActions();
    if (isEditing()) caret_->interval({this, [this] { caret_->setVisible(!caret_->isVisible()); }}, kBlinkSeconds);
}

}  // namespace morvask
