/*
 * Reads or writes the login record part by part in one fixed order, so moving or resizing a part
 * shifts all that follow it.
 */
#include "protocol/player/player_record.h"

namespace morvask::protocol {

void PlayerRecord::fields(Wire& wire) {
    wire.record(profile);
    wire.record(propsInfo);
    wire.record(battlesInfo);
    wire.record(alliance);
    wire.record(city);
    wire.record(task);
    wire.record(dailyTask);
    wire.record(dailyStates);
    wire.record(states);
    // Both lists have the same type: swapping these two lines would still decode, but exchange
    // friends and black list.
    wire.record(friends);
    wire.record(blackList);
    wire.record(dynamicActivities);
    wire.str(arenaFirstName);
    wire.record(supplyLine);
    wire.record(warnings);
    wire.s32(announceCrc);
    wire.record(formations);
}

}  // namespace morvask::protocol
