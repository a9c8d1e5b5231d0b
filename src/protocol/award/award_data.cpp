/*
 * Converts awards to and from the wire, reads them from JSON and adds them up. The table
 * kAwardCounts drives all three for the plain counts, while props and aircrafts are handled beside
 * it as lists.
 */
#include "protocol/award/award_data.h"

#include <algorithm>

namespace morvask::protocol {
namespace {

// Bits 8 and 9 are the ones that kAwardCounts leaves free.
constexpr std::uint32_t ADD_PROP = 1U << 8;
constexpr std::uint32_t ADD_AIRCRAFT = 1U << 9;
// The u8 holds two numbers per entry: 127 entries make 254, while 128 would need 256.
constexpr std::size_t kMostEntries = 127;

std::uint32_t maskOf(const AwardData& award) {
    std::uint32_t mask = 0;
    for (const AwardCount& count : kAwardCounts) {
        // A count with mask 0 sets no bit even when it is not zero, which keeps threeGems off the
        // wire.
        if (award.*count.value != 0) mask |= count.mask;
    }
    if (!award.props.empty()) mask |= ADD_PROP;
    if (!award.aircrafts.empty()) mask |= ADD_AIRCRAFT;
    return mask;
}

/// The list's count says how many numbers follow, two for each entry.
void entries(Wire& wire, std::vector<AwardEntry>& list) {
    if (list.size() > kMostEntries) throw std::length_error{"an award has more entries than its count can say"};
    std::size_t numbers = 2 * list.size();
    wire.u8(numbers);
    wire.repeat(numbers / 2, list, [&](AwardEntry& entry) {
        wire.u32(entry.sid);
        wire.u32(entry.count);
    });
}

void merge(std::vector<AwardEntry>& list, const std::vector<AwardEntry>& added) {
    for (const AwardEntry& entry : added) {
        // Adding [200, 2] to a list with [200, 1] gives [200, 3]; a sid not yet listed goes to the
        // end.
        const auto same = std::ranges::find(list, entry.sid, &AwardEntry::sid);
        if (same == list.end()) {
            list.push_back(entry);
        } else {
            same->count += entry.count;
        }
    }
}

}  // namespace

AwardEntry AwardEntry::fromJson(const Json& pair) {
    return {pair.items().at(0).as<int>(), pair.items().at(1).as<int>()};
}

AwardData& AwardData::operator+=(const AwardData& other) {
    for (const AwardCount& count : kAwardCounts) this->*count.value += other.*count.value;
    merge(props, other.props);
    merge(aircrafts, other.aircrafts);
    return *this;
}

void AwardData::fields(Wire& wire) {
    // Reading replaces this mask with the received one. Values whose bit is clear are left
    // untouched, so read into a fresh award. Writing 10 gems and one prop 200 gives mask 4 + 256 =
    // 260, then 10, 2, 200, 1.
    std::uint32_t mask = maskOf(*this);
    wire.u32(mask);
    for (const AwardCount& count : kAwardCounts) {
        if (mask & count.mask) wire.u32(this->*count.value);
    }
    if (mask & ADD_PROP) entries(wire, props);
    if (mask & ADD_AIRCRAFT) entries(wire, aircrafts);
}

AwardData AwardData::fromJson(const Json& json) {
    AwardData award;
    for (const AwardCount& count : kAwardCounts) award.*count.value = json.get<std::int64_t>(count.name, 0);
    award.props = json.get<std::vector<AwardEntry>>("props", {});
    award.aircrafts = json.get<std::vector<AwardEntry>>("aircrafts", {});
    return award;
}

}  // namespace morvask::protocol
