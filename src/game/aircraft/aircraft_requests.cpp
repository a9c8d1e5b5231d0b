/*
 * Carries the server's answers and pushes about aircraft into AircraftBox, the player's funds and
 * the production queue. Commands apply their reply once it arrives; pushes go through the handlers
 * registered at the end. Where idle counts come from the server, the queue is also told up to
 * which time those counts already hold finished orders.
 */
#include "game/aircraft/aircraft_requests.h"

#include "base/time_utils.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/award/held_award.h"
#include "game/player/player_instance.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "net/s2c_data_update.h"
#include "net/socket_adapter.h"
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

// Drops a sid that is no aircraft, for which at() would throw.
void setIdleNum(int sid, std::int64_t num) {
    if (isAircraftSid(sid)) box().at(sid).setNum(num);
}

}  // namespace

// The time is taken here, when the request is made, and not when its reply is applied, since
// orders may end in between.
RepairAllArmyCommand::RepairAllArmyCommand(protocol::RepairAllArmy sent)
    : C2SCommand{sent}, madeAt{static_cast<Seconds>(TimeUtils::getSyncSeconds())} {}

void RepairAllArmyCommand::apply(const Reply& reply) const {
    setFunds(reply.gems, reply.money);
    box().refreshAllAircraft(reply.idle);
    AircraftProduceQueueMgr::get().toldEndedBy(madeAt);
    box().refreshRepair(reply.repair);
}

RepairSingleArmyCommand::RepairSingleArmyCommand(protocol::RepairSingleArmy sent)
    : C2SCommand{sent}, madeAt{static_cast<Seconds>(TimeUtils::getSyncSeconds())} {}

void RepairSingleArmyCommand::apply(const Reply& reply) const {
    setFunds(reply.gems, reply.money);
    setIdleNum(reply.sid, reply.idleNum);
    AircraftProduceQueueMgr::get().toldEndedBy(madeAt, reply.sid);
    box().setRepairForSid(reply.sid, reply.repairNum);
}

// The reply is not read: the squad that was sent is the one put in place.
void SetDefenceCommand::apply(const Reply&) const {
    box().setDefend(request.aircraftList);
}

void registerAircraftPushes(S2CDataUpdate& pushes) {
    pushes.on(+[](const protocol::DefenceTroopPush& push) { box().decodeDefend(push.defence); });
    // A push answers no request, so its time comes from the socket adapter rather than from a
    // madeAt.
    pushes.on(+[](const protocol::SingleForcePush& push) {
        setIdleNum(push.sid, push.num);
        AircraftProduceQueueMgr::get().toldEndedBy(static_cast<Seconds>(SocketAdapter::writtenSince()), push.sid);
        HeldAward::toldAircraft(push.sid);
    });
    pushes.on(+[](const protocol::RepairForcePush& push) { box().refreshRepair(push); });
}

}  // namespace morvask
