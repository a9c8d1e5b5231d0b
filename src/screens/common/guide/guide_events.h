#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "engine/scene/node.h"

namespace morvask::protocol {
struct AircraftSlotList;
}

/// The words in which screens talk to the beginners' guide.
namespace morvask::guide {

/// The controls that a step can point at.
enum Trigger {
    TGR_HOMEPAGE_SWITCH_BUTTON = 1,
    TGR_WORLD_MAP_VIEW,
    TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON,
    TGR_HOMEPAGE_CHATPER_BUTTON,
    TGR_HOMEPAGE_TASK_BUTTON,
    TGR_HOMEPAGE_ARMY_TASK_BUTTON,
    TGR_ARMY_TASK_ITEM_1_BACK_BUTTON,
    TGR_HOMEPAGE_COMMAND_CENTER,
    TGR_HOMEPAGE_AIRCRAFT_FACTORY_1,
    TGR_HOMEPAGE_OUTSIDE,
    TGR_HOMEPAGE_PLAYER_PHOTO,
    TGR_OUTSIDE_HOMEPAGE,
    TGR_CHAPTER_1_BATTLE_1,
    TGR_CHAPTER_1_BATTLE_2,
    TGR_CHAPTER_1_BATTLE_3,
    TGR_CHAPTER_1_BATTLE_4,
    TGR_CHAPTER_1_BATTLE_5,
    TGR_CHAPTER_1_BATTLE_6,
    TGR_ARMY_SET_MAX_FIGHT_BUTTON,
    TGR_ARMY_SET_FIGHT_BUTTON,
    TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON,
    TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON,
    TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON,
    TGR_MUI_ALTER_CONFIRM_BUTTON,
    TGR_MUI_ALTER_CANCEL_BUTTON,
    TGR_WINDOW_CLOSE_BUTTON,
    TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON,
    TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON,
    TGR_BUILDING_LV_UP_BUTTON,
    TGR_OUTSIDE_BUILD_LOC_1,
    TGR_OUTSIDE_BUILD_LOC_2,
    TGR_OUTSIDE_BUILD_LOC_3,
    TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON,
    TGR_OUTSIDE_RES_BUILD_2_EXPLAND_BUTTON,
    TGR_OUTSIDE_RES_BUILD_3_EXPLAND_BUTTON,
    TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON,
    TGR_TASK_WINDOW_FINISH_BUTTON,
};

/// A later member of a numbered row of triggers: `after(TGR_CHAPTER_1_BATTLE_1, 2)` is the third battle.
constexpr Trigger after(Trigger first, int places) {
    return static_cast<Trigger>(first + places);
}

/// A tap on a guided control. Most name their trigger; plant slots, plant rows and a pop-up's buttons name themselves.
struct Tap {
    std::optional<Trigger> trigger;
    Handle<Node> control;
    /// Only from a battle's tile.
    int battleSid = 0;
};

/// What the running step says to a report.
struct Answer {
    /// The guide acts in the control's place, which then skips its own action.
    bool takesOver = false;
    /// The tab on which the hangar's window is to open.
    std::optional<int> tab;

    explicit operator bool() const { return takesOver; }
};

/// Something that a screen reports, with the values that go with it.
template <class... Args>
struct Milestone {
    int id;
};

/// Comes before the control's own action.
inline constexpr Milestone<const Tap&> EVT_TGR_UI{38};
inline constexpr Milestone<> EVT_SWTICH_TO_WORLD_MAP{39};
inline constexpr Milestone<> EVT_SWTICH_TO_BASE{40};
inline constexpr Milestone<> EVT_SWITCH_TO_OUTSIDE{41};
inline constexpr Milestone<> EVT_OPEN_WORLD_MAP_CELL_INFO{42};
inline constexpr Milestone<> EVT_ATTACK_GUIDE_WORLD_MAP_RES_LOC{43};
inline constexpr Milestone<> EVT_OPEN_ARMY_TASK_WINDOW{44};
inline constexpr Milestone<> EVT_OPEN_ARMY_TASK_BACK_CONFIRM_TIP{45};
inline constexpr Milestone<> EVT_CONFIRM_ARMY_TASK_BACK_CONFIRM_TIP{46};
inline constexpr Milestone<> EVT_ENTER_CAMPAIGN_INFO_WINDOW{47};
/// With the squad on the board.
inline constexpr Milestone<const protocol::AircraftSlotList&> EVT_ENTER_ARMY_TEAM_SET_VIEW{48};
inline constexpr Milestone<> EVT_GET_CHAPTER_FIGHT_DATA_COMPLETE{49};
inline constexpr Milestone<> EVT_GET_CHAPTER_FIGHT_DATA_FAIL{50};
/// These two hand over what comes next, starting the battle and leaving it; the step calls it when it is ready.
inline constexpr Milestone<const Callback<>&> EVT_FIRST_FIHGT_START_PREV{51};
inline constexpr Milestone<const Callback<>&> EVT_CHAPTER_FIGHT_COMPLETE{52};
inline constexpr Milestone<> EVT_PLAYER_NAME_CHANGED{53};
/// With the list that holds the row.
inline constexpr Milestone<Node&> EVT_AIRCRAFT_PRODUCT_1_CREATED{54};
inline constexpr Milestone<> EVT_AIRCRAFT_PRODUCT_1_EXPLANDED{55};
/// With the aircraft's sid.
inline constexpr Milestone<int> EVT_AIRCRAFT_PRODUCT_STARTED{56};
/// Both with the window's class name.
inline constexpr Milestone<const std::string&> EVT_WINDOW_CLOSE_PREV{57};
inline constexpr Milestone<const std::string&> EVT_WINDOW_OPEN_AFTER{58};
inline constexpr Milestone<> EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_OPEN{59};
inline constexpr Milestone<> EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_CLOSE{60};
inline constexpr Milestone<> EVT_LV_UP_DOMINANCE_VIEW_CREATED{61};
/// When the guide takes over, the pop-up closes itself.
inline constexpr Milestone<> EVT_LV_UP_DOMINANCE_COMPLETE{62};
inline constexpr Milestone<> EVT_BUILDING_BUILD_VIEW_CREATED{63};
inline constexpr Milestone<> EVT_BUILDING_BUILD_FREE_ADD_SPEED_COMPLETED{64};
inline constexpr Milestone<> EVT_RES_BUILD_ITEM_EXPLAND{65};
inline constexpr Milestone<> EVT_TASK_MAIN_CREATED{66};
inline constexpr Milestone<> EVT_TASK_COMPLETED{67};
inline constexpr Milestone<> EVT_TASK_AWARD_SHOW_COMPLETED{68};

}  // namespace morvask::guide
