#pragma once

#include <optional>

#include "base/event.h"
#include "rules/formation/formation_rules.h"

namespace morvask {

/// One saved formation.
struct FormationInfo {
    int id;
    bool isDefault;
    std::optional<protocol::AircraftSlotList> aircrafts;  ///< Absent while it has never been saved.
};

/// The four saved formations, 0 to 3, one of which is the default.
class FormationBox final : public EventDispatcher {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    /// Raised plain, then for the formation's id.
    static constexpr Event<> EVT_SET_FORMATION_REFRESH{"evt_set_formation_refresh"};
    static constexpr Event<> EVT_CHANGE_DEFAULT__FORMATION_REFRESH{"evt_change_default_formation_refresh"};
    /// Asks the squad board to take a formation's squad, or to clear itself.
    static constexpr Event<const std::optional<protocol::AircraftSlotList>&> EVT_USE_FORMATION_REFRESH{
        "evt_use_formation_refresh"};

    void decode(const protocol::FormationBoxRecord& record);

    FormationInfo getFormation(int id) const;
    void setFormation(int id, const protocol::AircraftSlotList& squad);
    void useFormation(int id);

    int getDefaultFormationId() const { return record_.defaultFormationId; }
    void setDefultFormation(int id);

    /// True when the idle aircraft are *not* enough for some position. Each position is compared on its own.
    bool judgeAircraftNumIsEngough(int id) const;
    static FormationOpenState getFormationIsOpen(int id);

private:
    protocol::FormationBoxRecord record_;
};

class FormationManager : public Singleton<FormationManager> {
public:
    FormationBox formationBox;
};

}  // namespace morvask
