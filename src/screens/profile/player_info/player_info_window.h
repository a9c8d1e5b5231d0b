#pragma once

#include "screens/common/routes/profile_routes.h"
#include "screens/common/tabbed_window.h"

namespace morvask {

/// The commander's window: the profile, the skills and the friends. While some skill can be raised, the skills tab
/// carries a mark.
class PlayerInfoWindow : public TabbedWindow {
public:
    /// The guide waits for this name.
    static constexpr const char* kClassName = "PlayerInfoWindow";

    /// A tab other than the profile and the skills opens the friends.
    explicit PlayerInfoWindow(int tab = routes::PlayerInfo::kProfileTab) : TabbedWindow{kClassName, 1}, menuTag_{tab} {}

    void updateSkillUpgradeTag();

private:
    void init() override;

    int menuTag_;
};

}  // namespace morvask
