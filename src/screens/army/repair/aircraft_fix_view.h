#pragma once

#include "engine/widgets/layout.h"

namespace morvask {

class FixButton;
class ListView;

/// The army window's repair tab: the damaged aircraft by kind, to be repaired with gold or diamonds.
class AircraftFixView : public Layout {
public:
    using Layout::Layout;

private:
    void init() override;
    void initHead();
    void initFoot();
    void refresh();

    Handle<FixButton> moneyFixAllButton_;
    Handle<FixButton> diamondFixAllButton_;
    Handle<ListView> list_;
};

}  // namespace morvask
