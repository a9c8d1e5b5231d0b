#pragma once

#include <string>
#include <vector>

#include "support/game_test.h"
#include "support/mirror_facts.h"

namespace morvask::test {

/// Logs in again and fails the test where the models then differ from what they were. `ignored` names the facts, by
/// their beginning, that are known to drift.
void expectMirrorMatchesLogin(GameRig& game, const std::vector<std::string>& ignored = {},
                              const std::string& device = "device");

/// Fetches what `held` holds of `Mirror::takeFetched`, as the windows that show it fetch it when they open.
void fetchAsTheWindowsDo(ServerRig& game, const Mirror& held);

/// Runs for a second, and on while something timed is so near its end that only one side may have finished it.
void waitForQuiet(ServicesRig& game);

}  // namespace morvask::test
