#pragma once

#include <array>
#include <memory>

#include "base/event.h"
#include "screens/common/squad/aircraft_pool.h"
#include "screens/common/squad/form_loc.h"

namespace morvask {

/// The board of six positions. A tap empties a filled one and opens the aircraft picker for an empty one. What stands
/// on the board is booked in the pool.
class ArmyFormSet : public Layout, public EventDispatcher {
public:
    /// Once for each position that is filled, refilled or emptied.
    static constexpr Event<> EVENT_CHANGE{"change"};

    /// The army marks a filled position as one that a tap empties; the arena does not.
    explicit ArmyFormSet(std::shared_ptr<AircraftPool> aircraftInfos, bool showsRemoveMark = true);

    /// Places the squad as it is, even when the pool holds fewer aircraft.
    void setTeam(const protocol::AircraftSlotList& team);
    protocol::AircraftSlotList getTeam() const;

    TouchClaim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch&) override {}
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { isTouched_ = false; }

private:
    void onExit() override { isTouched_ = false; }
    std::optional<int> slotUnder(const Touch& touch) const;
    void triggerTouch(int index);
    void place(int index, const protocol::AircraftSlot& group);

    std::shared_ptr<AircraftPool> aircraftInfos_;
    std::array<Handle<squad::FormLoc>, protocol::kSquadPositions> formLocList_;
    /// One finger at a time, or two pickers would offer the same aircraft.
    bool isTouched_ = false;
};

}  // namespace morvask
