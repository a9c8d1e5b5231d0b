#pragma once

#include "ui/windows/route_table.h"

namespace morvask::routes {

/// The arena ladder. Its opener has asked for the arena's base information.
struct Arena {
    static constexpr int kChallengeTab = 1;
    static constexpr int kSquadTab = 2;
    static constexpr int kRankingTab = 3;

    int tab = kChallengeTab;
    bool replacesTop = false;
};

}  // namespace morvask::routes
