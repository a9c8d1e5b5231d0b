#pragma once

#include "engine/widgets/layout.h"
#include "protocol/aircraft/aircraft_slot_list.h"

namespace morvask::army {

/// The look of one position on a squad board: a numbered pad, and the aircraft that stand on it. The board takes its
/// touches.
class FormLoc : public Layout {
public:
    /// Positions count from 1.
    explicit FormLoc(int loc);

    void setData(const protocol::AircraftSlot& value);
    const protocol::AircraftSlot& getData() const { return data_; }

private:
    void toAddedStatus();

    protocol::AircraftSlot data_;
    Handle<Node> filledLook_;
};

}  // namespace morvask::army
