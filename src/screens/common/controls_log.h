#pragma once

#include <cstdint>

#include "base/owner.h"
#include "base/scheduler.h"

namespace morvask {

/// For a tool that plays the game from outside (MORVASK_LOG_CONTROLS): logs each release of a finger as it comes and,
/// once what it set off has come to rest, says so: no request waits for its reply, no window or pop-up is on its way in
/// or out, no list is filling and no row is folding out or in, for some frames on end. What the game logged between the
/// two lines is that tap's doing. It also logs the buttons of a window whose list took its rows at once, as a staggered
/// fill does at its end, and, at a tap's rest, those of the home page's bars or of the window on top where nothing
/// stands over them, and those of the front pop-up where one does, unless a field holds the keyboard.
class ControlsLog : public Owner {
public:
    /// A tap comes to rest after so many quiet frames on end, and no sooner than so many frames after it.
    static constexpr int kQuietFrames = 8;
    static constexpr int kShortestRestFrames = 15;

    ControlsLog();
    ~ControlsLog() override;

    /// Whether anything that a tap may have set off is still under way.
    static bool isBusy();

private:
    void everyFrame();

    Timer frames_;
    std::uint64_t rested_ = 0;
    std::uint64_t seen_ = 0;
    int quietFrames_ = 0;
    int framesSinceRelease_ = 0;
};

}  // namespace morvask
