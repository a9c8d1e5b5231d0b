/*
 * Holds the one focused text field and steers keys around it, so that a back press that ends
 * editing is not broadcast.
 */
#include "engine/input/keyboard.h"

#include <utility>

#include "base/log.h"

namespace morvask {

void Keyboard::focus(TextTarget* target) {
    // The new focus is in place before the old field hears of its loss, so `focused` is already
    // right inside `focusLost`.
    TextTarget* before = std::exchange(focused_, target);
    if (before && before != target) guarded([before] { before->focusLost(); });
}

void Keyboard::keyChanged(KeyCode key, bool down) {
    if (key == KeyCode::Back) {
        if (down) backEndedEditing_ = focused_ != nullptr;
        if (backEndedEditing_) return focus(nullptr);
    }
    if (!focused_) logInfo("{} {}", down ? "按下按钮" : "释放按钮", static_cast<int>(key));
    CommonBroadcast::get().dispatchEvent(down ? EVT_TYPE_KEY_PRESSED : EVT_TYPE_KEY_RELEASED, key);
}

void Keyboard::touchBeganAt(Vec2 point) {
    if (focused_ && !focused_->focusArea().contains(point)) focus(nullptr);
}

}  // namespace morvask
