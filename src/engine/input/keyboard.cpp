#include "engine/input/keyboard.h"

#include <utility>

#include "base/log.h"

namespace morvask {

void Keyboard::focus(TextTarget* target) {
    TextTarget* before = std::exchange(focused_, target);
    if (before && before != target) guarded([before] { before->focusLost(); });
}

void Keyboard::touchBeganAt(Vec2 point) {
    if (focused_ && !focused_->focusArea().contains(point)) focus(nullptr);
}

}  // namespace morvask
