#pragma once

#include "engine/widgets/layout.h"
#include "protocol/aircraft/aircraft_slot_list.h"

namespace morvask::squad {

/// The look of one position on a squad board: a numbered pad, and the aircraft that stand on it. The board takes its
/// touches.
class FormLoc : public Layout {
public:
    /// Positions count from 1. A filled position may show a mark that says a tap takes its aircraft off.
    FormLoc(int loc, bool showsRemoveMark);

    /// Where the position's number, plate and remove mark go: a node of the position's size and place drawn above
    /// every position, so that no aircraft, its own or a neighbour's, lies over them. Without one they stay on the
    /// position. Given before the position is first filled.
    void setMarksOn(const Handle<Node>& host);
    void setData(const protocol::AircraftSlot& value);
    const protocol::AircraftSlot& getData() const { return data_; }

private:
    void toAddedStatus();

    int loc_;
    bool showsRemoveMark_;
    protocol::AircraftSlot data_;
    Handle<Node> number_;
    Handle<Node> filledLook_;
    Handle<Node> marks_;
};

}  // namespace morvask::squad
