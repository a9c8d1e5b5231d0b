#include "game/aircraft/aircraft_requests.h"

#include "game/aircraft/aircraft_manager.h"
#include "game/award/held_award.h"
#include "game/player/player_instance.h"
#include "net/s2c_data_update.h"
#include "rules/aircraft/aircraft_table.h"

namespace morvask {
namespace {

AircraftBox& box() {
    return AircraftManager::get().aircraftBox;
}

void setFunds(std::int64_t gems, std::int64_t money) {
    PlayerInstance::get().setDiamond(gems);
    PlayerInstance::get().setGold(static_cast<double>(money));
}

void setIdleNum(int sid, std::int64_t num) {
    if (isAircraftSid(sid)) box().at(sid).setNum(num);
}

}  // namespace

void RepairAllArmyCommand::apply(const Reply& reply) {
    setFunds(reply.gems, reply.money);
    box().refreshAllAircraft(reply.idle);
    box().refreshRepair(reply.repair);
}

void RepairSingleArmyCommand::apply(const Reply& reply) {
    setFunds(reply.gems, reply.money);
    setIdleNum(reply.sid, reply.idleNum);
    box().setRepairForSid(reply.sid, reply.repairNum);
}

void SetDefenceCommand::apply(const Reply&) const {
    box().setDefend(request.aircraftList);
}

void registerAircraftPushes(S2CDataUpdate& pushes) {
    pushes.on(+[](const protocol::DefenceTroopPush& push) { box().decodeDefend(push.defence); });
    pushes.on(+[](const protocol::SingleForcePush& push) {
        setIdleNum(push.sid, push.num);
        HeldAward::toldAircraft(push.sid);
    });
    pushes.on(+[](const protocol::RepairForcePush& push) { box().refreshRepair(push); });
}

}  // namespace morvask
