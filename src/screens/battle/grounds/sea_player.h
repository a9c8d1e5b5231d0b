#pragma once

#include "ui/ground/abstract_ground_player.h"

namespace morvask {

/// An endless sea that covers the node's box and slides by `offset` in every frame.
class SeaPlayer : public AbstractGroundPlayer {
public:
    SeaPlayer(Size size, Vec2 offset);
};

}  // namespace morvask
