/*
 * Keeps the saved formations in one record and tells views of each change by events. Login fills
 * the record through decode(); later changes come in through the setters once the server has
 * answered.
 */
#include "game/formation/formation_manager.h"

#include <algorithm>

#include "game/aircraft/aircraft_manager.h"
#include "game/player/user_info.h"

namespace morvask {

void FormationBox::decode(const protocol::FormationBoxRecord& record) {
    record_ = record;
    // Brings the list to exactly kFormationCount entries: missing ones become absent squads,
    // surplus ones are dropped. getFormation() relies on this when it indexes after checking only
    // against that constant.
    record_.formations.resize(protocol::kFormationCount);
    setDefultFormation(record.defaultFormationId);
    dispatchEvent(EVT_TYPE_RESET);
}

FormationInfo FormationBox::getFormation(int id) const {
    const bool exists = id >= 0 && id < protocol::kFormationCount;
    return {id, id == record_.defaultFormationId, exists ? record_.formations[id] : std::nullopt};
}

void FormationBox::setFormation(int id, const protocol::AircraftSlotList& squad) {
    // Unlike getFormation(), which gives an absent squad for an unknown id, at() throws, and then
    // no event is raised.
    record_.formations.at(id) = squad;
    dispatchEvent(EVT_SET_FORMATION_REFRESH);
    dispatchEvent(EVT_SET_FORMATION_REFRESH.of(id));
}

void FormationBox::useFormation(int id) {
    dispatchEvent(EVT_USE_FORMATION_REFRESH, getFormation(id).aircrafts);
}

void FormationBox::setDefultFormation(int id) {
    record_.defaultFormationId = id;
    dispatchEvent(EVT_CHANGE_DEFAULT__FORMATION_REFRESH);
}

bool FormationBox::judgeAircraftNumIsEngough(int id) const {
    // A formation that has never been saved gives false.
    const auto squad = getFormation(id).aircrafts;
    return squad && std::ranges::any_of(*squad, [](const protocol::AircraftSlot& slot) {
               return slot.count > AircraftManager::get().aircraftBox.getNum(slot.sid);
           });
}

FormationOpenState FormationBox::getFormationIsOpen(int id) {
    return formationOpenState(id, UserInfo::get().vipLevel);
}

}  // namespace morvask
