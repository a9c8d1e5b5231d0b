/*
 * Keeps the texture and quad of the frame mapped for one content size. Setting a frame maps it at
 * once, while a changed size is noticed only at the next draw.
 */
#include "engine/nodes/sprite.h"

namespace morvask {

Sprite::Sprite(FramePtr frame) {
    setAnchorPoint(anchor::kCentre);
    setSpriteFrame(std::move(frame));
}

Sprite::Sprite(const std::string& source) : Sprite{SpriteFrameCache::get().picture(source)} {}

void Sprite::setSpriteFrame(FramePtr frame) {
    frame_ = std::move(frame);
    // Comes before the mapping, which uses the current content size.
    if (frame_) setContentSize(frame_->size);
    mapFrame();
}

void Sprite::mapFrame() {
    mappedSize_ = getContentSize();
    texture_ = frame_ ? frame_->texture : nullptr;
    const std::optional<Quad> quad = frame_ ? frame_->quad({{}, mappedSize_}) : std::nullopt;
    showsQuad_ = quad && texture_;
    // The texture is dereferenced only once it is known to be there.
    quad_ = showsQuad_ ? UvQuad::of(*quad, texture_->size()) : UvQuad{};
}

void Sprite::setSpriteFrame(const std::string& source) {
    setSpriteFrame(SpriteFrameCache::get().picture(source));
}

void Sprite::stretchTo(std::optional<double> width, std::optional<double> height) {
    // Stretches by scale and leaves the content size alone: a width of 50 stretched to 200 gets
    // scale 4. A width of 0 would divide by zero.
    if (width && getWidth() > 0) setScaleX(*width / getWidth());
    if (height && getHeight() > 0) setScaleY(*height / getHeight());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (getContentSize() != mappedSize_) mapFrame();
    if (showsQuad_) renderer.drawQuads(state, texture_, {&quad_, 1}, blend_);
}

}  // namespace morvask
