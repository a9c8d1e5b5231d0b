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

/// What a page of a mailbox that does not come means: a fault of the client, or, on a server that refuses and drops
/// replies on purpose, a box left where the page found it, with more said to be left.
enum class LostPages { Fail, LeaveTheBox };

/// Fetches what `held` holds of `Mirror::takeFetched`, as the windows that show it fetch it when they open, and every
/// mailbox to its end.
void fetchAsTheWindowsDo(ServerRig& game, const Mirror& held, LostPages lost = LostPages::Fail);

/// Pages each mailbox to its end, as a player who scrolls its list down to the last mail. A page reaches as far as the
/// server's page size, so the boxes of two clients compare whole: a box paged part of the way down and a fresh
/// login's newest page seldom end at the same mail. A box whose page the connection's end takes with it is left where
/// the reconnection's login puts it, at its first page, with more said to be left.
void pageEveryMailbox(ServerRig& game, LostPages lost = LostPages::Fail);

/// Runs for a second, and on while something timed is so near its end that only one side may have finished it.
void waitForQuiet(ServicesRig& game);

}  // namespace morvask::test
