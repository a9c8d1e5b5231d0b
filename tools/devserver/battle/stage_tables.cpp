/*
 * Reads the rows for computer-held stages and transport runs from JSON, each with its enemy squad
 * and award.
 */
#include "devserver/battle/stage_tables.h"

namespace morvask::devserver {

// `firstAward` alone may be left out; it is then an empty award.
StageRow StageRow::fromJson(const Json& json) {
    return {
        .sid = json.get<int>("sid"),
        .enemy = json.get<ComputerEnemy>("enemy"),
        .award = json.get<protocol::AwardData>("award"),
        .firstAward = json.get<protocol::AwardData>("firstAward", {}),
    };
}

TransportRunRow TransportRunRow::fromJson(const Json& json) {
    return {
        .id = json.get<int>("id"),
        .limitLevel = json.get<int>("limitLevel"),
        .maxNum = json.get<int>("maxNum"),
        .enemy = json.get<ComputerEnemy>("enemy"),
        .award = json.get<protocol::AwardData>("award"),
    };
}

}  // namespace morvask::devserver
