#pragma once

#include "engine/scene/node.h"

namespace morvask {

/// Keeps a fixed number of clouds drifting through the node's box, from its lower edge to its upper one.
class FightCloudPlayer : public Node {
public:
    enum class Height { BelowAircraft, AboveAircraft };

    /// The clouds are turned against `rotation`, the node's own, so that they stand upright on the screen.
    FightCloudPlayer(Height height, Size size, double rotation);

private:
    void init() override;
    void playCloudEff(bool isYRandom);

    Height height_;
};

}  // namespace morvask
