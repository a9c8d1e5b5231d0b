#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// An aircraft kind's statistics with the player's bonuses, as they are when it is made. It takes no touches.
class AircraftPopInfo : public Layout {
public:
    /// In a pop-up that any tap closes.
    static void show(int sid);

    explicit AircraftPopInfo(int sid);
};

}  // namespace morvask
