#pragma once

#include "screens/buildings/factory/production.h"
#include "screens/common/count_slider.h"
#include "ui/buttons/button.h"

namespace morvask {

/// The order form of one aircraft kind. Its count starts at the most that the player can pay for, and returns there
/// whenever the resources change.
class AircraftFactoryProduceOpen : public Layout {
public:
    /// The kind that the guide has the player produce.
    static constexpr int kGuidedSid = 1;

    AircraftFactoryProduceOpen(Production production, Callback<> onOrdered)
        : production_{production}, onOrdered_{std::move(onOrdered)} {}

private:
    void init() override;
    void addHeader();
    void addButtons();
    void offerMost();
    void showCount();
    void produce();

    Production production_;
    Callback<> onOrdered_;
    Handle<ResView> resView_;
    Handle<XMLLabel> totalTime_;
    Handle<CountSlider> slider_;
    Handle<Button> produceButton_;
};

}  // namespace morvask
