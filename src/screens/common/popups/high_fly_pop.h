#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// Asks for the cell to relocate to. Shown through `MUIPop::HighFly`.
class HighFlyPop : public Layout {
public:
    /// Each is absent until its box has been edited, and then lies on the map.
    std::optional<int> posX;
    std::optional<int> posY;

private:
    void init() override;
    void addCoordinate(std::string name, std::string_view captionKey, double left, std::optional<int>& value);
};

}  // namespace morvask
