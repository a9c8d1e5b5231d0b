#pragma once

#include "net/request.h"
#include "protocol/supply/supply_messages.h"

namespace morvask {

/// A win stores the stage's stars. The fight entry then calls `settleWin` of SupplyLineManager, and the result panel
/// grants the award.
struct ChallengeSupplyLineCommand : AbstractC2SCommand1<protocol::ChallengeSupplyLine> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& reply) const;
};

struct ResetSupplyLineCommand : AbstractC2SCommand1<protocol::ResetSupplyLine> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& reply);
};

}  // namespace morvask
