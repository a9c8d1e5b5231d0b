/*
 * Brings the replies that yield a battle into the one form that the simulation takes. A bare
 * record comes without end data; a battle fought just now also carries its result and its award,
 * which is passed along here and not granted.
 */
#include "game/battle/fight_data.h"

#include "base/log.h"
#include "rules/battle/camp.h"

namespace morvask {
namespace {

FightData foughtNow(const protocol::FightInitData& record, EndData endData) {
    FightData data = FightData::from(record);
    data.endData = std::move(endData);
    return data;
}

}  // namespace

FightData FightData::from(const protocol::FightInitData& record) {
    // The other overloads come through here too, so each battle's record is logged once.
    logInfo("Battle record {}", protocol::encode(record).toHex());
    return {.fightInitData = {record}};
}

FightData FightData::from(const protocol::StarFightReply& reply) {
    return foughtNow(reply.fightInitData, {reply.isWinner, reply.starNum, reply.awardData});
}

FightData FightData::from(const protocol::TransportFightReply& reply) {
    return foughtNow(reply.fightInitData, {.isWinner = reply.isWinner, .awardData = reply.awardData});
}

FightData FightData::from(const protocol::ArenaFightReply& reply) {
    // The result is derived from the record: the player counts as the winner when camp 1 has won.
    const bool isWinner = Camp{reply.fightInitData.winner} == Camp::CAMP1;
    return foughtNow(reply.fightInitData, {.isWinner = isWinner, .awardData = reply.awardData});
}

}  // namespace morvask
