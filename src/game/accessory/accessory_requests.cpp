/*
 * Carries out on the client what the server has accepted: each apply changes the accessory and
 * slot boxes, the player's balances or the props to match a reply. Where the reply does not state
 * a cost, it is worked out here from the request and the accessory's own data. A check that can
 * refuse a reply stands before the first change, so that nothing is left half applied. Goods that
 * are given up are removed before the award for them is added.
 */
#include "game/accessory/accessory_requests.h"

#include "base/scheduler.h"
#include "game/accessory/accessory_system_manager.h"
#include "game/award/award_data_decoder.h"
#include "game/connection/net_manager.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "net/s2c_data_update.h"

#include <stdexcept>

namespace morvask {
namespace {

AccessoryBox& accessories() {
    return AccessorySystemManager::get().getAccessoryBox();
}

SlotBox& slots() {
    return AccessorySystemManager::get().getSlotBox();
}

void useUp(int propSid, int count) {
    PropsInfoMgr::get().reducePlayerPropByID(propSid, count);
}

}  // namespace

void InstallAccessoryCommand::apply(const Reply&) const {
    slots().installAccessory(request.id, request.airType, slotType);
}

void UnloadAccessoryCommand::apply(const Reply&) const {
    slots().unloadAccessory(request.airType, request.slotType);
}

void LevelUpAccessoryCommand::apply(const Reply& reply) const {
    // The balances are totals from the reply, not differences, and are taken over even when the
    // accessory is not in the box.
    PlayerInstance::get().setGold(static_cast<double>(reply.money));
    PlayerInstance::get().setDiamond(reply.gems);
    const AccessoryInfo* accessory = accessories().find(request.id);
    if (!accessory) return;
    if (request.levelUpType == protocol::LevelUpType::Items) {
        // The items are used up whether or not the attempt succeeded. The cost has to be read
        // before levelUpSuccess, while the accessory still has its old level.
        useUp(propSid::kPartsComponent, accessory->levelUpCostAccessoryPropNums());
    }
    if (reply.success) accessories().levelUpSuccess(request.id);
}

void ReformAccessoryCommand::apply(const Reply&) const {
    const AccessoryInfo* accessory = accessories().find(request.id);
    if (!accessory) return;
    // Read before reformSuccess can raise reLevel, so the cost is that of the step just taken.
    // Without a reform cost the count is 0.
    useUp(accessory->row().bluePrintSid, accessory->reformCost().value_or(0));
    accessories().reformSuccess(request.id);
}

void DecomposeAccessoryCommand::apply(const Reply& award) const {
    accessories().decomposeAccessory(request.id);
    AwardDataDecoder::addAWard(award);
}

void DecomposeBluePrintCommand::apply(const Reply& award) const {
    // A decomposition of fewer than none, which would give blueprints, is refused before any of it is applied.
    if (request.num < 0) throw std::out_of_range{"a decomposition of fewer than no blueprints"};
    useUp(request.sid, request.num);
    AwardDataDecoder::addAWard(award);
}

void ExchangeBluePrintCommand::apply(const Reply& award) const {
    // Without a price for this sid nothing is used up, but the award is still added.
    if (const auto price = bluePrintExchangePrice(request.sid)) useUp(price->sid, price->count);
    AwardDataDecoder::addAWard(award);
}

void BatchDecomposeAccessoryCommand::apply(const Reply& award) const {
    // The mask is the one that was sent. The box applies it to the free accessories only, so
    // installed ones of the same quality stay.
    accessories().batchDecomposeAccessoryByQuality({request.qualityMask});
    AwardDataDecoder::addAWard(award);
}

void MakeAccessoryCommand::apply(const Reply& made) const {
    // The reply is itself an accessory record, so it is stored as it comes, and then the one
    // blueprint it was made from is used up.
    accessories().refreshOneAccessory(made);
    useUp(request.sid, 1);
}

void AccessoryDrawCardCommand::apply(const Reply& reply) const {
    // A draw of a kind that the cards lack is refused before any of it is applied.
    AccessoryDrawCardState::keyOf(request.sid);
    // The diamonds are set to the reply's total first, and the award is added afterwards, on top
    // of that state.
    PlayerInstance::get().setDiamond(reply.gems);
    SetStates::get().accessoryDrawCardState.setFreeTimeBySid(request.sid, reply.freeTime);
    AwardDataDecoder::addAWard(reply.award);
}

void AccessoryDrawCardCommand::undecodable() const {
    // Not from within the socket's own callback.
    nextFrame(Callback<>::unowned([] { NetManager::get().close(); }));
}

void MakeAndInstallAccessoryCommand::apply(const Reply& made) const {
    // The slot is looked up first: a reply for a slot that no aircraft has is refused before the accessory is kept.
    [[maybe_unused]] const SlotInfo held = slots().getSlotInfo(request.airType, slotType);
    // The accessory must be in the box before it is installed: SlotBox::put stores 0 for an id it
    // cannot find, which would leave the slot empty.
    accessories().refreshOneAccessory(made);
    slots().installAccessory(made.id, request.airType, slotType);
    useUp(request.sid, 1);
}

void registerAccessoryPushes(S2CDataUpdate& pushes) {
    // A pushed record takes the same path as a made one, so it adds or replaces an accessory and
    // keeps its installation. The plus turns the captureless lambda into a plain function pointer.
    pushes.on(+[](const protocol::AccessoryPush& push) { accessories().refreshOneAccessory(push); });
}

}  // namespace morvask
