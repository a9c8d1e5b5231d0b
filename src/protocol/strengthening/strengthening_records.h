#pragma once

#include <vector>

#include "protocol/wire.h"

namespace morvask::protocol {

/// The strengthening levels of one aircraft tier.
struct AircraftStrengRecord {
    int fighterLevel = 1;  ///< The tier.
    int atkLevel = 0;
    int hpLevel = 0;

    void fields(Wire& wire) {
        wire.u8(fighterLevel);
        wire.u8(atkLevel);
        wire.u8(hpLevel);
    }
};

/// In the city record, after the marches. A tier that is not listed has levels 0.
struct AircraftStrengBoxRecord {
    std::vector<AircraftStrengRecord> tiers;

    void fields(Wire& wire) { wire.list(Count::u8, tiers); }
};

}  // namespace morvask::protocol
