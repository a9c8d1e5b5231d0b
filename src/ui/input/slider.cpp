/*
 * Maps a value to a knob position and a touch back to a value. The setters end in placeKnob, which
 * moves the knob and cuts the bar; touches go through slideTo, which calls setValue and then
 * raises the event. offsetX_ is set while the knob is held, and letGo ends that state.
 */
#include "ui/input/slider.h"

#include <algorithm>

#include "engine/scene/rel.h"

namespace morvask {

Slider::Slider(const std::string& bar, const CapInsets& insets, std::string knob, std::string pressedKnob)
    : knobImage_{std::move(knob)}, pressedKnobImage_{std::move(pressedKnob)} {
    uiBarClipper_ = add<Layout>();
    uiBarClipper_->setClippingEnabled(true);
    uiBar_ = uiBarClipper_->add<ImageView>(bar, insets);
    uiSliderButton_ = add<ImageView>(knobImage_);
    uiSliderButton_->setName("sliderKnob");
    setContentSize(uiBar_->getContentSize());
}

void Slider::setValue(double value) {
    value_ = value;
    placeKnob();
}

void Slider::setMinValue(double value) {
    minValue_ = value;
    placeKnob();
}

void Slider::setMaxValue(double value) {
    maxValue_ = value;
    placeKnob();
}

void Slider::setEnabled(bool enabled) {
    Layout::setEnabled(enabled);
    uiSliderButton_->setIsGray(!enabled);
    // Disabling during a drag drops the knob, so later moves have no effect.
    if (!enabled) letGo();
}

void Slider::onResize() {
    // The bar takes the slider's size, not the clipper's, so it is cut at the knob rather than
    // squeezed.
    REL::relOther(uiBar_, this);
    placeKnob();
}

void Slider::placeKnob() {
    const double range = maxValue_ - minValue_;
    // Value 25 of 0 to 100 on a width of 200 gives 50. An empty range would divide by zero, so the
    // knob stays at the left.
    const double x = range == 0 ? 0 : getWidth() * (value_ - minValue_) / range;
    uiSliderButton_->setPosition({x, getHeight() / 2});
    // A value below the minimum gives a negative x, which cannot serve as a width.
    uiBarClipper_->setContentSize({std::max(x, 0.0), getHeight()});
}

TouchClaim Slider::touchBegan(const Touch& touch) {
    const double x = convertToNodeSpace(touch.location).x;
    if (uiSliderButton_->containsWorldPoint(touch.location)) {
        offsetX_ = x - uiSliderButton_->getPosition().x;
        uiSliderButton_->loadTexture(pressedKnobImage_);
    } else if (containsWorldPoint(touch.location)) {
        // A touch on the bar jumps there but leaves offsetX_ empty, so moving on does not drag.
        slideTo(x);
    } else {
        return TouchClaim::Pass;
    }
    return TouchClaim::Swallow;
}

void Slider::touchMoved(const Touch& touch) {
    // Subtracting the grip keeps the knob from jumping: held 3 right of its centre, a finger at
    // 103 puts it at 100.
    if (offsetX_) slideTo(convertToNodeSpace(touch.location).x - *offsetX_);
}

void Slider::letGo() {
    offsetX_.reset();
    uiSliderButton_->loadTexture(knobImage_);
}

void Slider::slideTo(double x) {
    // The clamp keeps a finger beyond the ends within the range; x 50 of width 200 gives 25 for 0
    // to 100.
    const double value = std::lerp(minValue_, maxValue_, std::clamp(x / getWidth(), 0.0, 1.0));
    if (value == value_) return;
    setValue(value);
    dispatchEvent(EVENT_CHANGE, *this);
}

}  // namespace morvask
