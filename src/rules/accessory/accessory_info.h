#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "protocol/accessory/accessory_records.h"
#include "rules/accessory/accessory_tables.h"

namespace morvask {

/// What an accessory can raise. The first six grow with its level; hit and dodge come from reforms alone.
enum class AccessoryStat { life, attack, antiRestraint, restraint, violenceFree, violenceInjury, hit, dodge };

/// One owned accessory, with its prices and bonuses.
struct AccessoryInfo : protocol::AccessoryRecord {
    static constexpr int kMaxLevel = 60;
    static constexpr int kMaxReLevel = 5;

    /// Which of hit and dodge a purple or orange accessory adds.
    struct HitOrDodge {
        int index;  ///< 1 and 2 dodge, 3 and 4 hit; the even ones are orange.
        AccessoryStat stat;
        std::string_view uc1;  ///< A text key that takes the current value.
        std::string_view uc2;  ///< A text key that takes the current value and the gain of the next reform.
    };

    /// The record's kind must be a row of the accessory table.
    explicit AccessoryInfo(const protocol::AccessoryRecord& record);

    int slotType;
    int quality;
    std::optional<int> airType;  ///< The aircraft class it is installed on.

    const AccessoryRow& row() const { return Accessory_temp.at(sid); }

    /// True when its slot type is *un*locked.
    bool judgeIsLock(int playerLevel) const { return playerLevel >= slotLevelLock(slotType); }

    bool levelUpCondition(int playerLevel) const { return level < playerLevel; }
    /// The next level-up in gold, or in level-up items.
    std::int64_t levelUpCost() const;
    int levelUpCostAccessoryPropNums() const;
    /// In whole percent.
    int getSuccessRate() const;

    bool reformCondition() const { return reLevel < kMaxReLevel; }
    /// The blueprints of its own kind that the next reform costs; nothing at the last reform level.
    std::optional<int> reformCost() const;

    /// What decomposing gives back: fragments for every blueprint in it, and the gold of one try at each level.
    SidCount getDecomposeBlueFragSidAndNum() const;
    int getDecomposeBlueFragNum() const { return getDecomposeBlueFragSidAndNum().count; }
    std::int64_t getDecomposeBackCoin() const;

    /// A bonus: hit and dodge in points, the others in hundredths of a percent.
    double getAdd(AccessoryStat stat) const { return getAddValue(stat, level, reLevel); }
    double getAddValue(AccessoryStat stat, int atLevel, int atReLevel) const;
    /// What the next level, or the next reform, would add to it.
    double getLevelAddDiff(AccessoryStat stat) const;
    double getReLevelAddDiff(AccessoryStat stat) const;

    std::optional<HitOrDodge> judgeHitOrDodge() const;

    /// The text key of the quality's name.
    std::string_view getQualityDes() const;
};

/// The accessories in the slots of an aircraft class, in slot order.
std::vector<AccessoryInfo> installedAccessories(const protocol::AccessorySystemRecord& system, int airType);

/// What the accessories of one aircraft class add together: hit and dodge in points, the others in percent.
double sumAccessories(const std::vector<AccessoryInfo>& installed, AccessoryStat stat);

/// A choice of qualities for decomposing many accessories at once.
struct QualitySelection {
    std::uint32_t mask = 0;  ///< Bit q selects quality q.

    bool contains(int quality) const { return (mask >> quality & 1) != 0; }
    void set(int quality, bool isSelected) { mask = isSelected ? mask | 1U << quality : mask & ~(1U << quality); }
};

/// What decomposing some accessories gives back.
struct DecomposeRefund {
    std::vector<SidCount> fragments;  ///< In the order of their sids.
    std::int64_t gold = 0;

    static DecomposeRefund of(const std::vector<AccessoryInfo>& accessories);
};

}  // namespace morvask
