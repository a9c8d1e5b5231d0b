#pragma once

#include "screens/buildings/factory/production.h"
#include "screens/common/count_slider.h"

namespace morvask {

/// The content of the pop-up that sells aircraft for diamonds alone: no resources, no queue and no further question.
class AircraftFactoryProduceOneClickProduct : public Layout {
public:
    explicit AircraftFactoryProduceOneClickProduct(Production production) : production_{production} {}

private:
    void init() override;
    std::int64_t price() const;
    void showPrice();
    void buy();

    Production production_;
    Handle<CountSlider> slider_;
    Handle<XMLLabel> price_;
    Handle<Button> button_;
};

}  // namespace morvask
