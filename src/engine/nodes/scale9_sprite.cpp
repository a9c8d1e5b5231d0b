/*
 * Cuts the frame into slices anew at every draw, so a changed frame, inset or content size needs
 * no further step.
 */
#include "engine/nodes/scale9_sprite.h"

namespace morvask {

Scale9Sprite::Scale9Sprite(FramePtr frame, const CapInsets& insets) : frame_{std::move(frame)}, insets_{insets} {
    setAnchorPoint(anchor::kCentre);
    // Without a frame the size stays as it is, and nothing is drawn.
    if (frame_) setContentSize(frame_->size);
}

Scale9Sprite::Scale9Sprite(const std::string& source, const CapInsets& insets)
    : Scale9Sprite{SpriteFrameCache::get().picture(source), insets} {}

void Scale9Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (frame_) drawNineSlice(renderer, state, *frame_, insets_, getContentSize());
}

}  // namespace morvask
