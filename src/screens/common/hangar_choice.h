#pragma once

#include <cstddef>

/// Which of the two hangars a shortcut to aircraft production opens. Both the right bar's production icon and the
/// battle result's "produce aircraft" choice go through here, so that they agree.
namespace morvask::HangarChoice {

/// What the choice needs of one hangar.
struct Hangar {
    int location = 0;
    /// 0 while it is not built.
    int level = 0;
    /// Its running production orders.
    std::ptrdiff_t orders = 0;
};

/// The rules, in order:
/// 1. First choice: the hangar with the higher level; hangar one when the levels are equal (also when neither is
///    built, so its window offers to build it).
/// 2. Overflow: when the first choice holds `perHangar` orders or more and the other holds fewer, the other opens,
///    even when it is not built yet: its window is where the player builds it and then produces.
int choose(const Hangar& one, const Hangar& two, std::ptrdiff_t perHangar);

/// The orders of the hangar at `location`: 0 while it is not built.
std::ptrdiff_t ordersAt(int location);

/// `choose` for the player's two hangars, each taking the VIP production queue count of orders.
int hangarToOpen();

}  // namespace morvask::HangarChoice
