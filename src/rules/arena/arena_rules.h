#pragma once

#include <algorithm>

#include "base/calendar.h"
#include "rules/game_cfg.h"

namespace morvask {

/// The seconds of cool-down that a challenge lost at `failTime` has left at `now`; 0 or less for none.
constexpr double arenaFailCooldownLeft(double failTime, double now) {
    return failTime + GameCfg::ARENA_CHALLENGE_FAIL_COOLDOWN_SEC - now;
}

/// The diamonds that clear a cool-down: its whole minutes, and at least one.
constexpr int arenaFailCooldownPrice(double secondsLeft) {
    return std::max(1, static_cast<int>(secondsLeft / kSecondsPerMinute)) *
           GameCfg::ARENA_CHALLENGE_FAIL_COOLDOWN_PER_MIN_COST;
}

}  // namespace morvask
