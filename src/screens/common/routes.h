#pragma once

#include "protocol/buildings/buildings_info.h"
#include "screens/common/route_table.h"

/// The windows that other features open. A route holds what its window needs to know, as ids and plain values.
namespace morvask::routes {

/// The scene after a login.
struct HomePage {};

/// The diamond store, by way of VipManager.
struct Store {};
/// The store's views themselves. Only VipManager's entries lead here, once the goods are known.
struct StoreWindow {
    bool replacesTop = false;
};
struct ResetDoubleRecharge {};

/// The VIP levels and their privileges.
struct Vip {};

/// The battles of one chapter, counted from 1.
struct CampaignInfo {
    int chapter = 1;
};

/// The building at a location; while that is empty, the construction of a `sid` there. Tabs count from 1.
struct Building {
    /// The first tab of a building's window is its construction, the second its work: research, production...
    static constexpr int kWorkTab = 2;

    int location = 0;
    BuildingKind sid = BuildingKind::None;
    int tab = 1;
    /// It takes the place of the top window.
    bool replacesTop = false;
};

/// The army window with the defence squad.
struct Army {
    static constexpr int kSquadTab = 1;
    static constexpr int kMarchesTab = 2;
    /// The aircraft that wait for repair.
    static constexpr int kRepairTab = 3;

    int tab = kSquadTab;
};

/// The army window, to choose the squad for a campaign battle.
struct ArmyForBattle {
    int battleSid = 0;
};

/// The same for a challenge of a transport line, and for a stage of the supply line.
struct ArmyForTransportLine {
    int id = 0;
};
struct ArmyForSupplyLine {
    int sid = 0;
};

/// The commander's profile and skills.
struct PlayerInfo {
    static constexpr int kProfileTab = 1;
    static constexpr int kSkillsTab = 2;

    int tab = kProfileTab;
};

/// The aircraft laboratory.
struct Lab {
    bool replacesTop = false;
};

struct AccessorySystem {
    bool replacesTop = false;
};

/// Tabs count from 1.
struct Arena {
    int tab = 1;
    bool replacesTop = false;
};

}  // namespace morvask::routes
