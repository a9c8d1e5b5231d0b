#include "game/world/world_requests.h"

#include <algorithm>
#include <limits>

#include "game/aircraft/aircraft_manager.h"
#include "game/award/held_award.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/feedback.h"
#include "game/mail/mail_manager.h"
#include "game/player/player_instance.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/warn_queue_manager.h"
#include "game/world/world_map_mgr.h"
#include "game/world/world_texts.h"
#include "net/s2c_data_update.h"
#include "net/socket_adapter.h"
#include "services/game_utils.h"
#include "services/language.h"

namespace morvask {
namespace {

void settleAt(MapCell cell) {
    const auto [oldX, oldY] = PlayerInstance::get().getWorldPosition();
    Feedback::get().toast(Language::get(texts::world::kBaseMoved, cell.x, cell.y));
    PlayerInstance::get().setWorldPosition(cell.x, cell.y);
    WorldMapMgr::get().updateNodesDataForced({{oldX, oldY}, cell});
}

void onBattle(const protocol::BattleForcePush& push) {
    ArmyTaskQueueManager::get().applyBattle(push);
    PlayerInstance::get().setPlayerFightLogic();
}

/// The countdown has usually taken the march off the list already.
void onHome(const protocol::BackForcePush& push) {
    // The server finishes the orders that are due before it brings a march home, which it does at the end of the
    // march's way home or later: the idle counts hold every order that had ended by then, and every one that had ended
    // by the time the server can have written them at the earliest. It has grown the city's resources first, in whole
    // steps up to that moment, so it wrote them no earlier than the time they were grown to either, which this clock,
    // behind the server's after a slow login, may not have reached yet.
    ArmyTaskQueueManager& marches = ArmyTaskQueueManager::get();
    const Seconds written = std::max({static_cast<Seconds>(SocketAdapter::writtenSince()),
                                      GameUtils::modifyTimeZone(push.resources.resourceTime),
                                      marches.earliestHome(push.id).value_or(std::numeric_limits<Seconds>::min())});
    marches.removeItem(push.id);
    marches.forgetHome(push.id);
    AircraftManager::get().aircraftBox.refreshAllAircraft(push.idle);
    AircraftProduceQueueMgr::get().toldEndedBy(written);
    HeldAward::toldEveryAircraft();
    PlayerInstance::get().setResources(push.resources);
}

void onWarning(const protocol::AddWarningPush& push) {
    WarnQueueManager::get().warnBox.addMarch(push);
}

void onWarningOver(const protocol::RemoveWarningPush& push) {
    WarnQueueManager::get().warnBox.removeMarch({push.sourceId, push.qid});
}

void onShield(const protocol::CityShieldPush& push) {
    WorldMapMgr::get().setNodeProtectionState(push.cell, push.isProtection, push.playerId);
}

}  // namespace

void SendArmyCommand::apply(const Reply& reply) const {
    if (reply.shieldRemoved) BuffQueueInfoMgr::get().removeItem(buffSid::kShield);
    ArmyTaskQueueManager::get().addItem(reply.march);

    PlayerInstance::get().addPlayerEnergy(-1);
    for (const protocol::AircraftSlot& slot : request.squad) {
        if (!slot.empty()) AircraftManager::get().aircraftBox.at(slot.sid).minNum2(slot.count);
    }
    PlayerInstance::get().setPlayerFightLogic();
}

void WithdrawCommand::apply(const Reply& returning) const {
    ArmyTaskQueueManager::get().withDrawAircraft(returning, request.id);
}

SpeedCollectCommand::SpeedCollectCommand(std::int64_t id) : C2SCommand{{id}} {
    ArmyTaskQueueManager::get().hurry(id);
}

void SpeedCollectCommand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
}

void WorldMapFlyCommand::apply(const Reply&) const {
    settleAt(request.cell);
}

void WorldMapFlyCommand::refused(ReturnCode state) const {
    if (state == ReturnCode::CELL_OCCUPIED) Feedback::get().toast(Language::get(texts::world::kSpotAlreadyOccupied));
    if (state == ReturnCode::FLEETS_STILL_OUT) Feedback::get().toast(Language::get(texts::world::kBringAllSquadsHome));
    WorldMapMgr::get().updateNodesDataForced({request.cell});
}

void WorldMapFlyRandomCommand::apply(const Reply& cell) const {
    settleAt(cell);
}

void WorldMapScoutComman::apply(const Reply& reply) const {
    PlayerInstance::get().setGold(static_cast<double>(reply.money));
    MailManager::get().addScoutInfo({reply.report, target});
}

void registerWorldPushes(S2CDataUpdate& pushes) {
    pushes.on(onBattle);
    pushes.on(onHome);
    pushes.on(onWarning);
    pushes.on(onWarningOver);
    pushes.on(onShield);
}

}  // namespace morvask
