/*
 * Fights supply stages for stars and an award, and sells resets that open won stages again. Two
 * bit masks in the player's supply record drive it: supplyLineMark holds the stages closed to
 * another win, energyCostMark those whose energy has been paid.
 */
#include "devserver/battle/stage_tables.h"
#include "devserver/router.h"
#include "protocol/supply/supply_messages.h"
#include "rules/supply/supply_table.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// A stage is won once a day, or once more after each reset; only the day's first win costs energy.
StarFightReply challengeLine(Context context, const ChallengeSupplyLine& request) {
    const Player player{context};
    SupplyLineRecord& line = player.record().supplyLine;
    const StageRow& stage = require(kSupplyStages.find(request.sid), ReturnCode::NOT_FOUND);
    const std::uint32_t bit = SupplyLineRecord::bitOf(stage.sid);
    // A stage that was won and then reset still has its energy bit, so the next fight costs 0 and
    // passes the energy check even with none left.
    const int energy = (line.energyCostMark & bit) != 0 ? 0 : 1;
    require(player.level() >= SupplyLine_temp.at(stage.sid).openLevel, ReturnCode::PLAYER_LEVEL_TOO_LOW);
    require((line.supplyLineMark & bit) == 0, ReturnCode::DAILY_LIMIT);
    require(player.profile().pvePoint >= energy, ReturnCode::LACK_OF_ENERGY);

    const Battle battle = sortie(context, request.aircraftList, stage.enemy);
    if (!battle.attackerWon) return {battle.record};

    player.spendEnergy(energy);
    player.grant(stage.award);
    line.energyCostMark |= bit;
    line.supplyLineMark |= bit;
    // The latest win replaces the stars, even when it earned fewer.
    line.starNums[stage.sid] = battle.stars();
    return {battle.record, true, battle.stars(), stage.award};
}

DiamondsLeft reset(Context context, const ResetSupplyLine&) {
    const Player player{context};
    player.countDaily(DailyKey::SUPPLYLINE_BUY_NUM, player.vip().supplyLineBuyNum);
    player.spendDiamonds(kSupplyLineResetGems);
    // Opens all the stages at once. energyCostMark is left alone, or winning them again would cost
    // energy.
    player.record().supplyLine.supplyLineMark = 0;
    return {player.profile().gems};
}

}  // namespace

void registerSupply(Router& router) {
    router.on(challengeLine);
    router.on(reset);
}

}  // namespace morvask::devserver
