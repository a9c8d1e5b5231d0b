#pragma once

#include "engine/widgets/list_view.h"

namespace morvask {

/// Every research, in the order in which the research centre unlocks them.
class ScienceResearch : public Layout {
public:
    using Layout::Layout;

private:
    void init() override;
    void updateScienceList();

    Handle<ListView> list_;
};

}  // namespace morvask
