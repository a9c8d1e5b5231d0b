#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/props/prop_messages.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

const PropRow& rowOf(const PropChoice& choice) {
    return require(Prop_temp.find(choice.sid), ReturnCode::NOT_FOUND);
}

void startBuffs(const Player& player, const PropRow& prop) {
    if (prop.propSid == propSid::kFullOutputBoost) {
        for (const ResourceId id : kResourceIds) player.extendBuff(static_cast<int>(id), prop.time);
    } else {
        player.extendBuff(prop.buffSid, prop.time);
    }
}

void openChest(const Player& player, const PropRow& prop) {
    player.addResources(prop.resInfo);
    if (!prop.resInfo.empty()) player.pushResources();
    player.grantAndPush({.props = prop.propsInfo});
}

/// Materials, and the items that have a request of their own, cannot be used this way.
void takeEffect(const Player& player, const PropRow& prop) {
    require(prop.time > 0 || prop.propType == PropType::Chest, ReturnCode::CONDITIONS_NOT_MET);
    if (prop.time > 0) {
        startBuffs(player, prop);
    } else {
        openChest(player, prop);
    }
}

void payForProp(const Player& player, const PropRow& prop) {
    require(prop.price > 0, ReturnCode::SOLD_OUT);
    player.spendDiamonds(prop.price);
}

/// Using a look's item also puts the look on; buying and using it at once leaves that to the player, as the client
/// does.
void use(Context context, const UseProp& request) {
    const Player player{context};
    player.spendProps(request.sid, 1);
    takeEffect(player, rowOf(request));
    if (const auto look = rowOf(request).cityLook()) player.city().showType = *look;
}

DiamondsLeft buyAndUse(Context context, const UseAndBuyProp& request) {
    const Player player{context};
    payForProp(player, rowOf(request));
    takeEffect(player, rowOf(request));
    return {player.profile().gems};
}

DiamondsLeft buyProp(Context context, const BuyProp& request) {
    const Player player{context};
    require(player.propCount(request.sid) < PropInfo::kMostHeld, ReturnCode::LIST_FULL);
    payForProp(player, rowOf(request));
    player.addProps(request.sid, 1);
    return {player.profile().gems};
}

}  // namespace

void registerProps(Router& router) {
    router.on(use);
    router.on(buyAndUse);
    router.on(buyProp);
}

}  // namespace morvask::devserver
