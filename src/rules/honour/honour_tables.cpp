/*
 * Builds the rows of the senior level and rank tables from JSON, and bounds a senior level to the
 * table before looking it up.
 */
#include "rules/honour/honour_tables.h"

#include <algorithm>

namespace morvask {

SeniorDLevelRow SeniorDLevelRow::fromJson(const Json& json) {
    return {json.get<int>("id"), json.get<int>("addSoldiers"), json.get<int>("costMedal"),
            json.get<int>("costRevenge")};
}

MilitaryRankRow MilitaryRankRow::fromJson(const Json& json) {
    return {json.get<int>("id"),
            json.get<std::string>("name"),
            json.get<std::string>("icon"),
            json.get<int>("needHonors"),
            json.get<std::vector<int>>("awardMedalNum"),
            json.get<int>("humans")};
}

int topSeniorDLevel() {
    // Rests on the rows being in ascending order of id.
    return SeniorDLevel_temp.rows().back().id;
}

const SeniorDLevelRow& seniorDLevelRow(int level) {
    // With rows 0 to 20, level 25 reads row 20 and -1 reads row 0.
    return SeniorDLevel_temp.at(std::clamp(level, 0, topSeniorDLevel()));
}

template class Table<SeniorDLevelRow>;
template class Table<MilitaryRankRow>;

}  // namespace morvask
