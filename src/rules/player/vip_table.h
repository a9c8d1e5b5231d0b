#pragma once

#include "base/time_utils.h"
#include "rules/table.h"

namespace morvask {

/// The privileges of a VIP level. Speeds and additions are percentages; purchases and donations are per day.
struct VipRow {
    int level;
    /// The diamonds to recharge in all to get here.
    int needGems;
    /// The points it takes to get here from the level below.
    int point;
    int formationNum;
    /// The rest of a construction or research that a speed-up finishes free of charge.
    Seconds freeTime;
    /// Energy purchases.
    int pointCount;
    int battleQueueCount;
    int buildQueueCount;
    int techQueueCount;
    int produceQueueCount;
    int produceSpeed;
    int reconstructSpeed;
    int marchSpeed;
    int techSpeed;
    int checkPointExp;
    int steelAdd;
    int oilAdd;
    int siliconAdd;
    int arenaChallengePointBuyNum;
    int supplyLineBuyNum;
    int donateNum;

    static VipRow fromJson(const Json& json);
};

extern template class Table<VipRow>;

inline const Table<VipRow> Vip{"Vip", &VipRow::level};

/// A level above the top one reads the top one's row.
const VipRow& vipRow(int level);

}  // namespace morvask
