#pragma once

#include <string>

#include "engine/widgets/layout.h"
#include "protocol/aircraft/aircraft_slot_list.h"
#include "rules/world/march_rules.h"
#include "ui/text/xml_label.h"

namespace morvask {

/// A panel with a march's target, its time, and what its squad can carry.
class MarchFacts : public Layout {
public:
    explicit MarchFacts(MapCell target);

    /// From where the city is now, at the player's present speed.
    void updateMarchTime();
    void updateLoad(const protocol::AircraftSlotList& squad);

private:
    MapCell target_;
    Handle<XMLLabel> uiMarchTime_;
    Handle<XMLLabel> uiBattleLoad_;
};

}  // namespace morvask
