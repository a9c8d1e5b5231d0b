#include "devserver/player/player.h"
#include "devserver/router.h"
#include "protocol/player/profile_messages.h"
#include "protocol/states/settings_messages.h"
#include "rules/game_cfg.h"
#include "rules/player/player_tables.h"
#include "rules/player/progression.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

constexpr int kEnergyPerPurchase = 5;

/// Each failure adds a point of luck, and a full meter makes the next attempt certain.
DominanceLevelUp::Reply raiseCommandLevel(Context context, const DominanceLevelUp&) {
    const Player player{context};
    int& level = player.profile().dominanceLevel;
    const DominanceRow& next = require(Dominance_temp.find(level + 1), ReturnCode::AT_TOP_LEVEL);
    require(level < player.level(), ReturnCode::PLAYER_LEVEL_TOO_LOW);
    if (player.propCount(propSid::kCommandBook) > 0) {
        player.spendProps(propSid::kCommandBook, 1);
    } else {
        player.spendDiamonds(next.needDiamond);
    }

    int lucky = player.states().get(StateKey::DominanceLucky);
    const bool hasRisen =
        lucky >= dominanceLuckyNeed(level) || context.random().randomBetweenInt(0, 100) < next.success;
    if (hasRisen) ++level;
    lucky = hasRisen ? 0 : lucky + 1;
    player.states().set(StateKey::DominanceLucky, lucky);
    return {hasRisen, player.profile().gems, level, lucky, player.propCount(propSid::kCommandBook)};
}

DiamondsLeft raiseSkill(Context context, const SkillLevelUp& request) {
    const Player player{context};
    require(Skill_temp.find(request.sid), ReturnCode::NOT_FOUND);
    const SkillBox skills{player.city().skills};
    require(skills.levelOf(request.sid) < player.level(), ReturnCode::PLAYER_LEVEL_TOO_LOW);

    const int needed = skills.chipsForNextLevel(request.sid);
    const int bought = request.useDiamonds ? std::max(0, needed - player.propCount(propSid::kSkillChip)) : 0;
    player.spendDiamonds(bought * Prop_temp.at(propSid::kSkillChip).price);
    player.spendProps(propSid::kSkillChip, needed - bought);
    ++player.city().skills.levels[request.sid];
    return {player.profile().gems};
}

/// Every chip spent comes back.
DiamondsLeft resetSkills(Context context, const SkillReset&) {
    const Player player{context};
    int chips = 0;
    for (const auto& [sid, level] : std::exchange(player.city().skills.levels, {})) chips += level * (level + 1) / 2;
    require(chips > 0, ReturnCode::CONDITIONS_NOT_MET);
    player.spendDiamonds(GameCfg::GET_RESERT_GEMS);
    player.grantAndPush({.props = {{propSid::kSkillChip, chips}}});
    return {player.profile().gems};
}

BuyEnergy::Reply buyEnergy(Context context, const BuyEnergy&) {
    const Player player{context};
    const int price = energyPrice(player.daily().get(DailyKey::PVE_POINT_BUY_COUNT));
    player.countDaily(DailyKey::PVE_POINT_BUY_COUNT, player.vip().pointCount);
    require(player.profile().pvePoint + kEnergyPerPurchase <= kMostEnergy, ReturnCode::LIST_FULL);
    player.spendDiamonds(price);
    player.addEnergy(kEnergyPerPurchase);
    return {player.profile().pvePoint, player.profile().gems};
}

DiamondsLeft changeHead(Context context, const ChangeHead& request) {
    const Player player{context};
    require(request.headId >= 1 && request.headId <= kLastPickableHead, ReturnCode::NOT_FOUND);
    player.spendDiamonds(GameCfg::CHANGE_HEAD_DIAMOND);
    player.profile().photoId = request.headId;
    return {player.profile().gems};
}

void claimReputation(Context context, const ReputationAdd&) {
    const Player player{context};
    player.claimDayMark(StateKey::FreeReputationDay);
    player.addReputation(GameCfg::FREE_ADD_REPUTATION);
}

void buyReputation(Context context, const BuyReputation&) {
    const Player player{context};
    require(player.profile().reputationLevel < kTopReputationLevel, ReturnCode::AT_TOP_LEVEL);
    player.spendDiamonds(GameCfg::COST_ADD_REPUTATION_DIAMOND);
    player.addReputation(GameCfg::ADD_REPUTATION);
}

void changeLook(Context context, const ChangeCityShowType& request) {
    const Player player{context};
    const bool isOwned = request.showType >= buffSid::kFirstCityLook && player.hasBuff(request.showType);
    require(isOwned || request.showType == kStandardCityLook, ReturnCode::LOCKED);
    player.city().showType = request.showType;
}

template <class Request>
void storeSwitches(Context context, const Request& request) {
    Player{context}.states().set(Request::kKey, request.word);
}

}  // namespace

void registerProfile(Router& router) {
    router.on(raiseCommandLevel);
    router.on(raiseSkill);
    router.on(resetSkills);
    router.on(buyEnergy);
    router.on(changeHead);
    router.on(claimReputation);
    router.on(buyReputation);
    router.on(changeLook);
    router.on(storeSwitches<SetPayTip>);
    router.on(storeSwitches<SetNotice>);
    router.on(storeSwitches<SetCommon>);
}

}  // namespace morvask::devserver
