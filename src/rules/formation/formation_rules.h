#pragma once

#include <array>
#include <optional>

#include "protocol/formation/formation_records.h"

namespace morvask {

struct FormationOpenState {
    bool isOpen;
    std::optional<int> limitVipLvl;  ///< While it is closed: the VIP level that opens it.
};

/// Whether a player of that VIP level may use saved formation `id`.
constexpr FormationOpenState formationOpenState(int id, int vipLevel) {
    constexpr std::array<int, protocol::kFormationCount> kVipLevels{0, 3, 5, 8};
    constexpr int kTopVipLevel = 12;
    if (id < 0 || id >= protocol::kFormationCount) return {false, kTopVipLevel};
    if (vipLevel < kVipLevels[id]) return {false, kVipLevels[id]};
    return {true, std::nullopt};
}

}  // namespace morvask
