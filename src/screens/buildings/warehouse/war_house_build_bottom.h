#pragma once

#include <vector>

#include "ui/buttons/button.h"

namespace morvask {

/// A lamp for each build queue that a player can own, and the button that leads to more of them.
class WarHouseBuildBottom : public Layout {
private:
    void init() override;
    void addLamps();
    void refreshData();
    void onButton();

    std::vector<Handle<ImageView>> lamps_;
    Handle<XMLLabel> summary_;
    Handle<Button> button_;
};

}  // namespace morvask
