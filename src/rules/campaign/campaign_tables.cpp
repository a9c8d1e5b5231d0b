/*
 * Turns the JSON rows of the campaign, battle and chapter-buff tables into structs, and
 * instantiates the table templates that the header declares extern. The fields are read by key,
 * apart from a chapter buff's needs, which are read by position.
 */
#include "rules/campaign/campaign_tables.h"

namespace morvask {

CampaignRow CampaignRow::fromJson(const Json& json) {
    return {
        .sid = json.get<int>("sid"),
        .name = json.get<std::string>("name"),
        .iconUrl = json.get<std::string>("iconUrl"),
        .battles = json.get<std::vector<int>>("battles"),
        .awardProps = json.get<std::vector<SidCount>>("awardProps"),
    };
}

BattleRow BattleRow::fromJson(const Json& json) {
    return {
        .sid = json.get<int>("sid"),
        .mainAircraftSid = json.get<int>("mainAircraftSid"),
    };
}

ChapterBuffRow::Need ChapterBuffRow::Need::fromJson(const Json& json) {
    // A need is a bare array with the chapter first and the stars second: [3, 20] asks for 20
    // stars in chapter 3.
    return {json.at(0).as<int>(), json.at(1).as<int>()};
}

ChapterBuffRow ChapterBuffRow::fromJson(const Json& json) {
    return {
        .sid = json.get<int>("sid"),
        .name = json.get<std::string>("name"),
        .buffId = json.get<int>("buffId"),
        .levelEff = json.get<std::vector<int>>("levelEff"),
        .activeNeed = json.get<std::vector<Need>>("activeNeed"),
        .iconUrl = json.get<std::string>("iconUrl"),
        .des = json.get<std::string>("des"),
    };
}

// These match the extern declarations in the header; a table type listed there without its line
// here would fail to link.
template class Table<CampaignRow>;
template class Table<BattleRow>;
template class Table<ChapterBuffRow>;

}  // namespace morvask
