/*
 * Gives a widget its button behaviour, driven by the touch phases it receives. A press plays a
 * sound, changes the look and starts the hold timer; `relax` undoes look and timer when the
 * highlight is lost or the touch is interrupted. Pictures and tint both follow from
 * `looksPressed_` through `showLook`.
 */
#include "ui/buttons/base_button.h"

#include "engine/widgets/image_view.h"
#include "ui/audio_manager.h"

namespace morvask {

namespace {

constexpr double kHoldSeconds = 0.5;
constexpr double kRepeatSeconds = 0.2;
constexpr Color kPressedTint{100, 200, 255};

}  // namespace

BaseButton& BaseButton::extend(const Handle<Widget>& widget) {
    // A second call finds the behaviour in place and keeps its textures and sounds. The plain
    // `new` is needed because `std::make_unique` cannot reach the private constructor.
    if (!widget->getPressBehaviour()) {
        widget->setPressBehaviour(std::unique_ptr<BaseButton>{new BaseButton{*widget}});
        widget->setTouchEnabled(true);
        for (const char* name : {"uiText", "uiIcon"}) {
            if (auto* part = dynamic_cast<Widget*>(widget->findChild(name))) part->setTouchEnabled(false);
        }
    }
    // Throws `std::bad_cast` when the widget already has a press behaviour of another kind.
    return dynamic_cast<BaseButton&>(*widget->getPressBehaviour());
}

void BaseButton::setTextures(std::string normal, std::string pressed) {
    normalImage_ = std::move(normal);
    pressedImage_ = std::move(pressed);
    showLook();
}

void BaseButton::touched(TouchPhase phase) {
    if (phase == TouchPhase::Began) press();
    if (phase == TouchPhase::Ended) AudioManager::get().playEffect(touchEndedSound);
    // The highlight decides, not the phase, so a press can end before the touch does. Listeners
    // are told last, when look and timer already match the new state.
    if (!widget_.isHighlighted()) relax();
    widget_.notifyTouch(phase);
}

void BaseButton::press() {
    AudioManager::get().playEffect(touchBeganSound);
    looksPressed_ = true;
    showLook();
    // After half a second the callback turns the same timer into a repeat every 0.2 seconds. With
    // one timer for both stages, a single `stop` in `relax` ends either.
    longPress_.timeOut({this,
                        [this] {
                            longPress_.interval({this, &BaseButton::repeat}, kRepeatSeconds);
                        }},
                       kHoldSeconds);
}

void BaseButton::relax() {
    longPress_.stop();
    // Redraws only if the button looked pressed, so repeated calls cost nothing.
    if (std::exchange(looksPressed_, false)) showLook();
}

void BaseButton::repeat() {
    try {
        widget_.notifyTouch(TouchPhase::LongDownTrigger);
    } catch (const std::exception&) {
        // The release goes to the same listener, and its failure there is reported.
        relax();
    }
}

void BaseButton::showLook() {
    const bool showsPressedImage = looksPressed_ && !pressedImage_.empty();
    if (auto* image = dynamic_cast<ImageView*>(&widget_); image && !normalImage_.empty()) {
        // A pressed picture of another size must not move the button's box from under the finger.
        if (showsPressedImage) {
            image->showInPlace(pressedImage_);
        } else {
            image->loadTexture(normalImage_);
        }
    }
    tint(looksPressed_ && !showsPressedImage);
}

void BaseButton::tint(bool tinted) {
    // Colours are touched only when the tint changes; otherwise each `showLook` would overwrite
    // colours set elsewhere. Removing the tint sets the default colour, not an earlier one.
    if (std::exchange(isTinted_, tinted) == tinted) return;
    const Color color = tinted ? kPressedTint : Color{};
    widget_.setColor(color);
    for (const char* name : {"uiBack", "uiText", "uiIcon"}) {
        if (Node* part = widget_.findChild(name)) part->setColor(color);
    }
}

}  // namespace morvask
