/*
 * Carries a scout's report in a fixed order, mail header first, and ends it with two parts that
 * are each present only if the flag byte before them says so.
 */
#include "protocol/world/scout_info.h"

namespace morvask::protocol {
namespace {

/// A signed byte that is above 0 when an optional part follows.
bool follows(Wire& wire, bool isPresent) {
    int flag = isPresent;
    wire.s8(flag);
    return flag > 0;
}

void signedSlot(Wire& wire, AircraftSlot& slot) {
    wire.s16(slot.sid);
    // An empty slot is its sid alone; reading a count here would shift all that follows.
    if (slot.sid > 0) {
        wire.s16(slot.count);
    } else if (wire.isReading()) {
        slot = {};
    }
}

}  // namespace

void ScoutInfo::fields(Wire& wire) {
    BaseMailInfo::fields(wire);
    wire.s8(scoutType);
    wire.s16(x);
    wire.s16(y);
    wire.s8(resourceType);
    wire.s32(resourceEfficiency);
    wire.str(targetName2);
    wire.str(garrisonName);
    wire.s32(fightValue);
    if (follows(wire, !defendAircrafts.isEmpty())) {
        for (AircraftSlot& slot : defendAircrafts) signedSlot(wire, slot);
    }
    if (follows(wire, robResources.has_value())) {
        // On reading, emplace makes the five amounts that the loop then fills.
        for (std::int64_t& amount : robResources ? *robResources : robResources.emplace()) wire.s32(amount);
    }
}

}  // namespace morvask::protocol
