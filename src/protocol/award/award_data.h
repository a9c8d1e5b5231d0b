#pragma once

#include <array>
#include <string_view>

#include "base/json.h"
#include "protocol/wire.h"

namespace morvask::protocol {

/// So many of one item or of one aircraft kind.
struct AwardEntry {
    std::int64_t sid = 0;
    std::int64_t count = 0;

    /// From `[sid, count]`.
    static AwardEntry fromJson(const Json& pair);
    bool operator==(const AwardEntry&) const = default;
};

/// Whatever the player is given. On the wire a mask says which of the values follow; a value left out is 0.
struct AwardData {
    std::int64_t exp = 0;
    std::int64_t reputation = 0;
    std::int64_t pvePoint = 0;
    std::int64_t gems = 0;
    std::int64_t money = 0;
    std::int64_t steel = 0;
    std::int64_t oil = 0;
    std::int64_t silicon = 0;
    std::int64_t titanium = 0;
    std::int64_t contribution = 0;
    std::int64_t allianceTechPoint = 0;
    std::int64_t vipPoint = 0;
    std::int64_t achiPoint = 0;
    std::int64_t arenaIntegral = 0;
    std::vector<AwardEntry> props;
    std::vector<AwardEntry> aircrafts;
    /// Only in awards that a rule table describes for display; it never travels.
    std::int64_t threeGems = 0;

    bool isEmpty() const { return *this == AwardData{}; }
    /// Entries of the same sid are merged.
    AwardData& operator+=(const AwardData& other);
    bool operator==(const AwardData&) const = default;

    void fields(Wire& wire);
    /// From an object with any of the members' names: `{"gems": 10, "props": [[200, 1]]}`.
    static AwardData fromJson(const Json& json);
};

/// One of an award's counts.
struct AwardCount {
    std::string_view name;
    std::int64_t AwardData::*value;
    /// Its bit of the mask; 0 for a count that never travels.
    std::uint32_t mask;
};

/// In wire order, which is not the order of the bits.
inline constexpr std::array<AwardCount, 15> kAwardCounts{{
    {"exp", &AwardData::exp, 1U << 0},
    {"reputation", &AwardData::reputation, 1U << 1},
    {"pvePoint", &AwardData::pvePoint, 1U << 14},
    {"gems", &AwardData::gems, 1U << 2},
    {"money", &AwardData::money, 1U << 3},
    {"steel", &AwardData::steel, 1U << 4},
    {"oil", &AwardData::oil, 1U << 5},
    {"silicon", &AwardData::silicon, 1U << 6},
    {"titanium", &AwardData::titanium, 1U << 7},
    {"contribution", &AwardData::contribution, 1U << 10},
    {"allianceTechPoint", &AwardData::allianceTechPoint, 1U << 11},
    {"vipPoint", &AwardData::vipPoint, 1U << 12},
    {"achiPoint", &AwardData::achiPoint, 1U << 13},
    {"arenaIntegral", &AwardData::arenaIntegral, 1U << 15},
    {"threeGems", &AwardData::threeGems, 0},
}};

}  // namespace morvask::protocol
