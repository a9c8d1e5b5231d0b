#pragma once

#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "game/buildings/buildings_info_mgr.h"

namespace morvask {

/// The share of an order that has passed at a location. It lies below 0 when the bonuses have grown since the start.
double upgradePercent(int location, const BuildQueueItem& item);

/// Adds an empty level-up bar in its frame, centred on `parent`'s origin.
Handle<ProgressTimer> addLevelUpBar(Node& parent);

/// The progress and the remaining time of a construction or upgrade, centred on the node.
class BuildingLvUpProgressBar : public Node {
public:
    /// Meant to be called once a second, which is how long the bar takes to get there. It shows only between 0 and 100.
    void setProgress(double percent, double remainingSec);

private:
    void init() override;

    Handle<ProgressTimer> uiProgressBar_;
    Handle<Label> uiRemainingTime_;
};

}  // namespace morvask
