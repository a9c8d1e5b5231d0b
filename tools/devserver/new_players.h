#pragma once

#include "devserver/guide/guide_seed.h"

namespace morvask::devserver {

/// How the humans who log in for the first time begin.
struct NewPlayers {
    /// With the built-up player's state (seeds.h) instead of the starting stock.
    bool areBuiltUp = false;
    /// The guide's position they start at.
    int guideIndex = kNewPlayerGuideIndex;
    /// The fewest cells, across or down, between the city of each and any other city; 0 founds it where it falls.
    int homeApart = 0;
};

}  // namespace morvask::devserver
