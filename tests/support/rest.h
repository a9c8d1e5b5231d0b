#pragma once

#include "screens/common/controls_log.h"

namespace morvask::test {

/// The end of a wait for what the last tap or push set off, asked once a frame: nothing has been under way for some
/// frames on end (`ControlsLog::isBusy`: no request waits for its reply, no window or pop-up is on its way in or out,
/// no list is filling, no row folds out or in, nothing scrolls by itself).
class ComeToRest {
public:
    static constexpr int kQuietFrames = 3;

    bool operator()() {
        quiet_ = ControlsLog::isBusy() ? 0 : quiet_ + 1;
        return quiet_ >= kQuietFrames;
    }

private:
    int quiet_ = 0;
};

}  // namespace morvask::test
