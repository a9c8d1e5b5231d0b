/*
 * Sends formation changes to the server and writes them into FormationBox only in apply(), when
 * the reply is handled. The values come from the request itself, as the reply's content is not
 * used.
 */
#pragma once

#include "game/formation/formation_manager.h"
#include "net/request.h"
#include "protocol/formation/formation_messages.h"

namespace morvask {

struct SetFormationCommand : AbstractC2SCommand<protocol::SetFormation> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const {
        FormationManager::get().formationBox.setFormation(request.id, request.aircraftList);
    }
};

struct SetDefalutFormationCommand : AbstractC2SCommand<protocol::SetDefaultFormation> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const { FormationManager::get().formationBox.setDefultFormation(request.id); }
};

}  // namespace morvask
