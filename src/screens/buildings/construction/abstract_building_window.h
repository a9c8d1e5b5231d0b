#pragma once

#include "screens/buildings/construction/building_site.h"
#include "screens/common/tabbed_window.h"

namespace morvask {

/// The window of one building, built or not: its title follows the level, and it opens with the sound of the kind.
class AbstractBuildingWindow : public TabbedWindow {
protected:
    AbstractBuildingWindow(std::string className, BuildingSite site);

    const BuildingSite& site() const { return site_; }
    /// Every building's first.
    Tab constructTab() const;
    /// After a level change and after a login.
    virtual void showLevel();

private:
    void onEnter() override;

    BuildingSite site_;
};

}  // namespace morvask
