#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// Congratulates the player on a new level, with a shortcut to each feature that is open now.
class PlayerLvlUpPopWindow : public Layout {
public:
    /// Shows it when the level has risen since it was last shown, unless the guide runs.
    static void showIfDue();

private:
    void init() override;
};

}  // namespace morvask
