/*
 * Runs HangarChoice::choose over pairs of hangars and compares the number it returns with the one
 * that should open; when nothing tells the two apart, the first is expected.
 */
#include <gtest/gtest.h>

#include "screens/common/hangar_choice.h"

namespace morvask::test {
namespace {

using HangarChoice::Hangar;

constexpr int kOne = 2;
constexpr int kTwo = 3;

TEST(HangarChoice, TheHigherHangarOpensUnlessItIsFullAndTheOtherHasRoomBuiltOrNot) {
    const struct {
        const char* situation;
        // Each is a number, a level (0 when not built) and the orders held; an unbuilt hangar
        // counts as having room.
        Hangar one, two;
        int perHangar;
        int opens;
    } cases[] = {
        {"neither built", {kOne, 0, 0}, {kTwo, 0, 0}, 1, kOne},
        {"only one, free", {kOne, 3, 0}, {kTwo, 0, 0}, 1, kOne},
        {"only one, full: the unbuilt one opens", {kOne, 3, 1}, {kTwo, 0, 0}, 1, kTwo},
        {"only two, free", {kOne, 0, 0}, {kTwo, 2, 0}, 1, kTwo},
        {"only two, full: the unbuilt one opens", {kOne, 0, 0}, {kTwo, 2, 1}, 1, kOne},
        {"equal levels, both free", {kOne, 4, 0}, {kTwo, 4, 0}, 1, kOne},
        {"equal levels, one full", {kOne, 4, 1}, {kTwo, 4, 0}, 1, kTwo},
        {"equal levels, both full", {kOne, 4, 1}, {kTwo, 4, 1}, 1, kOne},
        {"two higher, both full", {kOne, 3, 1}, {kTwo, 5, 1}, 1, kTwo},
        {"two higher and full, one free", {kOne, 3, 0}, {kTwo, 5, 1}, 1, kOne},
        {"one higher, room for a second order", {kOne, 5, 1}, {kTwo, 3, 0}, 2, kOne},
        {"one higher, above a lowered allowance", {kOne, 5, 3}, {kTwo, 3, 1}, 2, kTwo},
    };
    // Full means at or above the allowance: with 3 orders against 2, the level 5 hangar loses to
    // the level 3 one holding 1.
    for (const auto& c : cases) EXPECT_EQ(HangarChoice::choose(c.one, c.two, c.perHangar), c.opens) << c.situation;
}

}  // namespace
}  // namespace morvask::test
