#include "support/ports.h"

#include "support/folders.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>

namespace morvask::test {
namespace {

constexpr int kLowest = 45000;

// Each test keeps its leases in a folder of its own, so that no other test on the machine holds one of its pairs.
TEST(PortLease, AHeldPairIsPassedOverUntilItsLeaseEnds) {
    const TempFolder leases;
    std::optional<PortLease> first{std::in_place, kLowest, 2, leases.path()};
    const PortLease second{kLowest, 2, leases.path()};
    EXPECT_NE(first->first(), second.first());
    for (const PortLease* lease : {static_cast<const PortLease*>(&*first), &second}) {
        EXPECT_TRUE(lease->first() == kLowest || lease->first() == kLowest + 2) << lease->first();
        EXPECT_EQ(lease->second(), lease->first() + 1);
    }
    EXPECT_THROW(PortLease(kLowest, 2, leases.path()), std::runtime_error);

    const int freed = first->first();
    first.reset();
    EXPECT_EQ(PortLease(kLowest, 2, leases.path()).first(), freed);
}

TEST(PortLease, AMovedLeaseKeepsItsPairHeld) {
    const TempFolder leases;
    PortLease lease{kLowest + 10, 1, leases.path()};
    const PortLease moved = std::move(lease);
    EXPECT_EQ(moved.first(), kLowest + 10);
    EXPECT_THROW(PortLease(kLowest + 10, 1, leases.path()), std::runtime_error);
}

}  // namespace
}  // namespace morvask::test
