#pragma once

#include "base/time_utils.h"
#include "net/request.h"
#include "protocol/aircraft/aircraft_messages.h"

namespace morvask {

class S2CDataUpdate;

/// The reply's idle counts are the server's as the request came, so they hold the factory orders that had ended by the
/// time it was made.
struct RepairAllArmyCommand : AbstractC2SCommand<protocol::RepairAllArmy> {
    explicit RepairAllArmyCommand(protocol::RepairAllArmy sent);
    void apply(const Reply& reply) const;
    Seconds madeAt;
};

/// The same for the one kind.
struct RepairSingleArmyCommand : AbstractC2SCommand<protocol::RepairSingleArmy> {
    explicit RepairSingleArmyCommand(protocol::RepairSingleArmy sent);
    void apply(const Reply& reply) const;
    Seconds madeAt;
};

struct SetDefenceCommand : AbstractC2SCommand<protocol::SetDefence> {
    using C2SCommand::C2SCommand;
    static constexpr bool isBackground = true;
    void apply(const Reply&) const;
};

void registerAircraftPushes(S2CDataUpdate& pushes);

}  // namespace morvask
