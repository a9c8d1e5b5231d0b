#pragma once

#include <array>
#include <cstdint>

namespace morvask {

/// The bit of an award in the mask of those claimed; `index` counts from 0.
constexpr std::uint32_t claimBit(int index) {
    return index >= 0 && index < 32 ? 1U << index : 0;
}

inline constexpr int kSignCycleDays = 5;
/// The count of sign-ins starts again from 0 when it would pass this.
inline constexpr int kMostCountedSigns = 30;

// The sign-in counts once `added` more sign-ins are made, as the client and the server alike count them on. Summed in
// 64 bits, as a count that the server sent may be the largest int.

/// The cycle starts again at 0 when its count reaches the cycle's length or lies past it.
constexpr std::int64_t dailySignsAfter(std::int64_t signs, int added) {
    const std::int64_t sum = signs + added;
    return sum < kSignCycleDays ? sum : 0;
}

/// The count towards the tiers starts again at 0 when it passes the most that it counts.
constexpr std::int64_t countedSignsAfter(std::int64_t signs, int added) {
    const std::int64_t sum = signs + added;
    return sum <= kMostCountedSigns ? sum : 0;
}

inline constexpr int kGrowthPlanPrice = 998;
inline constexpr int kGrowthPlanVipLevel = 3;

/// The player level from which the big wheel turns, and its draws a day, of which the first is free.
inline constexpr int kBigWheelLevel = 15;
inline constexpr int kBigWheelDrawsPerDay = 50;

/// The amounts of one resource that earn the tiers of the collecting activity.
inline constexpr std::array kCollectGoals{5'000'000, 20'000'000, 60'000'000, 120'000'000};

/// The place of the diamond pack that earns each first-recharge tier: in Android's own stores, and in all others.
inline constexpr std::array<std::array<int, 3>, 2> kRechargeTierPacks{{{0, 2, 3}, {0, 3, 4}}};

/// Whether the packs bought earn a first-recharge tier.
constexpr bool earnsRechargeTier(std::uint32_t rechargeMark, int sdkType, int tier) {
    const auto& packs = kRechargeTierPacks.at(static_cast<std::size_t>(sdkType));
    return (rechargeMark & claimBit(packs.at(static_cast<std::size_t>(tier)))) != 0;
}

}  // namespace morvask
