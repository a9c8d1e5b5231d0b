/*
 * Builds accessory rows from JSON and gives the fragment values of blueprints, where buying one
 * first finds the accessory that it makes and then goes by that accessory's quality.
 */
#include "rules/accessory/accessory_tables.h"

#include <algorithm>

#include "rules/props/prop_table.h"

namespace morvask {

AccessoryRow AccessoryRow::fromJson(const Json& json) {
    return {
        .accessSid = json.get<int>("accessSid"),
        .icon = json.get<std::string>("icon"),
        .name = json.get<std::string>("name"),
        .type = json.get<int>("type"),
        .quality = json.get<int>("quality"),
        .bluePrintSid = json.get<int>("bluePrintSid"),
        .life = json.get<double>("life"),
        .attack = json.get<double>("attack"),
        .antiRestraint = json.get<double>("antiRestraint"),
        .restraint = json.get<double>("restraint"),
        .violenceFree = json.get<double>("violenceFree"),
        .violenceInjury = json.get<double>("violenceInjury"),
    };
}

// Indexed by quality; at() throws for one outside 0 to 3.
SidCount bluePrintFragments(int quality) {
    constexpr std::array<SidCount, kAccessoryQualities> kFragments{{{propSid::kNormalFragment, 1},
                                                                    {propSid::kNormalFragment, 3},
                                                                    {propSid::kHighFragment, 1},
                                                                    {propSid::kHighFragment, 5}}};
    return kFragments.at(quality);
}

std::optional<SidCount> bluePrintExchangePrice(int bluePrintSid) {
    // Qualities 0 and 1 are not on offer. A quality 3 blueprint costs 20 high fragments and
    // decomposes into 5, so it takes four to buy another.
    constexpr std::array<std::optional<SidCount>, kAccessoryQualities> kPrices{
        std::nullopt, std::nullopt, SidCount{propSid::kNormalFragment, 80}, SidCount{propSid::kHighFragment, 20}};
    const AccessoryRow* kind = accessoryOfBluePrint(bluePrintSid);
    // An item that is no blueprint and a blueprint that is not on offer both end as nothing.
    return kind ? kPrices.at(kind->quality) : std::nullopt;
}

const AccessoryRow* accessoryOfBluePrint(int bluePrintSid) {
    // The table is keyed by accessSid, so this searches the rows for the blueprint. The pointer
    // refers to the table's own row.
    const auto row = std::ranges::find(Accessory_temp.rows(), bluePrintSid, &AccessoryRow::bluePrintSid);
    return row == Accessory_temp.end() ? nullptr : &*row;
}

// The header declares this instantiation extern, so it has to be made here for the program to
// link.
template class Table<AccessoryRow>;

}  // namespace morvask
