/*
 * Brings the models up to date when the server answers a building request. Construction and
 * upgrade share one step that queues the order and pays for it, an immediate upgrade raises the
 * level without the queue, and a speed-up ends the order by the path its timer takes. Diamonds are
 * set to the figure in the reply, while resources are reduced here by the cost in the tables.
 */
#include "game/buildings/building_requests.h"

#include "game/player/player_instance.h"
#include "game/states/set_states.h"

namespace morvask {
namespace {

void startStep(const BuildingInfo& building, const protocol::OrderStarted& started) {
    // Looked up first: a reply for a kind of building that the tables lack is refused before any of it is kept.
    const auto& need = levelRowOf(building).need;
    BuildingsInfoMgr::get().addQueueItem({started.queueId, started.endTimeSec, building.id}, building.location,
                                         building.sid);
    PlayerInstance::get().setDiamond(started.gems);
    PlayerInstance::get().deductResources(need);
}

}  // namespace

void ConstructCommand::apply(const Reply& reply) const {
    // The new building enters at level 0, which makes the shared step charge for its first level.
    startStep({request.sid, reply.buildingId, 0, request.location}, reply.order);
}

void UpgradeCommand::apply(const Reply& reply) const {
    // Uses the copy made with the request, so the cost is that of the level the player saw,
    // whatever has happened to the building since.
    startStep(building, reply);
}

void UpgradeImmediatelyCommand::apply(const Reply& reply) const {
    PlayerInstance::get().buildingLvlUp(location);
    PlayerInstance::get().setDiamond(reply.gems);
}

void SpeedUpgradeCommand::apply(const Reply& reply) const {
    // Does nothing when the timer has already finished the order, so the level rises once. The
    // diamonds are set either way.
    BuildingsInfoMgr::get().levelUpCompleteItem(buildingId);
    PlayerInstance::get().setDiamond(reply.gems);
}

CancleUpgradeCommand::CancleUpgradeCommand(const BuildQueueItem& item)
    : C2SCommand{{item.id}}, buildingId{item.buildingId} {
    // The level is read now, as the request is made, because by the reply the timer may have
    // raised it.
    const BuildingsInfoMgr& buildings = BuildingsInfoMgr::get();
    const std::optional<int> location = buildings.getLocation(buildingId);
    level = location ? levelAt(buildings.getBuildingInfos(), *location) : 0;
}

void CancleUpgradeCommand::apply(const Reply&) const {
    BuildingsInfoMgr& buildings = BuildingsInfoMgr::get();
    const std::optional<int> location = buildings.getLocation(buildingId);
    if (!location) return;
    const BuildQueueItem* order = buildings.getItem(buildingId);
    // The order is gone or is another one, so the timer finished ours first. An upgrade sent off
    // at level 4 and since raised to 5 goes back to 4.
    if (!order || order->id != request.queueId) {
        PlayerInstance::get().buildingLvlBackTo(*location, level);
        // A later order of the same building is not the one cancelled.
        if (order) return;
    }
    buildings.cancelLevelUpItem(*location);
}

void BuyBuildingQueueCommand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
    BuildQueueNumState& queues = SetStates::get().buildQueueNumState;
    // Adds in 64 bits, so a count of int size cannot overflow before it is set.
    queues.setBuildQueueNum(std::int64_t{queues.getBuildQueueNum()} + 1);
}

}  // namespace morvask
