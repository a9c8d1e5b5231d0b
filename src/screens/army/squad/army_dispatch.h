#pragma once

#include "base/callback.h"
#include "protocol/aircraft/aircraft_slot_list.h"
#include "screens/army/army_purpose.h"

namespace morvask {

struct Sortie {
    ArmyPurpose purpose;
    protocol::AircraftSlotList squad;
    /// For a march: whether it comes home after its fight, and what runs once it has left.
    bool isAttackOnly = false;
    Callback<> onMarched;
};

/// Sends the squad, or tells the player why it cannot go. Missing energy is offered for sale; the squad does not
/// leave by itself after the purchase.
void dispatchSquad(const Sortie& sortie);

}  // namespace morvask
