/*
 * Builds the rows of the two pack tables from JSON and instantiates their Table templates, which
 * the header declares extern. Only saleCheap is read as optional.
 */
#include "rules/store/store_tables.h"

namespace morvask {

IapGoodsRow IapGoodsRow::fromJson(const Json& json) {
    return {json.get<int>("iapSid"), json.get<std::string>("icon"), json.optional<int>("saleCheap")};
}

NewPackageRow NewPackageRow::fromJson(const Json& json) {
    return {json.get<int>("packSid"), json.get<std::string>("topIcon"), json.get<std::string>("bottomIcon"),
            json.get<std::string>("name")};
}

template class Table<IapGoodsRow>;
template class Table<NewPackageRow>;

}  // namespace morvask
