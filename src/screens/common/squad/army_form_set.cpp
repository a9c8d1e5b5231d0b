/*
 * Turns taps on a board of positions into changes of a squad and keeps the shared pool's bookings
 * in step with them. Both setTeam and a tap end in place, the one method that changes a position:
 * it returns the old group to the pool, books the new one, stores it and announces the change. The
 * squad itself is held by the FormLoc nodes, and getTeam collects it from them. An empty position
 * is filled later, when the picker's callback calls place.
 */
#include "screens/common/squad/army_form_set.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "screens/common/squad/aircraft_select_window.h"
#include "screens/common/squad_board.h"
#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/window_manager.h"

namespace morvask {

using protocol::AircraftSlot;
using protocol::kSquadPositions;

ArmyFormSet::ArmyFormSet(std::shared_ptr<AircraftPool> aircraftInfos, bool showsRemoveMark)
    : Layout{SquadBoard::kSize}, aircraftInfos_{std::move(aircraftInfos)} {
    for (int index = 0; index < kSquadPositions; ++index) {
        formLocList_[index] = add<squad::FormLoc>(index + 1, showsRemoveMark);
        formLocList_[index]->setPosition(SquadBoard::kCentres[index]);
    }
    // The aircraft reach over their neighbours' pads: the plates and marks are drawn after all of them.
    for (int index = 0; index < kSquadPositions; ++index) {
        // Has the size, anchor and centre of the position, so that FormLoc can use the same
        // coordinates on either node.
        const auto marks = add<Node>();
        marks->setContentSize(SquadBoard::kSlotSize);
        marks->setAnchorPoint(anchor::kCentre);
        marks->setPosition(SquadBoard::kCentres[index]);
        formLocList_[index]->setMarksOn(marks);
    }
}

void ArmyFormSet::setTeam(const protocol::AircraftSlotList& team) {
    for (int index = 0; index < kSquadPositions; ++index) {
        // A count of 0 or less becomes a plain empty slot. Positions change one after another,
        // each with its own event, so a listener that calls getTeam midway sees new groups in the
        // first positions and old ones in the rest.
        place(index, team[index].count > 0 ? team[index] : AircraftSlot{});
    }
    // A squad chosen whole (the strongest) changes nothing when it stands already; the log still tells what it chose.
    if (logsControls()) {
        std::vector<std::string> slots;
        for (const AircraftSlot& slot : getTeam()) slots.push_back(fmt::format("{}x{}", slot.sid, slot.count));
        logInfo("<ArmyFormSet>: the squad is {}", fmt::join(slots, ","));
    }
}

protocol::AircraftSlotList ArmyFormSet::getTeam() const {
    protocol::AircraftSlotList team;
    for (int index = 0; index < kSquadPositions; ++index) team[index] = formLocList_[index]->getData();
    return team;
}

TouchClaim ArmyFormSet::touchBegan(const Touch& touch) {
    // A touch outside all the slots is passed on, as is a second finger while the first is down.
    if (isTouched_ || !slotUnder(touch)) return TouchClaim::Pass;
    isTouched_ = true;
    return TouchClaim::Swallow;
}

void ArmyFormSet::touchEnded(const Touch& touch) {
    isTouched_ = false;
    // The slot under the finger at its release counts, not the one where the touch began; a
    // release outside the slots does nothing.
    if (const auto index = slotUnder(touch); index && isShown()) triggerTouch(*index);
}

std::optional<int> ArmyFormSet::slotUnder(const Touch& touch) const {
    return SquadBoard::slotAt(convertToNodeSpace(touch.location));
}

void ArmyFormSet::triggerTouch(int index) {
    AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON);
    if (!formLocList_[index]->getData().empty()) return place(index, {});
    // The index is captured by value, because the picker answers after this method has returned.
    const AircraftSelectWindow::Chosen fill{this, [this, index](const AircraftSlot& group) { place(index, group); }};
    WindowManager::open<AircraftSelectWindow>(fill, aircraftInfos_);
}

void ArmyFormSet::place(int index, const AircraftSlot& group) {
    squad::FormLoc& slot = *formLocList_[index];
    // Nothing to book and no event, as when the picker confirms an empty group for an empty
    // position.
    if (slot.getData().empty() && group.empty()) return;
    // Must come before setData, which overwrites the group that is read here. Replacing 50 of a
    // kind by 80 of the same kind frees 50 and books 80, so 30 fewer are free.
    aircraftInfos_->release(slot.getData());
    aircraftInfos_->book(group);
    slot.setData(group);
    // Sent last, so that listeners find both the pool and the position up to date.
    dispatchEvent(EVENT_CHANGE);
}

}  // namespace morvask
