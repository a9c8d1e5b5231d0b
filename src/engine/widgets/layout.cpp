/*
 * Paints an optional background below the children and can confine drawing and touches to the box.
 */
#include "engine/widgets/layout.h"

#include "engine/render/renderer.h"

namespace morvask {

bool Layout::admitsTouchAt(Vec2 point) const {
    return Widget::admitsTouchAt(point) && (!clips_ || containsWorldPoint(point));
}

void Layout::visit(Renderer& renderer, const DrawState& state) {
    const Rect box{{}, getContentSize()};
    if (background_) renderer.fillRect(state, box, *background_);
    if (!clips_) return Widget::visit(renderer, state);
    // Returning before the push keeps pushClipRect and popClip paired, and skips the whole
    // subtree.
    if (!renderer.isVisible(state.transform, box)) return;
    renderer.pushClipRect(state.transform, box);
    Widget::visit(renderer, state);
    renderer.popClip();
}

}  // namespace morvask
