#pragma once

#include <array>
#include <vector>

#include "base/geometry.h"
#include "rules/battle/camp.h"

namespace morvask {

class Json;

using Triangle = std::array<Vec2, 3>;

/// Where the parts of an aircraft's picture lie, from the centre of its body. Each camp has a picture of its own.
struct AircraftGeometry {
    int sid;
    Camp camp;
    /// Rotor hubs, nozzles or the roots of exhaust trails.
    std::vector<Vec2> engines;
    /// In firing order.
    std::vector<Vec2> guns;
    /// Where bullets may strike.
    std::vector<Triangle> hitAreas;

    static AircraftGeometry fromJson(const Json& json);
    /// Throws for a sid that is no aircraft.
    static const AircraftGeometry& of(Camp camp, int sid);
};

}  // namespace morvask
