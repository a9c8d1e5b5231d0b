#pragma once

#include <compare>
#include <optional>
#include <string>

#include "base/callback.h"
#include "engine/scene/node.h"

/// The words in which screens talk to the beginners' guide. Each feature names its own controls and milestones in
/// its own header beside this one (`screens/common/guide/<feature>_guide.h`); the ones here belong to every window.
/// An id is a number of its own: a new one takes a number that no header here uses yet.
namespace morvask::guide {

/// A control that a step can point at.
struct Trigger {
    int id;

    auto operator<=>(const Trigger&) const = default;
};

/// A later member of a numbered row of triggers: `after(TGR_CHAPTER_1_BATTLE_1, 2)` is the third battle.
constexpr Trigger after(Trigger first, int places) {
    return {first.id + places};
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

/// The controls of the windows and pop-ups themselves.
inline constexpr Trigger TGR_MUI_ALTER_CONFIRM_BUTTON{24};
inline constexpr Trigger TGR_MUI_ALTER_CANCEL_BUTTON{25};
inline constexpr Trigger TGR_WINDOW_CLOSE_BUTTON{26};

/// Comes before the control's own action.
inline constexpr Milestone<const Tap&> EVT_TGR_UI{38};
/// Both with the window's class name.
inline constexpr Milestone<const std::string&> EVT_WINDOW_CLOSE_PREV{57};
inline constexpr Milestone<const std::string&> EVT_WINDOW_OPEN_AFTER{58};
/// Whether the claim brought its reward's pop-up.
inline constexpr Milestone<bool> EVT_TASK_COMPLETED{67};
/// A pop-up that the step did not point into came up over the veil, a refusal most often, and has gone with whatever
/// window it led to: the step points at its control again. A step that does not wait for it finds the veil as it
/// was.
inline constexpr Milestone<> EVT_GUIDE_DETOUR_ENDED{69};
inline constexpr Milestone<> EVT_TASK_AWARD_SHOW_COMPLETED{68};

}  // namespace morvask::guide
