/*
 * Works out how experience, reputation, VIP points and energy carry over, and what levels add to a
 * squad position. The settle and step functions take a state by value and return the new one, so
 * storing it is up to the caller.
 */
#include "rules/player/progression.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "rules/game_cfg.h"
#include "rules/honour/honour_tables.h"
#include "rules/player/player_tables.h"
#include "rules/player/vip_table.h"

namespace morvask {
namespace {

constexpr int kReputationPerLevel = 100;

constexpr std::array<int, 60> kDominanceLucky{
    1,  1,  1,  1,  1,  2,   2,   2,   2,   2,    //
    3,  3,  3,  3,  3,  4,   4,   4,   4,   4,    //
    5,  5,  5,  6,  6,  6,   7,   7,   7,   8,    //
    8,  8,  9,  9,  9,  10,  12,  14,  16,  18,   //
    20, 20, 25, 30, 35, 40,  45,  50,  55,  60,   //
    65, 70, 75, 80, 90, 100, 100, 100, 100, 100,  //
};

}  // namespace

int topPlayerLevel() {
    // The row count is the top level only while levels run from 1 without gaps.
    return User_temp.size();
}

// With needs of 100 and 200 for levels 1 and 2, level 1 with 350 points becomes level 3 with 50.
LevelProgress settlePlayerLevel(LevelProgress progress) {
    while (progress.level < topPlayerLevel() && progress.points >= User_temp.at(progress.level).toNextExp) {
        // The increment comes after the read, so the need of the level being left is what is
        // subtracted.
        progress.points -= User_temp.at(progress.level++).toNextExp;
    }
    progress.points = std::min(progress.points, User_temp.at(std::min(progress.level, topPlayerLevel())).toNextExp);
    return progress;
}

int reputationNeed(int level) {
    // Level 0 needs 100 and level 69 needs 7000; the cap keeps level 70 at 7000 too.
    return kReputationPerLevel * std::min(level + 1, kTopReputationLevel);
}

LevelProgress settleReputation(LevelProgress progress) {
    while (progress.level < kTopReputationLevel && progress.points >= reputationNeed(progress.level)) {
        progress.points -= reputationNeed(progress.level++);
    }
    if (progress.level >= kTopReputationLevel) progress.points = 0;
    return progress;
}

LevelProgress stepVipLevel(LevelProgress progress) {
    const VipRow* next = Vip.find(progress.level + 1);
    // An unchanged result means that no step was taken. After a step the points may still cover
    // another one, which takes another call.
    if (!next || progress.points < next->point) return progress;
    return {next->level, progress.points - next->point};
}

EnergyState recoverEnergy(EnergyState energy, double now) {
    const double elapsed = now - static_cast<double>(energy.recoverSec);
    const auto steps = static_cast<std::int64_t>(std::floor(elapsed / GameCfg::PVE_POINT_RECOVER_INTERVAL_SEC));
    // Also covers a `now` that lies before the last recovery.
    if (steps <= 0) return energy;
    const int missing = std::max(0, GameCfg::PVE_POINT_LIMIT - energy.points);
    // The time moves on by all steps, even those that add no point, so time spent at the limit is
    // not saved up. With an interval of 600, 3100 seconds make 5 steps, and the last 100 seconds
    // count towards the next.
    return {energy.points + static_cast<int>(std::min<std::int64_t>(steps, missing)),
            energy.recoverSec + steps * GameCfg::PVE_POINT_RECOVER_INTERVAL_SEC};
}

int dominanceLuckyNeed(int dominanceLevel) {
    // A negative level turns into a huge index here and so gives 0, like a level past the list.
    const auto step = static_cast<std::size_t>(dominanceLevel);
    return step < kDominanceLucky.size() ? kDominanceLucky[step] : 0;
}

int dominanceExtraAircraft(int dominanceLevel) {
    return dominanceLevel <= 0 ? 0 : Dominance_temp.at(std::min(dominanceLevel, Dominance_temp.size())).extra;
}

int maxAircraftPerSlot(int playerLevel, int dominanceLevel, int seniorDLevel) {
    // The player level is looked up as given and must have a row; the other two are brought into
    // range by their functions.
    return User_temp.at(playerLevel).baseLeadTroopsNum + dominanceExtraAircraft(dominanceLevel) +
           seniorDLevelRow(seniorDLevel).addSoldiers;
}

}  // namespace morvask
