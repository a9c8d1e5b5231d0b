/*
 * Changes the city's honour values with an event for each change, and derives badge and soldier
 * figures from the rule tables. The values live in UserInfo, so this manager holds no copy that
 * could drift from the login's records.
 */
#include "game/honour/honor_manager.h"

#include "game/icon_path.h"
#include "game/player/player_instance.h"
#include "rules/honour/honour_tables.h"

namespace morvask {
namespace {

constexpr double kBadgeScale = 0.6;
constexpr double kBadgeWidth = 200;

/// Where the drawing ends within the badge's picture: the higher the rank, the wider.
double drawnWidth(int rank) {
    constexpr std::array<double, 13> widths{150, 150, 150, 160, 160, 160, 175, 175, 175, 185, 185, 185, 195};
    constexpr double widest = 205;
    // Rank 1 gives 150 and rank 13 gives 195; 0 and ranks above 13 take the widest, 205.
    return rank >= 1 && rank <= std::ssize(widths) ? widths[static_cast<std::size_t>(rank - 1)] : widest;
}

}  // namespace

void HonorManager::setSeniorDLevel(int level) {
    set(city().seniorDLevel, level, EVT_TYPE_SENIORDLEVEL_REFRESH);
    // Must follow the store above, as the power is to be computed from the new level.
    PlayerInstance::get().setPlayerFightLogic();
}

int HonorManager::getAddSoliders() const {
    return seniorDLevelRow(getSeniorDLevel()).addSoldiers;
}

std::string HonorManager::getMilitaryRankName(int rank) {
    const MilitaryRankRow* row = MilitaryRank_temp.find(rank);
    return row ? row->name : "uc983";
}

std::string HonorManager::getMilitaryRankIcon(int rank) {
    const MilitaryRankRow* row = MilitaryRank_temp.find(rank);
    return row ? iconPathOf(row->icon) : std::string{};
}

double HonorManager::getShowMilitaryOffset(int rank, double scale) {
    // For rank 1 at scale 1 this is 0.6 * 150 = 90, and the function below gives 0.6 * (200 - 150)
    // = 30.
    return kBadgeScale * scale * drawnWidth(rank);
}

double HonorManager::getShowLeftMilitaryOffset(int rank, double scale) {
    return kBadgeScale * scale * (kBadgeWidth - drawnWidth(rank));
}

void HonorManager::set(int& field, int value, const Event<>& event) {
    // The event is raised even when the value stays the same.
    field = value;
    dispatchEvent(event);
}

}  // namespace morvask
