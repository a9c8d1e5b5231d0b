#pragma once

#include <vector>

#include "base/scheduler.h"
#include "engine/scene/node.h"

namespace morvask {

/// Sun rays that fall in from the top right corner of a box.
class LightRays : public Node {
protected:
    struct Look {
        const char* layout;
        /// Of the whole fan.
        double raise;
        double minAngle;
        double maxAngle;
        /// Over a whole swing the i-th ray rises by `moveDistance` and i times `extraRise`.
        double moveDistance;
        double extraRise;
    };

    LightRays(Size box, const Look& look);

    /// Both run from 0 to 1.
    void swingTo(double progress, double brightness);

private:
    struct Ray {
        Handle<Node> node;
        double lowY;
        double rise;
        int opacity;
    };

    Look look_;
    Handle<Node> back_;
    std::vector<Ray> rays_;
};

/// The rays that swing and fade once, during the entry zoom.
class HomeHalo : public LightRays {
public:
    explicit HomeHalo(Size box);

    /// At the end the node removes itself.
    void startAutoShowHaloTime(double seconds);

private:
    Timer run_;
    int step_ = 0;
};

/// The rays that stay, and brighten as the player scrolls to the right.
class HomeHaloTwo : public LightRays {
public:
    explicit HomeHaloTwo(Size box);

    void excutMove(double leftDistance, double range);
};

}  // namespace morvask
