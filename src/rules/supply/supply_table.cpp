/*
 * Builds the supply line's stages from JSON and instantiates their table, which the header
 * declares extern.
 */
#include "rules/supply/supply_table.h"

namespace morvask {

SupplyLineRow SupplyLineRow::fromJson(const Json& json) {
    return {
        .sid = json.get<int>("sid"),
        .openLevel = json.get<int>("openLevel"),
        .name = json.get<std::string>("name"),
        .icon = json.get<std::string>("icon"),
    };
}

template class Table<SupplyLineRow>;

}  // namespace morvask
