/*
 * Takes a window through opening and closing and raises an event at each stage.
 * `initCompleteHandler` starts the opening, which ends in `playOpenEffectComplete`;
 * `playColseEffect` leads to `playCloseEffectComplete` in the same way. `close` and `replaceWith`
 * only pass the request to the WindowManager.
 */
#include "ui/windows/abstract_full_screen_window.h"

#include "engine/scene/director.h"
#include "ui/windows/window_manager.h"
#include "ui/z_order.h"

namespace morvask {

AbstractFullScreenWindow::AbstractFullScreenWindow(std::string className)
    : Layout{visibleSize()}, className_{std::move(className)} {
    // The parameter has been moved from by now, so the member is read.
    setName(className_);
    setLocalZOrder(TOP_ORDER);
    setTouchEnabled(true);
}

void AbstractFullScreenWindow::close() {
    WindowManager::close(this);
}

void AbstractFullScreenWindow::replaceWith(const std::shared_ptr<AbstractFullScreenWindow>& window) {
    WindowManager::replace(this, window);
}

void AbstractFullScreenWindow::initCompleteHandler() {
    // The flag is set before the effect starts, so a listener that calls back in cannot open the
    // window twice.
    if (!std::exchange(isInitComplete_, true)) playOpenEffect();
}

void AbstractFullScreenWindow::playOpenEffect() {
    dispatchEvent(EVENT_START_OPEN, *this);
    if (!effectParts_) return playOpenEffectComplete();
    WindowEffTemplate::playOpenEffect(*effectParts_, {this, &AbstractFullScreenWindow::playOpenEffectComplete});
}

void AbstractFullScreenWindow::playOpenEffectComplete() {
    // Set before the event, so its listeners already find `getIsOpenComplete` true.
    isOpenComplete_ = true;
    dispatchEvent(EVENT_OPEN_COMPLETE, *this);
}

void AbstractFullScreenWindow::playColseEffect() {
    dispatchEvent(EVENT_START_CLOSE, *this);
    if (!effectParts_) return playCloseEffectComplete();
    WindowEffTemplate::playColseEffect(*effectParts_, {this, &AbstractFullScreenWindow::playCloseEffectComplete});
}

void AbstractFullScreenWindow::playCloseEffectComplete() {
    dispatchEvent(EVENT_CLOSE_COMPLETE, *this);
}

}  // namespace morvask
