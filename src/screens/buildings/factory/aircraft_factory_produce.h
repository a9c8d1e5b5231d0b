#pragma once

#include "engine/widgets/layout.h"
#include "screens/buildings/construction/building_site.h"

namespace morvask {

/// The aircraft that a building makes. Each that is unlocked unfolds into its order form.
class AircraftFactoryProduce : public Layout {
public:
    /// `onOrdered` runs after each order that the server has taken.
    AircraftFactoryProduce(Size size, BuildingSite site, const Callback<>& onOrdered);
};

}  // namespace morvask
