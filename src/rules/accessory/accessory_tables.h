#pragma once

#include <array>
#include <string>

#include "rules/aircraft/aircraft_table.h"
#include "rules/table.h"

namespace morvask {

/// Each aircraft class has one slot of each slot type, 1 to 6.
inline constexpr int kAccessorySlotTypes = 6;
/// Qualities run from 0; 2 is shown as purple and 3 as orange.
inline constexpr int kAccessoryQualities = 4;

/// The player level that unlocks a slot type.
constexpr int slotLevelLock(int slotType) {
    return 5 + 5 * slotType;
}

constexpr int accessorySidOf(int quality, int slotType) {
    return 10 * quality + slotType;
}

/// One kind of accessory. The bonuses are percent per level.
struct AccessoryRow {
    int accessSid;
    std::string icon;
    std::string name;
    int type;  ///< The slot type.
    int quality;
    int bluePrintSid;
    double life;
    double attack;
    double antiRestraint;
    double restraint;
    double violenceFree;    ///< Less critical damage taken.
    double violenceInjury;  ///< More critical damage dealt.

    static AccessoryRow fromJson(const Json& json);
};

extern template class Table<AccessoryRow>;
extern template class Table<LabelRow>;

inline const Table<AccessoryRow> Accessory_temp{"Accessory_temp", &AccessoryRow::accessSid};
/// The three card kinds of the blueprint draw.
inline const Table<LabelRow> AccessoryDrawCard_temp{"AccessoryDrawCard_temp", &LabelRow::id};

/// The diamonds for one draw of card kind 1, 2 or 3.
constexpr int drawCardPrice(int card) {
    return std::array{20, 80, 360}.at(card - 1);
}
/// The one kind that can be drawn ten times at once, for the price of nine.
inline constexpr int kTenDrawCard = 3;
inline constexpr int kTenDrawPrice = 9 * drawCardPrice(kTenDrawCard);

/// The blueprint fragments that one blueprint of a quality decomposes into.
SidCount bluePrintFragments(int quality);
/// The fragments that buy a blueprint; nothing for one that is not on offer.
std::optional<SidCount> bluePrintExchangePrice(int bluePrintSid);
/// The kind that a blueprint makes; null for any other item.
const AccessoryRow* accessoryOfBluePrint(int bluePrintSid);

}  // namespace morvask
