#pragma once

#include <functional>
#include <source_location>

#include "support/services_test.h"
#include "support/stage.h"

namespace morvask::test {

/// Far longer than the twenty rounds that a battle has at most take to play on the screen.
inline constexpr double kLongestBattleSeconds = 600;

/// Lets the battle on the screen play, half a second at a time, until `isOver`. A battle that has not ended after
/// `kLongestBattleSeconds` fails the test where it was awaited, saying what still runs: the window on top and what
/// the battle's menu shows.
void playUntilOver(ServicesRig& rig, const Stage& stage, const std::function<bool()>& isOver,
                   std::source_location where = std::source_location::current());

}  // namespace morvask::test
