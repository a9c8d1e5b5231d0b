/*
 * Pairs an input mask with a timer that lifts it; the timer decides `isShown`, so a wait counts as
 * shown even where there is no mask source.
 */
#include "game/store/timed_mask.h"

namespace morvask {

void TimedMask::show(double seconds, Callback<> onTimeOut) {
    hide();
    if (InputMaskSource* source = InputMaskSource::find()) {
        mask_ = source->makeMask();
        mask_->block();
        mask_->reveal();
    }
    const auto giveUp = [this, onTimeOut] {
        // Hidden first, so that the callback finds the wait ended and may show the mask again.
        hide();
        onTimeOut();
    };
    timeOut_.timeOut({this, giveUp}, seconds);
}

void TimedMask::hide() {
    timeOut_.stop();
    if (const auto shown = std::move(mask_)) shown->lift();
}

}  // namespace morvask
