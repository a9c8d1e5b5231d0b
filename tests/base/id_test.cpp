#include "base/id.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace morvask {
namespace {

template <class To, class From>
concept Converts = requires(From from, void (*take)(To)) {
    take(from);
};

// One kind of id is never taken for another, nor made from a bare number without saying so.
static_assert(!Converts<PlayerId, AllianceId>);
static_assert(!Converts<AllianceId, PlayerId>);
static_assert(!Converts<BuildingId, AircraftId>);
static_assert(!Converts<PlayerId, std::int64_t>);
static_assert(!Converts<std::int64_t, PlayerId>);
static_assert(!std::equality_comparable_with<PlayerId, AllianceId>);

TEST(Id, ComparesHashesAndLogsAsItsNumber) {
    EXPECT_LT(PlayerId{-1}, PlayerId{2});
    EXPECT_EQ(PlayerId{}, PlayerId{0});
    const std::unordered_set<AllianceId> seen{AllianceId{7}, AllianceId{7}, AllianceId{1LL << 40}};
    EXPECT_EQ(seen.size(), 2U);
    EXPECT_EQ(fmt::format("{} {:>3}", AllianceId{1LL << 40}, PlayerId{5}), "1099511627776   5");
}

}  // namespace
}  // namespace morvask
