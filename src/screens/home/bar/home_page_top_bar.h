#pragma once

#include "base/scheduler.h"
#include "screens/home/bar/activity_icons.h"

namespace morvask {

/// The strip along the top of the base and the outside area: commander, power, diamonds, resources and the server's
/// clock, with the activity icons hanging below it. It stays current while it is off the scene.
class HomePageTopBar : public Layout {
public:
    HomePageTopBar() { setName("topBar"); }

private:
    void init() override;
    void registerTaps();
    void registerDispatchEvent();

    void updateAllState();
    void updateCommander();
    void updateGauges();
    void updateRes();
    void updateDiamond();
    void updateFighting();
    void updateUpgradeDominance();
    void updateTime();
    /// A text that is wider than `room` shrinks.
    void setText(std::string_view labelName, std::string text, double room);

    Handle<Node> upgradeHint_;
    std::optional<ActivityIcons> activityIcons_;
    Timer clock_;
};

}  // namespace morvask
