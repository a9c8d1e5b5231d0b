#pragma once

#include "net/request.h"
#include "protocol/aircraft/aircraft_messages.h"

namespace morvask {

class S2CDataUpdate;

struct RepairAllArmyCommand : AbstractC2SCommand<protocol::RepairAllArmy> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& reply);
};

struct RepairSingleArmyCommand : AbstractC2SCommand<protocol::RepairSingleArmy> {
    using C2SCommand::C2SCommand;
    static void apply(const Reply& reply);
};

struct SetDefenceCommand : AbstractC2SCommand<protocol::SetDefence> {
    using C2SCommand::C2SCommand;
    static constexpr bool isBackground = true;
    void apply(const Reply&) const;
};

void registerAircraftPushes(S2CDataUpdate& pushes);

}  // namespace morvask
