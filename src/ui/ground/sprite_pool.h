#pragma once

#include <string>
#include <vector>

#include "engine/nodes/sprite.h"

namespace morvask {

/// Sprites of one picture that come and go often. They are children of the host, which holds the pool as a member;
/// idle ones are hidden.
class SpritePool {
public:
    SpritePool(Node& host, std::string source, Vec2 anchor = anchor::kCentre, int zOrder = 0)
        : host_{host}, source_{std::move(source)}, anchor_{anchor}, zOrder_{zOrder} {}

    /// A sprite shown at `position`; a new one only when none is idle.
    Handle<Sprite> take(Vec2 position);
    /// Stops and hides the sprite, and empties the handle. An empty one is ignored.
    void put(Handle<Sprite>& sprite);

private:
    Node& host_;
    std::string source_;
    Vec2 anchor_;
    int zOrder_;
    std::vector<Handle<Sprite>> idle_;
};

}  // namespace morvask
