#pragma once

#include "rules/resources/resource.h"

namespace morvask {

/// The researches with a fixed role. Sids 1 to 5 raise the output of the resource with that id.
namespace researchSid {
inline constexpr int kBuildingSpeed = 6;
inline constexpr int kCapacity = 7;
inline constexpr int kBattleExperience = 8;
inline constexpr int kMarchSpeed = 9;
/// Attack and hit points alternate from here on, class by class.
inline constexpr int kFirstAircraft = 101;
}  // namespace researchSid

/// What each level of every research adds.
inline constexpr int kResearchPercentPerLevel = 5;

struct ResearchRow {
    /// The research sid.
    int id;
    std::string name;
    std::string infoDescribe;
    std::string iconUrl;
    /// The research-centre level that unlocks it.
    int hostLevelNeed;
    /// One entry per step; a step beyond a list's end reads its last entry.
    std::vector<Seconds> studyNeedTime;
    std::map<ResourceId, std::vector<std::int64_t>> costs;

    /// The base duration and the costs of the step from `level` to the next.
    Seconds timeFrom(int level) const;
    ResourceCosts costsFrom(int level) const;

    static ResearchRow fromJson(const Json& json);
};

extern template class Table<ResearchRow>;

inline const Table<ResearchRow> Science_research_temp{"Science_research_temp", &ResearchRow::id};

}  // namespace morvask
