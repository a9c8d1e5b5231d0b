#pragma once

#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "protocol/buildings/buildings_info.h"

namespace morvask {

/// Whether the command centre's level has opened a plot.
bool getIsBuildedOpen(int location);

/// One plot of the outside area. It follows the city: covered, empty, or with its plant, level and upgrade bar.
class OutSideSlot : public Sprite {
public:
    /// Level and bar go to `signLayer`, which shares the parent's coordinates and lies above every plant.
    OutSideSlot(int location, Vec2 centre, Node& signLayer);

    int getLocation() const { return location_; }
    /// Empty while there is none. A plant whose construction was cancelled keeps its plot.
    const Handle<Sprite>& getPlant() const { return build_; }
    bool isWaiting() const { return getIsBuildedOpen(location_) && !build_; }
    /// What stands on the plot; None while nothing does.
    BuildingKind getKind() const { return build_ ? sid_ : BuildingKind::None; }

private:
    void init() override;
    void checkLockState();
    void createSigns();
    void createBuild();
    void updateLvl();
    void updateBar();

    int location_;
    BuildingKind sid_ = BuildingKind::None;
    Handle<Node> mask_;
    Handle<Sprite> build_;
    Handle<Node> signs_;
    Handle<Node> lvlFrame_;
    Handle<Label> textContent_;
    Handle<ProgressTimer> bar_;
};

}  // namespace morvask
