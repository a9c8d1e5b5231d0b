/*
 * Reuses hidden sprites instead of creating and destroying them; take brings one out and put
 * returns it.
 */
#include "ui/ground/sprite_pool.h"

namespace morvask {

Handle<Sprite> SpritePool::take(Vec2 position) {
    // A new sprite passes through idle_ too, so both cases continue alike.
    if (idle_.empty()) idle_.push_back(host_.addChild(make<Sprite>(source_), zOrder_));
    const Handle<Sprite> sprite = idle_.back();
    idle_.pop_back();
    sprite->setAnchorPoint(anchor_);
    sprite->setPosition(position);
    sprite->setVisible(true);
    return sprite;
}

void SpritePool::put(Handle<Sprite>& sprite) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setVisible(false);
    // Emptying the caller's handle keeps the same sprite from being put back twice through it.
    idle_.push_back(std::exchange(sprite, {}));
}

}  // namespace morvask
