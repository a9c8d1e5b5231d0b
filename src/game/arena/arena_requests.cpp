/*
 * Writes the replies to the arena requests, and two arena pushes, into the client's models. Values
 * that the server states as totals, such as the gems, replace what the model holds, while a bought
 * item or a purchase is added on top. Arena points also come as a total, and the shop exchange and
 * the points push set them through one helper. The push marks the points as told as well, so that
 * an award held since before it doesn't add its own points again.
 */
#include "game/arena/arena_requests.h"

#include "base/unit_conversion.h"
#include "game/award/award_data_decoder.h"
#include "game/award/held_award.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/daily_states.h"
#include "game/states/set_states.h"
#include "net/s2c_data_update.h"

namespace morvask {
namespace {

void setIntegral(const protocol::ArenaPoints& points) {
    // The manager is given a difference here, so the total is turned into one: with 300 points
    // held and 250 told, it passes -50.
    ArenaInfoMgr::get().addIntegral(points.integral - ArenaInfoMgr::get().getIntegral());
}

}  // namespace

void ChallengeCommand::apply(const Reply& reply) {
    SetStates::get().setArenaFailTime(reply.failTime);
}

void BuyChallengePointCommand::apply(const Reply& reply) {
    DailyStates& daily = DailyStates::get();
    daily.addArenaBuyNum(1);
    PlayerInstance::get().setDiamond(reply.gems);
    // Set, not added as the difference, which a count far from today's would carry past an int.
    daily.setArenaFightNum(reply.fightNum);
}

void ClearArenaFailCooldownCommand::apply(const Reply& reply) {
    SetStates::get().setArenaFailTime(0);
    ArenaInfoMgr::get().updateCheck();
    PlayerInstance::get().setDiamond(reply.gems);
}

void GetIntegralShopInfoCommand::apply(const Reply& reply) {
    ArenaInfoMgr::get().setRank(reply.rank);
    ArenaInfoMgr::get().decodeIntegralExchangeList(reply.goods);
}

void GetArenaRankAwardCommand::apply(const Reply& award) {
    AwardDataDecoder::addAWard(award);
    SetStates::get().setArenaAwardGetYDay(UnitConversion::getYday());
}

void arena::ExchangeGoodsCommand::apply(const Reply& points) const {
    // The reply is read only for the points. The item and its count come from the offer that the
    // command kept.
    setIntegral(points);
    PropsInfoMgr::get().addPlayerPropByID(goods.propSid, goods.propCount);
}

void registerArenaPushes(S2CDataUpdate& pushes) {
    pushes.on(+[](const protocol::ArenaPointPush& push) {
        setIntegral(push);
        HeldAward::toldArenaPoints();
    });
    pushes.on(+[](const protocol::ArenaTopNamePush& push) { ArenaInfoMgr::get().setFirstName(push.firstName); });
}

}  // namespace morvask
