#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

/// What the warehouses protect, and each resource's stock and output. A resource unfolds into its boost and its packs.
class WarehousestorageResource : public Layout {
public:
    using Layout::Layout;

private:
    void init() override;
};

}  // namespace morvask
