/*
 * Keeps one count and makes the label, the two step buttons and the slider show it. The player's
 * changes, by button or slider, pass through `pick`, which drops invalid or repeated values and
 * tells `onChange`. `setRange` writes the count directly and so reports nothing itself.
 */
#include "screens/common/count_slider.h"

#include "engine/scene/rel.h"
#include "ui/buttons/button.h"
#include "ui/input/slider.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

constexpr Size kSliderCountSize{84, 44};
constexpr double kMinusLeft = 96;
/// From the left and the right edge to the slider's ends, with room for the knob.
constexpr double kTrackLeft = 184;
constexpr double kTrackRight = 88;
constexpr double kTrackRim = 2;

void setAvailable(Button& button, bool isAvailable) {
    button.setEnabled(isAvailable);
    button.setIsGray(!isAvailable);
}

}  // namespace

CountSlider::CountSlider(double width, Callback<int> onChange)
    : Layout{{width, kHeight}}, onChange_{std::move(onChange)} {}

void CountSlider::init() {
    const auto plate = add<ImageView>("timeBack.png", Stretch::Nine);
    plate->setContentSize(kSliderCountSize);
    REL::toParent(H::Left, V::Middle, plate);
    label_ = add<XMLLabel>("", CssStyles::yellow26, kSliderCountSize, H::Center, V::Middle);
    label_->setName("count");
    REL::toParent(H::Left, V::Middle, label_);

    minus_ = addStepButton("minus", "buttonRed_normal.png", -1);
    REL::toParent(H::Left, V::Middle, minus_, kMinusLeft);
    plus_ = addStepButton("plus", "buttonInc_normal.png", 1);
    REL::toParent(H::Right, V::Middle, plus_);

    const auto track = add<ImageView>("sliderBack.png", Stretch::H3);
    REL::toParent(H::Left, V::Middle, track);
    REL::relParent(track, kTrackLeft, kTrackRight, SIZE_NIL, SIZE_NIL);
    slider_ = add<Slider>();
    slider_->setName("slider");
    REL::relOther(slider_, track, kTrackRim, kTrackRim, kTrackRim, kTrackRim);
    // The slider's value is cut to a whole number, so 3.9 picks 3. The knob is not moved here and
    // may stay between two numbers while it is dragged.
    listen(*slider_, Slider::EVENT_CHANGE, [this] { pick(static_cast<int>(slider_->getValue())); });
    // Comes last because it uses the label, both buttons and the slider made above.
    setRange(0, 0);
}

Handle<Button> CountSlider::addStepButton(const std::string& name, const std::string& image, int step) {
    const auto button = add<Button>("", image);
    button->setName(name);
    button->setTouchEnabled(true);
    const auto touched = [this, step](TouchPhase phase) {
        if (phase != TouchPhase::Ended && phase != TouchPhase::LongDownTrigger) return;
        pick(count_ + step);
        // Placed from `count_` after `pick`, so it also fits a refused step or a range that
        // `onChange` has just set. A change event from this move would find the count unchanged
        // and end in `pick`.
        placeKnob();
    };
    button->addTouchEventListener({this, touched});
    return button;
}

void CountSlider::setRange(int most, int count) {
    most_ = most;
    // The lower bound drops to 0 when there is nothing to pick. With a `most` of 5, a count of 0
    // becomes 1 and 9 becomes 5; with a `most` of 0 any count becomes 0.
    count_ = std::clamp(count, std::min(1, most_), most_);
    slider_->setEnabled(most_ > 1);
    // Without a choice the knob rests at the right end.
    slider_->setMinValue(std::min(1, most_ - 1));
    // A `most` of 1 gives the slider the range 0 to 1 with the count at 1; a `most` of 0 gives -1
    // to 0 with the count at 0. Both ranges keep a width of one.
    slider_->setMaxValue(most_);
    placeKnob();
    showCount();
}

void CountSlider::pick(int count) {
    // A drag can yield the same whole number many times; `onChange` hears it once.
    if (count < 1 || count > most_ || count == count_) return;
    count_ = count;
    showCount();
    logCountPicked("CountSlider", count_);
    // Called last, so a callback that reads `getCount` or calls `setRange` finds the new count
    // already in place.
    onChange_(count_);
}

void CountSlider::showCount() {
    label_->setString(count_);
    // At a count of 1 minus turns grey, at `most_` plus does; with nothing to pick both are grey.
    setAvailable(*minus_, count_ > 1);
    setAvailable(*plus_, count_ < most_);
}

void CountSlider::placeKnob() {
    slider_->setValue(count_);
}

}  // namespace morvask
