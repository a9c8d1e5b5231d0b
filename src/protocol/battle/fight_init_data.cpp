/*
 * Puts the battle record on the wire and reads it back: seed and result first, then each camp with
 * its six positions. Real-valued statistics pass through scaled as whole numbers.
 */
#include "protocol/battle/fight_init_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvask::protocol {
namespace {

/// A real number that travels as `value * scale`, rounded and held to what `Integer` can carry.
template <class Integer>
void scaled(Wire& wire, double& value, double scale) {
    constexpr double kMax = std::numeric_limits<Integer>::max();
    // Clamped before the cast, because converting a double that the integer cannot hold is
    // undefined. At scale 100, 7.126 travels as 713 and is read back as 7.13.
    auto whole = static_cast<Integer>(std::clamp(std::round(value * scale), 0.0, kMax));
    if constexpr (sizeof(Integer) == 4) {
        wire.u32(whole);
    } else {
        wire.u16(whole);
    }
    if (wire.isReading()) value = whole / scale;
}

}  // namespace

void BattleSlot::fields(Wire& wire) {
    wire.u16(sid);
    if (empty()) return;
    wire.u16(count);
    for (double* value : {&singleAttack, &singleHp}) scaled<std::uint32_t>(wire, *value, 100);
    for (double* value : {&baseHit, &baseDodge, &baseCrit, &baseCritResist}) scaled<std::uint16_t>(wire, *value, 100);
    // At this scale a u16 reaches 65.535; at 100 it reaches 655.35.
    for (double* value : {&restraint, &antiRestraint, &critIncr, &critReduce}) {
        scaled<std::uint16_t>(wire, *value, 1000);
    }
    // These checks need the values above, so they come last. Empty positions have already
    // returned.
    wire.require(sid <= kAircraftKinds, "a squadron of an unknown aircraft");
    wire.require(count > 0 && singleHp > 0, "a squadron without hit points");
}

void BattleCamp::fields(Wire& wire) {
    wire.u32(id);
    wire.u16(level);
    wire.str(name);
    wire.u8(headPhotoId);
    wire.u32(playerBuffCode);
    for (int* rate : {&continuesAT_1, &continuesAT_2, &continuesAT_3, &continuesAT_4}) wire.u8(*rate);
    for (BattleSlot& slot : aircrafts) wire.record(slot);
}

void FightInitData::fields(Wire& wire) {
    wire.u32(seed);
    wire.u8(winner);
    wire.u8(first);
    wire.record(camp1);
    wire.record(camp2);
}

}  // namespace morvask::protocol
