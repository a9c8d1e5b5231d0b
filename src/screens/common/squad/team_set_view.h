#pragma once

#include <memory>

#include "engine/widgets/layout.h"
#include "screens/common/squad/aircraft_pool.h"
#include "screens/common/squad/squad_totals.h"

namespace morvask {

class ArmyFormSet;

/// Where the army's and the arena's squad editors differ.
struct SquadEditorOptions {
    /// Whether a filled position shows the mark that a tap empties it.
    bool showsRemoveMark = true;
    PowerForm powerForm = PowerForm::Short;
};

/// A squad editor: the board, booked in a pool of its own, under the squad's totals. What the pool holds, and when it
/// is read again, is the owner's to say.
class TeamSetView : public Layout {
public:
    protocol::AircraftSlotList getTeam() const;

protected:
    TeamSetView(Size size, SquadEditorOptions options) : Layout{size}, options_{options} {}

    /// Once, from the owner's init: the background, the totals along the top and the board below them.
    void initEditor();
    /// Redraws the totals; runs after every change on the board.
    virtual void updateCurFight();

    /// Shared with the board and its picker.
    std::shared_ptr<AircraftPool> aircraftInfos_ = std::make_shared<AircraftPool>();
    Handle<ArmyFormSet> uiFormSet_;
    Handle<SquadTotals> uiTotals_;

private:
    SquadEditorOptions options_;
};

}  // namespace morvask
