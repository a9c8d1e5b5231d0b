/*
 * Builds the VIP rows from JSON and looks up the row for a level, capping it at the top one so
 * that a higher level keeps the top privileges.
 */
#include "rules/player/vip_table.h"

#include <algorithm>

namespace morvask {

VipRow VipRow::fromJson(const Json& json) {
    // Designated initializers must follow the declaration order of VipRow, so a new field goes to
    // the same place in both.
    return {
        .level = json.get<int>("level"),
        .needGems = json.get<int>("needGems"),
        .point = json.get<int>("point"),
        .formationNum = json.get<int>("formationNum"),
        .freeTime = json.get<Seconds>("freeTime"),
        .pointCount = json.get<int>("pointCount"),
        .battleQueueCount = json.get<int>("battleQueueCount"),
        .buildQueueCount = json.get<int>("buildQueueCount"),
        .techQueueCount = json.get<int>("techQueueCount"),
        .produceQueueCount = json.get<int>("produceQueueCount"),
        .produceSpeed = json.get<int>("produceSpeed"),
        .reconstructSpeed = json.get<int>("reconstructSpeed"),
        .marchSpeed = json.get<int>("marchSpeed"),
        .techSpeed = json.get<int>("techSpeed"),
        .checkPointExp = json.get<int>("checkPointExp"),
        .steelAdd = json.get<int>("steelAdd"),
        .oilAdd = json.get<int>("oilAdd"),
        .siliconAdd = json.get<int>("siliconAdd"),
        .arenaChallengePointBuyNum = json.get<int>("arenaChallengePointBuyNum"),
        .supplyLineBuyNum = json.get<int>("supplyLineBuyNum"),
        .donateNum = json.get<int>("donateNum"),
    };
}

namespace {

int topVipLevel() {
    // Takes the last row as the highest level, so the rows must be in ascending order.
    return Vip.rows().back().level;
}

}  // namespace

const VipRow& vipRow(int level) {
    // Only the upper end is capped: with a top level of 12, level 15 reads row 12, while a level
    // below the first row is passed on as it is.
    return Vip.at(std::min(level, topVipLevel()));
}

template class Table<VipRow>;

}  // namespace morvask
