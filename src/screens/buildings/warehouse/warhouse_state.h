#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// The city's look, then the items that start the battle boosts, the march boost and the shield.
class WarhouseState : public Layout {
public:
    using Layout::Layout;

private:
    void init() override;
};

}  // namespace morvask
