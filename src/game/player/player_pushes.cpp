/*
 * Connects the server's pushes to the models that own the data. Each handler stores the pushed
 * values through the owning singleton, and several then tell HeldAward that the server has spoken
 * about that kind of value. That notice follows the store, so whatever reacts to it finds the new
 * value. Nothing happens until registerPlayerPushes has given the handlers to the dispatcher.
 */
#include "game/player/player_pushes.h"

#include "game/award/award_data_decoder.h"
#include "game/award/held_award.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/city/resource_manager.h"
#include "game/honour/honor_manager.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/props/props_info_mgr.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "net/s2c_data_update.h"
#include "protocol/player/player_pushes.h"

namespace morvask {
namespace {

using namespace protocol;

void resetPPoint(const EnergyPush& push) {
    // Stored before the energy, because the notification that a change of energy plans counts from
    // this time.
    UserInfo::get().pveRecoverSec = GameUtils::modifyTimeZone(push.pveRecoverSec);
    // The push carries the total, but addPlayerEnergy takes a change: 30 held and 45 pushed add
    // 15, and a lower total gives a negative change.
    PlayerInstance::get().addPlayerEnergy(push.pvePoint - PlayerInstance::get().getPlayerEnergy());
    HeldAward::toldEnergy();
}

void levelUp(const LevelPush& push) {
    PlayerInstance::get().setPlayerLevel(push.level);
    PlayerInstance::get().setPlayerExp(push.exp);
    HeldAward::toldExperience();
}

void resetVipRefresh(const VipPush& push) {
    // Must come before the new VIP level, which is one of the inputs of the city's output rules.
    ResourceManager::beforeServerChange();
    UserInfo::get().vipLevel = push.vipLevel;
    VipManager::setPlayerVipPoint(push.vipPoint);
}

void handleBuyGemsAwards(const PurchaseAwardPush& award) {
    // Credited before the event, so listeners to the purchase find the award already in place.
    AwardDataDecoder::addAWard(award);
    PlayerInstance::get().dispatchEvent(PlayerInstance::noticeMessage::purchaseConfirmed, award);
}

}  // namespace

void registerPlayerPushes(S2CDataUpdate& pushes) {
    pushes.on(resetPPoint);
    pushes.on(levelUp);
    pushes.on(resetVipRefresh);
    pushes.on(handleBuyGemsAwards);
    // The plus turns the lambda into a plain function pointer, the same kind of argument as the
    // named handlers above.
    pushes.on(+[](const GemsPush& push) {
        PlayerInstance::get().setDiamond(push.gems);
        HeldAward::toldDiamonds();
    });
    // No HeldAward call is needed here: setResources makes it.
    pushes.on(+[](const ResourcePush& push) { PlayerInstance::get().setResources(push); });
    pushes.on(+[](const AttackedNpcPush& push) { PlayerInstance::get().setMaxAttackNPCLvl(push.level); });
    pushes.on(+[](const SkillPointPush& push) { UserInfo::get().skillPoint = push.skillPoint; });
    pushes.on(+[](const PropPush& push) {
        PropsInfoMgr::get().setPlayerPropByID(push.sid, push.num);
        HeldAward::toldProp(push.sid);
    });
    pushes.on(+[](const BuffPush& push) { BuffQueueInfoMgr::get().addItem(push); });
    pushes.on(+[](const DailyStatesPush& push) { DailyStates::get().reset(push); });
    pushes.on(+[](const NewDayPush&) {
        DailyStates::get().clear();
        SetStates::get().clearDayMarks();
    });
    pushes.on(+[](const HonorPush& push) { HonorManager::get().setHonor(push.honor); });
    pushes.on(+[](const RevengePush& push) { HonorManager::get().setRevenge(push.revenge); });
    pushes.on(+[](const MilitaryRankPush& push) { HonorManager::get().setMilitaryRank(push.militaryRank); });
}

}  // namespace morvask
