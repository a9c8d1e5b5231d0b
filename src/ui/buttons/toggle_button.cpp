/*
 * Flips a two-image button on each completed click, builds a labelled switch on it, and ties such
 * buttons into a group with one current member. The touch listener sets a flag, touchEnded turns
 * the flag into a setIsSelected call, and that redraws through the virtual showState before it
 * raises CHANGE. The group listens for CHANGE, so clicks and direct setIsSelected calls reach it
 * by the same path.
 */
#include "ui/buttons/toggle_button.h"

#include <algorithm>

#include "engine/scene/rel.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"
#include "ui/ui_texts.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {

// The ImageView base is initialised before the members, so it reads unselectedImage before the
// move empties it.
ToggleButton::ToggleButton(std::string unselectedImage, std::string selectedImage)
    : ImageView{unselectedImage},
      unselectedImage_{std::move(unselectedImage)},
      selectedImage_{std::move(selectedImage)} {
    setTouchEnabled(true);
    addTouchEventListener({this, [this](TouchPhase phase) {
                               if (phase == TouchPhase::Began)
                                   AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON);
                               // Any phase but Ended clears the flag, so a touch that finishes
                               // otherwise flips nothing.
                               wasClicked_ = phase == TouchPhase::Ended;
                           }});
}

void ToggleButton::touchEnded(const Touch& touch) {
    // The touch listeners still see the state from before the click.
    ImageView::touchEnded(touch);
    if (std::exchange(wasClicked_, false)) setIsSelected(!isSelected_);
}

void ToggleButton::setIsSelected(bool selected) {
    // The new value is stored before listeners run. Setting the present value again redraws and
    // raises nothing, which lets the group release the same member twice.
    if (std::exchange(isSelected_, selected) == selected) return;
    showState();
    logChoice("ToggleButton", buttonName(*this), selected);
    dispatchEvent(CHANGE, *this);
}

void ToggleButton::showState() {
    loadTexture(isSelected_ ? selectedImage_ : unselectedImage_);
}

SwitchButton::SwitchButton(std::optional<std::string> unselectedText, std::optional<std::string> selectedText)
    : ToggleButton{"toggleButton_closed.png", "toggleButton_opened.png"},
      unselectedText_{unselectedText.value_or(Language::get(texts::ui::kOff))},
      selectedText_{selectedText.value_or(Language::get(texts::ui::kOn))} {
    uiText_ = add<XMLLabel>("", std::nullopt, Size{getWidth() / 2, getHeight()}, H::Center, V::Middle);
    // The base constructor does not call showState, so the text and its side are set here, once
    // uiText_ exists.
    SwitchButton::showState();
}

void SwitchButton::setUnselectedText(std::string text) {
    unselectedText_ = std::move(text);
    showState();
}

void SwitchButton::setSelectedText(std::string text) {
    selectedText_ = std::move(text);
    showState();
}

void SwitchButton::showState() {
    ToggleButton::showState();
    uiText_->setString(getIsSelected() ? selectedText_ : unselectedText_);
    REL::toParent(getIsSelected() ? H::Left : H::Right, V::Middle, uiText_);
}

RadioButtonGroup::RadioButtonGroup(const std::vector<Handle<ToggleButton>>& buttons) {
    for (const auto& button : buttons) addButton(button);
}

bool RadioButtonGroup::addButton(const Handle<ToggleButton>& button) {
    if (!button || std::ranges::count(buttons_, button) > 0) return false;
    buttons_.push_back(button);
    button->addEventListener(ToggleButton::CHANGE, this, &RadioButtonGroup::memberChanged);
    return true;
}

bool RadioButtonGroup::rmButton(const Handle<ToggleButton>& button) {
    if (!button) return false;
    button->removeEventListenersOf(this);
    return std::erase(buttons_, button) > 0;
}

void RadioButtonGroup::rmAllButtons() {
    // buttons_ is emptied first, so the erase in rmButton cannot disturb this loop.
    for (const auto& button : std::exchange(buttons_, {})) rmButton(button);
}

bool RadioButtonGroup::setCurButton(const Handle<ToggleButton>& button) {
    if (!button || button == curButton_) return false;
    releaseCurrent();
    // For an unselected member this already runs memberChanged and makes it current. The call
    // below is needed for a button that was selected before or is not in the group.
    button->setIsSelected(true);
    makeCurrent(*button);
    return true;
}

void RadioButtonGroup::memberChanged(ToggleButton& button) {
    // releaseCurrent switches the old member off while curButton_ still points to it, so the
    // CHANGE of that member stops here.
    if (&button == curButton_.get()) return;
    releaseCurrent();
    makeCurrent(button);
}

void RadioButtonGroup::releaseCurrent() {
    if (!curButton_) return;
    curButton_->setIsSelected(false);
    curButton_->setTouchEnabled(true);
}

void RadioButtonGroup::makeCurrent(ToggleButton& button) {
    curButton_ = &button;
    button.setTouchEnabled(false);
    dispatchEvent(CHANGE, button);
}

}  // namespace morvask
