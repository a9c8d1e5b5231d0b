#pragma once

#include "protocol/strengthening/strengthening_records.h"
#include "rules/aircraft/aircraft_table.h"

namespace morvask {

/// The laboratory's three transport lines.
extern template class Table<LabelRow>;

inline const Table<LabelRow> TransportLine_temp{"TransportLine_temp", &LabelRow::id};

/// The strengthening of one aircraft tier: a flat bonus on attack and hit points, added after all percentages.
struct AircraftStrengInfo : protocol::AircraftStrengRecord {
    /// The levels of `tier` in a player's record.
    static AircraftStrengInfo of(const protocol::AircraftStrengBoxRecord& box, int tier);

    int getMAXLevel() const { return fighterLevel * 10; }

    /// The data cores that the next level costs.
    int getAttackNeedPropNum() const { return needPropNum(atkLevel); }
    int getHpNeedPropNum() const { return needPropNum(hpLevel); }

    double getAttackFromSid(int sid) const { return Aircraft_temp.at(sid).addAttack * atkLevel; }
    double getHpFromSid(int sid) const { return Aircraft_temp.at(sid).addHp * hpLevel; }

    /// Both stop at the maximum.
    void levelUPAttack() { atkLevel = std::min(atkLevel + 1, getMAXLevel()); }
    void levelUPHp() { hpLevel = std::min(hpLevel + 1, getMAXLevel()); }

    /// Writes these levels into a player's record.
    void storeIn(protocol::AircraftStrengBoxRecord& box) const;

private:
    int needPropNum(int level) const;
};

/// The diamonds that stand in for missing data cores. Not rounded.
double missingCoresPrice(int missingCores);

}  // namespace morvask
