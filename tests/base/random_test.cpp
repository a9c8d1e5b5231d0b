/*
 * Checks the generator against the standard library's and the ranges of the helpers built on
 * random draws.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace morvask {
namespace {

TEST(Random, FollowsTheStandardMersenneTwister) {
    Random ours;
    for (const std::uint32_t seed : {0U, 1U, 20261226U, 0xffffffffU}) {
        ours.setSeed(seed);
        std::mt19937 standard{seed};
        // 2000 draws go well past the twister's 624 words of state, so its refill is compared too.
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.next(), standard()) << "seed " << seed << ", draw " << i;
    }
}

TEST(Random, OnlyTheFreeFunctionIncludesItsMaximum) {
    Random generator;
    std::set<int> between, inclusive;
    // With so few possible values, 200 draws make a missing one practically impossible.
    for (int i = 0; i < 200; ++i) {
        between.insert(generator.randomBetweenInt(-1, 2));
        inclusive.insert(random(-1, 2));
    }
    EXPECT_EQ(between, (std::set{-1, 0, 1}));
    EXPECT_EQ(inclusive, (std::set{-1, 0, 1, 2}));
}

TEST(Random, SelectionDrawsDifferentElements) {
    for (int round = 0; round < 100; ++round) {
        auto drawn = randomSelect(std::vector{1, 2, 3}, 3);
        std::ranges::sort(drawn);
        EXPECT_EQ(drawn, (std::vector{1, 2, 3}));
    }
    // Asking for more than there is returns the whole list in its own order.
    EXPECT_EQ(randomSelect(std::vector{3, 1}, 5), (std::vector{3, 1}));
}

}  // namespace
}  // namespace morvask
