/*
 * Builds the item rows from JSON, tells which items change the city's look, and holds the fixed
 * selection of the item shop.
 */
#include "rules/props/prop_table.h"

namespace morvask {

std::optional<int> PropRow::cityLook() const {
    // The look is told by the buff's number alone: 103 gives look 103, while the shield's 13 gives
    // none. `propType` plays no part.
    if (buffSid < buffSid::kFirstCityLook || buffSid > buffSid::kLastCityLook) return std::nullopt;
    return buffSid;
}

PropRow PropRow::fromJson(const Json& json) {
    return {
        .propSid = json.get<PropSid>("propSid"),
        .prop = json.get<std::string>("prop"),
        .propType = json.get<PropType>("propType"),
        .buffSid = json.get<int>("buffSid"),
        .propIcon = json.get<std::string>("propIcon"),
        .propDescription2 = json.get<std::string>("propDescription2"),
        .price = json.get<int>("price"),
        .time = json.get<Seconds>("time"),
        .percent = json.get<int>("percent"),
        .resInfo = json.get<ResourceCosts>("resInfo"),
        .propsInfo = json.get<std::vector<protocol::AwardEntry>>("propsInfo"),
        .isDirectUse = json.get<bool>("isDirectUse"),
        .makeAccessSid = json.get<int>("makeAccessSid"),
    };
}

std::vector<PropSid> PropLists::all() const {
    // Starts from a copy of `boosts`, so the group itself is not changed.
    std::vector<PropSid> joined = boosts;
    joined.insert(joined.end(), chests.begin(), chests.end());
    joined.insert(joined.end(), others.begin(), others.end());
    return joined;
}

const PropLists& shopLists() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The order inside each group is the display order and not a numeric one; sorting
    // would rearrange the shop.
    static const PropLists lists{
        .boosts = {106, 107, 108, 109, 110, 111, 105, 100, 101, 102, 103, 104},
        .chests = {210, 213, 302, 303, 304},
        .others = {200, 201, 202, 203, 204, 209, 112, 113, 212},
    };
    return lists;
}

template class Table<PropRow>;

}  // namespace morvask
