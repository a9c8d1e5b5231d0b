/*
 * Keeps the stars of each stage and two bit marks, one for energy paid and one for stages won. A
 * reset clears only the second, so a stage that is won again afterwards costs no more energy that
 * day. `settleWin` sets both marks, while the number of resets is kept in DailyStates.
 */
#include "game/supply/supply_line_manager.h"

#include <algorithm>

#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "game/player/vip_manager.h"
#include "game/states/daily_states.h"

namespace morvask {

SupplyLineManager::SupplyLineInfo SupplyLineManager::getSupplyInfoBySid(int sid) const {
    return {sid, record_.starNums.contains(sid) ? record_.starNums.at(sid) : 0};
}

void SupplyLineManager::setSupplyInfoBySid(int sid, int starNum) {
    record_.starNums[sid] = starNum;
    dispatchEvent(EVT_STARNUN_CHANGE);
    dispatchEvent(EVT_STARNUN_CHANGE.of(sid));
}

void SupplyLineManager::setSupplyFinishBySid(int sid) {
    record_.supplyLineMark |= record_.bitOf(sid);
    dispatchEvent(EVT_SUPPLY_LINE_FINISH.of(sid));
    dispatchEvent(EVT_SUPPLY_LINE_FINISH);
}

void SupplyLineManager::settleWin(int sid) {
    // Must come before the mark is set in the next line; the other way round, no win would ever
    // cost energy.
    if (!judgeEnergyIsCostBySid(sid)) PlayerInstance::get().addPlayerEnergy(-1);
    setEnergyCostFinishBySid(sid);
    setSupplyFinishBySid(sid);
}

int SupplyLineManager::getAllPointCount() const {
    // At level 20, with stages that open at 10, 15 and 30 and the first one won, the count is 1.
    return static_cast<int>(std::ranges::count_if(SupplyLine_temp, [this](const SupplyLineRow& stage) {
        return UserInfo::get().level >= stage.openLevel && !judgeSupplyIsFinishBySid(stage.sid);
    }));
}

void SupplyLineManager::resetAllPoint() {
    record_.supplyLineMark = 0;
    DailyStates::get().addSupplyLineBuyNum(1);
    dispatchEvent(EVT_RESET_ALL_POINT);
}

int SupplyLineManager::getRemainCount() {
    // With a limit of 3 and one reset made, 2 are left.
    return VipManager::getSupplyLineBuyNumLimit() - DailyStates::get().getSupplyLineBuyNum();
}

}  // namespace morvask
