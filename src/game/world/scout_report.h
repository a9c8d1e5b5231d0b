#pragma once

#include "game/world/march_target_info.h"
#include "protocol/world/scout_info.h"

namespace morvask {

/// A scout's report as the client keeps it: its time shifted, and a point's `targetName2` in the player's language.
struct ScoutReport : protocol::ScoutInfo {
    ScoutReport(const protocol::ScoutInfo& received, const MarchTargetInfo& target);

    /// The shorter form of a point's name; empty for a city.
    std::string targetName;
    /// For an attack that starts from the report.
    MarchTargetInfo data;
};

}  // namespace morvask
