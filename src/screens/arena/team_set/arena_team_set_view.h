#pragma once

#include "protocol/aircraft/aircraft_slot_list.h"
#include "screens/common/squad/team_set_view.h"

namespace morvask {

/// The arena window's squad tab: the squad that the server keeps for the ladder, filled on the shared board and saved.
/// The first save opens the ladder's other tabs to the player.
class ArenaTeamSetView : public TeamSetView {
public:
    explicit ArenaTeamSetView(Size size);

    /// Whether a position holds aircraft.
    static bool hasLocSeted(const protocol::AircraftSlotList& squad);
    /// With the player's bonuses as they are now, unrounded.
    static double getTeamFight(const protocol::AircraftSlotList& squad);

private:
    void init() override;
    void onEnter() override;
    void onExit() override;

    /// The pool holds the idle aircraft alone; what stands on the board stays booked.
    void aircraftInfosUpdateHandler();
    void getTeamFromServer();
    void onSaveTouched();
    void saveTeam(const protocol::AircraftSlotList& squad);
};

}  // namespace morvask
