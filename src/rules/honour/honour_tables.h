#pragma once

#include "rules/table.h"

namespace morvask {

/// A senior command level, from 0.
struct SeniorDLevelRow {
    int id;
    /// The aircraft that it adds to each squad position.
    int addSoldiers;
    /// The price of the step to the next level.
    int costMedal;
    int costRevenge;

    static SeniorDLevelRow fromJson(const Json& json);
};

/// A military rank, from 1; rank 0 is no rank and has no row.
struct MilitaryRankRow {
    int id;
    std::string name;
    std::string icon;
    int needHonors;
    /// The daily award: the medals, and a second amount that the rank list shows unless it is 0.
    std::vector<int> awardMedalNum;
    /// How many players can hold it at once; 0 for any number.
    int humans;

    static MilitaryRankRow fromJson(const Json& json);
};

extern template class Table<SeniorDLevelRow>;
extern template class Table<MilitaryRankRow>;

inline const Table<SeniorDLevelRow> SeniorDLevel_temp{"SeniorDLevel_temp", &SeniorDLevelRow::id};
inline const Table<MilitaryRankRow> MilitaryRank_temp{"MilitaryRank_temp", &MilitaryRankRow::id};

/// The player level from which the daily medals can be claimed.
inline constexpr int kMedalAwardLevel = 15;

int topSeniorDLevel();

/// A level outside the table reads the nearest row.
const SeniorDLevelRow& seniorDLevelRow(int level);

}  // namespace morvask
