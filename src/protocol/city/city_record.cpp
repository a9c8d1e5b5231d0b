/*
 * Fixes the wire order of the city's part of the player record: plain values first, then the
 * nested records. No length or tag is written between them here, so a line moved or resized at one
 * end alone misreads what follows.
 */
#include "protocol/city/city_record.h"

namespace morvask::protocol {

void CityRecord::fields(Wire& wire) {
    wire.s16(worldPositionX);
    wire.s16(worldPositionY);
    wire.u8(npcMaxLvl);
    wire.u32(fighting);
    wire.u32(achieve);
    wire.u32(arenaIntegral);
    wire.u8(militaryRank);
    wire.s16(seniorDLevel);
    wire.s32(honor);
    wire.s32(revenge);
    wire.s8(showType);
    wire.record(resources);
    wire.record(buildingsInfo);
    wire.record(buffQueue);
    wire.record(chapterBuffs);
    wire.record(skills);
    wire.record(technologiesInfo);
    wire.record(aircraftProduceQueue);
    wire.record(aircraftBox);
    wire.record(armyTask);
    wire.record(strengthening);
    wire.record(accessories);
}

}  // namespace morvask::protocol
