#pragma once

#include "engine/widgets/list_view.h"
#include "screens/buildings/construction/building_site.h"

namespace morvask {

/// The running orders of a hangar or of the modify factory.
class AircraftFactoryIsProduce : public Layout {
public:
    AircraftFactoryIsProduce(Size size, BuildingSite site) : Layout{size}, site_{site} {}

private:
    void init() override;
    void fill();

    BuildingSite site_;
    Handle<ListView> list_;
};

}  // namespace morvask
