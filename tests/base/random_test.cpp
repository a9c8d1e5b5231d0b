#include "base/random.h"

#include <gtest/gtest.h>

#include <random>

namespace morvask {
namespace {

TEST(Random, FollowsTheStandardMersenneTwister) {
    Random ours;
    for (const std::uint32_t seed : {0U, 1U, 20261226U, 0xffffffffU}) {
        ours.setSeed(seed);
        std::mt19937 standard{seed};
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.next(), standard()) << "seed " << seed << ", draw " << i;
    }
}

TEST(Random, OnlyTheFreeFunctionIncludesItsMaximum) {
    Random generator;
    std::set<int> between, inclusive;
    for (int i = 0; i < 200; ++i) {
        between.insert(generator.randomBetweenInt(-1, 2));
        inclusive.insert(random(-1, 2));
    }
    EXPECT_EQ(between, (std::set{-1, 0, 1}));
    EXPECT_EQ(inclusive, (std::set{-1, 0, 1, 2}));
}

}  // namespace
}  // namespace morvask
