#include "engine/nodes/sprite.h"

namespace morvask {

Sprite::Sprite(FramePtr frame) {
    setAnchorPoint(anchor::kCentre);
    setSpriteFrame(std::move(frame));
}

Sprite::Sprite(const std::string& source) : Sprite{SpriteFrameCache::get().picture(source)} {}

void Sprite::setSpriteFrame(FramePtr frame) {
    frame_ = std::move(frame);
    if (frame_) setContentSize(frame_->size);
}

void Sprite::setSpriteFrame(const std::string& source) {
    setSpriteFrame(SpriteFrameCache::get().picture(source));
}

void Sprite::stretchTo(std::optional<double> width, std::optional<double> height) {
    if (width && getWidth() > 0) setScaleX(*width / getWidth());
    if (height && getHeight() > 0) setScaleY(*height / getHeight());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_) return;
    if (const auto quad = frame_->quad({{}, getContentSize()}))
        renderer.drawQuads(state, frame_->texture, {&*quad, 1}, blend_);
}

}  // namespace morvask
