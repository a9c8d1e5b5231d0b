#pragma once

#include "engine/nodes/progress_timer.h"
#include "engine/widgets/layout.h"

namespace morvask {

/// The clouds that close over the screen while a battle is fetched and loaded. It lies just above the windows,
/// swallows every touch, and its bar follows the resource loader.
class FightLoading : public Layout {
public:
    /// How long the clouds take to close, and to open.
    static constexpr double kMoveSeconds = 0.4;

    /// The share of the bar that the items counted so far fill.
    void setMaxPercent(double percent) { maxPercent_ = percent; }

    /// Closes the clouds.
    void start(Callback<> onClosed);
    /// Opens them and then removes the cover, and runs `onOpened`. Clouds that were still closing turn back, and
    /// `onClosed` never runs.
    void stop(Callback<> onOpened = {});

private:
    struct Cloud {
        Handle<Node> sprite;
        Vec2 open;
        Vec2 closed;
    };

    void init() override;
    void addClouds();
    void addProgressBar();
    void moveClouds(Vec2 Cloud::*place, Callback<> onArrival);

    std::vector<Cloud> clouds_;
    Handle<ProgressTimer> uiProgress_;
    int needLoadCount_ = 0;
    double maxPercent_ = 40;
};

}  // namespace morvask
