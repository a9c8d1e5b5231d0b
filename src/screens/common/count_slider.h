#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

class Button;
class Slider;
class XMLLabel;

/// Picks a whole number from 1 up: the count, a minus button, a slider and a plus button in one line. A button that is
/// held repeats. The parts are named "count", "minus", "slider" and "plus".
class CountSlider : public Layout {
public:
    static constexpr double kHeight = 60;

    /// `onChange` hears the player's changes only. It starts with nothing to pick.
    CountSlider(double width, Callback<int> onChange);

    /// Offers 1 to `most` and picks `count` within that. With a `most` of 0 the count is 0.
    void setRange(int most, int count);
    int getCount() const { return count_; }

private:
    void init() override;
    Handle<Button> addStepButton(const std::string& name, const std::string& image, int step);
    void pick(int count);
    void showCount();
    void placeKnob();

    Callback<int> onChange_;
    int most_ = 0;
    int count_ = 0;
    Handle<XMLLabel> label_;
    Handle<Button> minus_;
    Handle<Button> plus_;
    Handle<Slider> slider_;
};

}  // namespace morvask
