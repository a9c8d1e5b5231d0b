/*
 * Builds the rows of the player tables from JSON. The values fill each struct by position, so
 * every list must follow the field order of its struct; two swapped ints would compile unnoticed.
 */
#include "rules/player/player_tables.h"

namespace morvask {

PlayerLevelRow PlayerLevelRow::fromJson(const Json& json) {
    return {json.get<int>("level"), json.get<std::int64_t>("toNextExp"), json.get<int>("baseLeadTroopsNum")};
}

DominanceRow DominanceRow::fromJson(const Json& json) {
    return {json.get<int>("id"), json.get<int>("needDiamond"), json.get<int>("success"), json.get<int>("extra")};
}

SkillRow SkillRow::fromJson(const Json& json) {
    return {json.get<int>("sid"), json.get<std::string>("name"), json.get<std::string>("desc"),
            json.get<std::string>("extra")};
}

PlayerAttributeRow PlayerAttributeRow::fromJson(const Json& json) {
    return {json.get<PlayerAttribute>("id"), json.get<std::string>("icon"), json.get<std::string>("name")};
}

PlayerHeadRow PlayerHeadRow::fromJson(const Json& json) {
    // A head without `vipOpen` gets 0 and so asks for no VIP level.
    return {json.get<int>("id"), json.get<std::string>("icon"), json.get<int>("vipOpen", 0)};
}

template class Table<PlayerLevelRow>;
template class Table<DominanceRow>;
template class Table<SkillRow>;
// This table is keyed by the enum, so the second argument must match the header's extern
// declaration.
template class Table<PlayerAttributeRow, PlayerAttribute>;
template class Table<PlayerHeadRow>;

}  // namespace morvask
