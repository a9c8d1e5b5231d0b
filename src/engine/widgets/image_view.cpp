/*
 * Draws a cached frame over the widget's box, plain or nine-sliced, and lets the box follow each
 * loaded picture's size until another size is given.
 */
#include "engine/widgets/image_view.h"

namespace morvask {

ImageView::ImageView(const std::string& source, std::optional<CapInsets> insets) : insets_{insets} {
    setAnchorPoint(anchor::kCentre);
    loadTexture(source);
}

void ImageView::loadTexture(const std::string& source) {
    showInPlace(source);
    if (frame_ && !hasOwnSize_) setContentSize(frame_->size);
}

void ImageView::showInPlace(const std::string& source) {
    if (source == source_) return;
    source_ = source;
    frame_ = SpriteFrameCache::get().picture(source);
}

void ImageView::onResize() {
    // The flag is never cleared again. loadTexture replaces frame_ before it sizes the box, so
    // adopting a picture's size leaves it unset.
    hasOwnSize_ |= !frame_ || frame_->size != getContentSize();
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_) return;
    if (insets_) return drawNineSlice(renderer, state, *frame_, *insets_, getContentSize());
    if (const auto quad = frame_->quad({{}, getContentSize()})) renderer.drawQuads(state, frame_->texture, {&*quad, 1});
}

}  // namespace morvask
