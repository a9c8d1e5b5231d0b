/*
 * Works out which parts of a held award are still to be granted by comparing counters. The `told`
 * functions raise counters that all held awards share; each award copies them when it is made and,
 * on `grant`, leaves out the parts whose counters have moved since. Only a change matters, not how
 * often a part was told.
 */
#include "game/award/held_award.h"

#include "game/award/award_data_decoder.h"

namespace morvask {
namespace {

// A sid that was never told reads as 0, without being inserted. The first telling makes it 1,
// which differs from a copy taken before.
std::uint64_t markOf(const std::map<std::int64_t, std::uint64_t>& marks, std::int64_t sid) {
    const auto found = marks.find(sid);
    return found == marks.end() ? 0 : found->second;
}

}  // namespace

HeldAward::HeldAward(protocol::AwardData award) : award_{std::move(award)}, since_{marks()} {}

HeldAward::Marks& HeldAward::marks() {
    static Marks marks;
    return marks;
}

void HeldAward::grant() {
    // Covers a default-constructed award, a dropped one and a second call, as the award is reset
    // once granted.
    if (!award_) return;
    AwardDataDecoder::addAWard(untold());
    award_.reset();
}

protocol::AwardData HeldAward::untold() const {
    const Marks& now = marks();
    protocol::AwardData award = *award_;
    // The five resources share one counter, so one telling removes them all from the award.
    if (now.resources != since_.resources) award.money = award.steel = award.oil = award.silicon = award.titanium = 0;
    if (now.diamonds != since_.diamonds) award.gems = 0;
    if (now.experience != since_.experience) award.exp = 0;
    if (now.energy != since_.energy) award.pvePoint = 0;
    if (now.arenaPoints != since_.arenaPoints) award.arenaIntegral = 0;
    // Items are judged one by one: if only item 12 was told since, its entry goes and the others
    // stay.
    std::erase_if(award.props, [&](const protocol::AwardEntry& prop) {
        return markOf(now.props, prop.sid) != markOf(since_.props, prop.sid);
    });
    std::erase_if(award.aircrafts, [&](const protocol::AwardEntry& aircraft) {
        // An aircraft is left out when either it or the whole fleet was told.
        return now.everyAircraft != since_.everyAircraft ||
               markOf(now.aircraft, aircraft.sid) != markOf(since_.aircraft, aircraft.sid);
    });
    return award;
}

void HeldAward::toldResources() {
    ++marks().resources;
}

void HeldAward::toldDiamonds() {
    ++marks().diamonds;
}

void HeldAward::toldExperience() {
    ++marks().experience;
}

void HeldAward::toldEnergy() {
    ++marks().energy;
}

void HeldAward::toldArenaPoints() {
    ++marks().arenaPoints;
}

void HeldAward::toldProp(std::int64_t sid) {
    ++marks().props[sid];
}

void HeldAward::toldAircraft(std::int64_t sid) {
    ++marks().aircraft[sid];
}

void HeldAward::toldEveryAircraft() {
    ++marks().everyAircraft;
}

}  // namespace morvask
