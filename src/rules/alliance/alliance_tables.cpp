/*
 * Builds the alliance science and donation rows from JSON and turns science levels into an
 * aircraft bonus.
 */
#include "rules/alliance/alliance_tables.h"

namespace morvask {

std::optional<int> AllianceScienceRow::pointsToLeave(int level) const {
    // The list is indexed by the level being left: with 3 entries, levels 0 to 2 have a price and
    // level 3 is the highest.
    if (level < 0 || level >= std::ssize(lvUpNeedPoints)) return std::nullopt;
    return lvUpNeedPoints[level];
}

AllianceScienceRow AllianceScienceRow::fromJson(const Json& json) {
    return {
        json.get<int>("id"),          json.get<std::string>("name"),    json.get<std::string>("des"),
        json.get<int>("unlockLevel"), json.get<std::string>("iconUrl"), json.get<std::vector<int>>("lvUpNeedPoints")};
}

AllianceDonateRow AllianceDonateRow::fromJson(const Json& json) {
    // The values are matched by position, so their order must follow the field declarations; two
    // swapped ints would still compile.
    return {json.get<int>("num"),
            json.get<std::int64_t>("resConsume"),
            json.get<int>("diamondConsume"),
            json.get<int>("scienceLevelAdd"),
            json.get<int>("contributionAdd"),
            json.get<int>("prestigeAdd"),
            json.get<int>("medalAdd")};
}

AircraftBonus allianceBonus(const protocol::LevelList& sciences) {
    const auto points = [&](int id) { return static_cast<double>(sciences.levelOf(id)); };
    // Level 7 of TYPE_HIT gives a hit of 7. The TYPE_CRIT_RESIST level goes into the field named
    // `armor`.
    return {.hit = points(allianceScience::TYPE_HIT),
            .dodge = points(allianceScience::TYPE_DODGE),
            .crit = points(allianceScience::TYPE_CRIT),
            .armor = points(allianceScience::TYPE_CRIT_RESIST)};
}

template class Table<AllianceScienceRow>;
template class Table<AllianceDonateRow>;

}  // namespace morvask
