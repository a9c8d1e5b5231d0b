/*
 * Uncovers the same share of two boxes, the frame's own size for the source and the content size
 * for the target, so the bar also works when it is stretched.
 */
#include "engine/nodes/progress_timer.h"

namespace morvask {
namespace {

/// The uncovered part of a box, y up.
Rect uncovered(Size box, ProgressTimer::From from, double share) {
    using enum ProgressTimer::From;
    const Size part =
        from == Left || from == Right ? Size{box.width * share, box.height} : Size{box.width, box.height * share};
    // From the right, a share of 0.25 of a box 100 wide is 25 wide and starts at 75.
    return {{from == Right ? box.width - part.width : 0, from == Top ? box.height - part.height : 0}, part};
}

}  // namespace

ProgressTimer::ProgressTimer(const std::string& source, From from)
    : frame_{SpriteFrameCache::get().picture(source)}, from_{from} {
    setAnchorPoint(anchor::kCentre);
    if (frame_) setContentSize(frame_->size);
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!frame_) return;
    const double share = percentage_ / 100;
    Rect part = uncovered(frame_->size, from_, share);
    // Turns y up into the frame's y down: the lowest 10 of a height of 40 start at 30.
    part.y = frame_->size.height - part.top();
    if (const auto quad = frame_->quad(part, uncovered(getContentSize(), from_, share))) {
        renderer.drawQuads(state, frame_->texture, {&*quad, 1});
    }
}

}  // namespace morvask
