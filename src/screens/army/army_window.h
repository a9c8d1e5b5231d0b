#pragma once

#include "screens/army/army_purpose.h"
#include "screens/common/routes/army_routes.h"
#include "screens/common/tabbed_window.h"
#include "screens/common/window_music.h"

namespace morvask {

class ArmyTeamSetView;

/// Sets up a squad and sends it, follows the marches and repairs aircraft. The defence squad has no button to send
/// it: it is saved when the window goes.
class ArmyWindow : public TabbedWindow {
public:
    /// A battle takes the place of a window of this name, and the guide waits for one to close.
    static constexpr const char* kClassName = "ArmyWindow";

    explicit ArmyWindow(const ArmyPurpose& info, int subViewIndex = routes::Army::kSquadTab)
        : TabbedWindow{kClassName}, info_{info}, subViewIndex_{subViewIndex} {}

private:
    void init() override;
    void onEnter() override;
    void onExit() override;

    NodePtr makeSquadTab(Size size);
    void initBadges();
    void updateArmyTaskTag();
    void updateArmyRepairTag();
    void saveDefence() const;

    ArmyPurpose info_;
    int subViewIndex_;
    /// Empty until its tab is first shown.
    Handle<ArmyTeamSetView> uiBuildView_;
    WindowMusic music_;
};

}  // namespace morvask
