/*
 * Works out the prices, refunds and bonuses of accessories from their level, reform level, slot
 * type and quality. The constructor takes the last two from the accessory table, and the other
 * methods use them to index the constant tables here. Prices and refunds share one cost formula
 * and one list of blueprint counts, so a change to either moves both. The free functions at the
 * end gather the accessories of an aircraft class and add up their bonuses or refunds.
 */
#include "rules/accessory/accessory_info.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace morvask {
namespace {

using ByReLevel = std::array<double, AccessoryInfo::kMaxReLevel + 1>;

/// By the reform level before the reform.
constexpr std::array<int, AccessoryInfo::kMaxReLevel> reFormBlueCount{1, 3, 5, 10, 20};

/// For levels 1 to 4, 5 to 9, 10 to 14 and so on.
constexpr std::array successRate{100, 90, 80, 70, 60, 50, 40, 30, 20, 15, 10, 5};
constexpr int kLevelsPerSuccessRate = 5;

/// By quality: the share that reforms add to the bonuses.
constexpr std::array<ByReLevel, kAccessoryQualities> addPropertyByRrformLevel{{{0, 0.05, 0.1, 0.15, 0.2, 0.25},
                                                                               {0, 0.1, 0.2, 0.3, 0.4, 0.5},
                                                                               {0, 0.15, 0.3, 0.45, 0.6, 0.75},
                                                                               {0, 0.2, 0.4, 0.6, 0.8, 1}}};

/// By quality: points of hit or dodge.
constexpr std::array<ByReLevel, kAccessoryQualities> addHitOrDodgeRelevel{
    {{}, {}, {0, 0, 0.2, 0.4, 0.8, 1.5}, {0, 0, 0.5, 1, 2, 5}}};

constexpr int kPurple = 2;
constexpr std::int64_t kGoldPerLevelUpItem = 100'000;

/// Each level costs a tenth more than the one before, rounded to hundreds.
std::int64_t levelUpCostAt(int quality, int level) {
    // In hundreds of gold, so that whole-number division does the rounding, with halves going up.
    // Quality 0 runs 50, 55, 61, which makes level 3 cost 6,100 gold. A level of 1 or less costs
    // the first price.
    constexpr std::array<std::int64_t, kAccessoryQualities> kFirstHundreds{50, 150, 250, 400};
    std::int64_t hundreds = kFirstHundreds.at(quality);
    for (int step = 1; step < level; ++step) hundreds = (11 * hundreds + 5) / 10;
    return 100 * hundreds;
}

bool isHitOrDodge(AccessoryStat stat) {
    return stat == AccessoryStat::hit || stat == AccessoryStat::dodge;
}

double percentPerLevel(const AccessoryRow& row, AccessoryStat stat) {
    // The order must match the first six values of AccessoryStat, as the stat is the index. Hit
    // and dodge have no column, and at() throws for them.
    const std::array columns{row.life,      row.attack,       row.antiRestraint,
                             row.restraint, row.violenceFree, row.violenceInjury};
    return columns.at(static_cast<std::size_t>(stat));
}

}  // namespace

// The base record is set up first, so row() can already look up the sid when slotType and quality
// are initialised from it.
AccessoryInfo::AccessoryInfo(const protocol::AccessoryRecord& record)
    : AccessoryRecord{record}, slotType{row().type}, quality{row().quality} {
    // The reform level indexes several tables here, so one out of range is pulled into 0 to 5
    // before any of them is used.
    reLevel = std::clamp(reLevel, 0, kMaxReLevel);
}

std::int64_t AccessoryInfo::levelUpCost() const {
    return levelUpCostAt(quality, level);
}

int AccessoryInfo::levelUpCostAccessoryPropNums() const {
    // Rounds down, but never below one item: 250,000 gold comes to 2 items and 5,000 gold to 1.
    return std::max(1, static_cast<int>(levelUpCost() / kGoldPerLevelUpItem));
}

int AccessoryInfo::getSuccessRate() const {
    // Level 4 gives index 0 and 100 percent, level 5 index 1 and 90. The clamp to 59 keeps the
    // last level on index 11, as 60 / 5 would lie past the end.
    return successRate.at(std::clamp(level, 1, kMaxLevel - 1) / kLevelsPerSuccessRate);
}

std::optional<int> AccessoryInfo::reformCost() const {
    // The condition comes first because the list has no entry for the last reform level.
    return reformCondition() ? std::optional{reFormBlueCount.at(reLevel)} : std::nullopt;
}

SidCount AccessoryInfo::getDecomposeBlueFragSidAndNum() const {
    SidCount fragments = bluePrintFragments(quality);
    // The sum starts from 1 for the blueprint of the accessory itself. At reform level 2 that
    // makes 1 + 1 + 3 = 5 blueprints, and at quality 1, with 3 fragments each, 15 fragments.
    fragments.count *= std::accumulate(reFormBlueCount.begin(), reFormBlueCount.begin() + reLevel, 1);
    return fragments;
}

std::int64_t AccessoryInfo::getDecomposeBackCoin() const {
    std::int64_t gold = 0;
    // Stops short of the current level, whose price is for the next level-up. Level 3 at quality 0
    // returns 5,000 + 5,500 gold, and level 1 returns nothing.
    for (int paid = 1; paid < level; ++paid) gold += levelUpCostAt(quality, paid);
    return gold;
}

double AccessoryInfo::getAddValue(AccessoryStat stat, int atLevel, int atReLevel) const {
    if (isHitOrDodge(stat)) {
        const auto group = judgeHitOrDodge();
        // An accessory adds just one of the two, so the other is 0, as are both below purple. The
        // level plays no part.
        return group && group->stat == stat ? addHitOrDodgeRelevel.at(quality).at(atReLevel) : 0;
    }
    // With 0.5 percent per level, level 10, quality 3 and reform level 5, this is 10 * 0.5 * (1 +
    // 1) * 100 = 1000, which stands for 10 percent.
    return atLevel * percentPerLevel(row(), stat) * (1 + addPropertyByRrformLevel.at(quality).at(atReLevel)) * 100;
}

double AccessoryInfo::getLevelAddDiff(AccessoryStat stat) const {
    return level < kMaxLevel ? getAddValue(stat, level + 1, reLevel) - getAdd(stat) : 0;
}

double AccessoryInfo::getReLevelAddDiff(AccessoryStat stat) const {
    // Without the condition, the last reform level would ask the tables for an entry past their
    // end.
    return reformCondition() ? getAddValue(stat, level, reLevel + 1) - getAdd(stat) : 0;
}

std::optional<AccessoryInfo::HitOrDodge> AccessoryInfo::judgeHitOrDodge() const {
    constexpr std::array<HitOrDodge, 4> kGroups{{{1, AccessoryStat::dodge, "uc791", "uc795"},
                                                 {2, AccessoryStat::dodge, "uc792", "uc796"},
                                                 {3, AccessoryStat::hit, "uc793", "uc797"},
                                                 {4, AccessoryStat::hit, "uc794", "uc798"}}};
    if (quality < kPurple) return std::nullopt;
    const bool isAttackKind = slotType % 2 == 0;
    // Odd slot types take the first two groups and even ones the last two, purple before orange.
    // Slot type 4 at quality 3 gives 2 + 3 - 2 = 3, the group with index 4.
    return kGroups.at((isAttackKind ? 2 : 0) + quality - kPurple);
}

std::string_view AccessoryInfo::getQualityDes() const {
    constexpr std::array<std::string_view, kAccessoryQualities> kNames{"uc585", "uc586", "uc587", "uc588"};
    return kNames.at(quality);
}

std::vector<AccessoryInfo> installedAccessories(const protocol::AccessorySystemRecord& system, int airType) {
    std::vector<AccessoryInfo> installed;
    // Classes count from 1 and the slot lists from 0. An id that matches no owned accessory is
    // skipped, so the result can be shorter than the slot list and its positions are not slot
    // numbers.
    for (const int id : system.slots.at(airType - 1)) {
        const auto found = std::ranges::find(system.accessories, id, &protocol::AccessoryRecord::id);
        if (found != system.accessories.end()) installed.emplace_back(*found);
    }
    return installed;
}

double sumAccessories(const std::vector<AccessoryInfo>& installed, AccessoryStat stat) {
    double sum = 0;
    for (const AccessoryInfo& accessory : installed) sum += accessory.getAdd(stat);
    // Turns hundredths of a percent into percent; hit and dodge are already in points.
    return isHitOrDodge(stat) ? sum : sum / 100;
}

DecomposeRefund DecomposeRefund::of(const std::vector<AccessoryInfo>& accessories) {
    DecomposeRefund refund;
    // Adds up fragments that share a sid, as qualities 0 and 1 do, and being an ordered map it
    // also yields them by sid.
    std::map<int, int> countBySid;
    for (const AccessoryInfo& accessory : accessories) {
        const SidCount fragments = accessory.getDecomposeBlueFragSidAndNum();
        countBySid[fragments.sid] += fragments.count;
        refund.gold += accessory.getDecomposeBackCoin();
    }
    for (const auto& [sid, count] : countBySid) refund.fragments.push_back({sid, count});
    return refund;
}

}  // namespace morvask
