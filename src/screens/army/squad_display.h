#pragma once

#include "engine/widgets/layout.h"
#include "protocol/aircraft/aircraft_slot_list.h"
#include "rules/battle/camp.h"

namespace morvask {

/// A squad to look at: the front row runs down the right half, the back row down the left.
class SquadDisplay : public Layout {
public:
    SquadDisplay(Size size, Camp camp);

    void setSquad(const protocol::AircraftSlotList& squad);

private:
    Vec2 padCentre(int index) const;
    void addGroup(const protocol::AircraftSlot& group, Vec2 pad);

    Camp camp_;
    Handle<Node> groups_;
};

}  // namespace morvask
