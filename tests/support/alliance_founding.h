#pragma once

#include <string>

#include "base/id.h"
#include "devserver/context.h"
#include "rules/game_cfg.h"
#include "support/test_server.h"

namespace morvask::test {

/// Founds an alliance on the server behind the clients' backs, with the player and the other in these posts: the
/// leader founds it and the other joins. The clients learn of it at their next login.
AllianceId foundTogether(TestServer& server, devserver::Id player, devserver::Id other, AlliancePost own,
                         AlliancePost others, const std::string& name);

}  // namespace morvask::test
