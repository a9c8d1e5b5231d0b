#pragma once

#include <optional>
#include <string>

#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace morvask {

/// A horizontal slider whose bar shows from the left up to the knob. The value is a real number, 0 to 100 by default.
class Slider : public Layout, public EventDispatcher {
public:
    /// A touch changed the value. The setters raise nothing and clamp nothing.
    static constexpr Event<Slider&> EVENT_CHANGE{"event_change"};

    /// It starts at the size of its bar.
    explicit Slider(const std::string& bar = "sliderFore.png", const CapInsets& insets = Stretch::H3,
                    std::string knob = "sliderKnob_normal.png", std::string pressedKnob = "sliderKnob_down.png");

    void setValue(double value);
    void setMinValue(double value);
    void setMaxValue(double value);
    double getValue() const { return value_; }
    double getMinValue() const { return minValue_; }
    double getMaxValue() const { return maxValue_; }

    /// A disabled slider has a gray knob; the rest never turns gray.
    void setEnabled(bool enabled) override;
    void setIsGray(bool) override {}

    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { letGo(); }
    void touchCancelled(const Touch&) override { letGo(); }

protected:
    void onResize() override;
    void leftScene() override { letGo(); }

private:
    void slideTo(double x);
    void placeKnob();
    void letGo();

    std::string knobImage_;
    std::string pressedKnobImage_;
    Handle<Layout> uiBarClipper_;
    Handle<ImageView> uiBar_;
    Handle<ImageView> uiSliderButton_;
    double minValue_ = 0;
    double maxValue_ = 100;
    double value_ = 0;
    /// While the knob is held: from its centre to the finger.
    std::optional<double> offsetX_;
};

}  // namespace morvask
