#pragma once

#include "base/event.h"
#include "game/player/user_info.h"

namespace morvask {

/// Military rank, senior command level, honour and revenge points. The values are the city's.
class HonorManager : public Manager<HonorManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_TYPE_MILITARYRANK_REFRESH{"evt_type_militaryrank_refresh"};
    static constexpr Event<> EVT_TYPE_SENIORDLEVEL_REFRESH{"evt_type_seniordlevel_refresh"};
    static constexpr Event<> EVT_TYPE_HONOR_REFRESH{"evt_type_honor_refresh"};
    static constexpr Event<> EVT_TYPE_REVENGE_REFRESH{"evt_type_revenge_refresh"};

    /// 0 for none.
    int getMilitaryRank() const { return city().militaryRank; }
    void setMilitaryRank(int rank) { set(city().militaryRank, rank, EVT_TYPE_MILITARYRANK_REFRESH); }
    int getSeniorDLevel() const { return city().seniorDLevel; }
    /// Also recomputes the fight power.
    void setSeniorDLevel(int level);
    int getHonor() const { return city().honor; }
    void setHonor(int points) { set(city().honor, points, EVT_TYPE_HONOR_REFRESH); }
    int getRevenge() const { return city().revenge; }
    void setRevenge(int points) { set(city().revenge, points, EVT_TYPE_REVENGE_REFRESH); }

    /// The aircraft that the senior command level adds to each squad position.
    int getAddSoliders() const;

    /// A text key; that of "no rank" for a rank without a row.
    static std::string getMilitaryRankName(int rank);
    /// The path of a rank's badge; empty for a rank without a row, 0 among them.
    static std::string getMilitaryRankIcon(int rank);
    /// How far a rank's name stands from the left edge of its badge, and what is left of the badge beyond that.
    static double getShowMilitaryOffset(int rank, double scale = 1);
    static double getShowLeftMilitaryOffset(int rank, double scale = 1);

private:
    static CityInfo& city() { return UserInfo::get().city; }
    void set(int& field, int value, const Event<>& event);
};

}  // namespace morvask
