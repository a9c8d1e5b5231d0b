#pragma once

#include "protocol/award/award_data.h"
#include "rules/table.h"

namespace morvask {

/// The look of a diamond pack.
struct IapGoodsRow {
    /// The pack's place in the goods list, from 1.
    int iapSid;
    std::string icon;
    /// The percentage on its label, if it has one.
    std::optional<int> saleCheap;

    static IapGoodsRow fromJson(const Json& json);
};

/// The look of a starter pack.
struct NewPackageRow {
    int packSid;
    std::string topIcon;
    std::string bottomIcon;
    std::string name;

    static NewPackageRow fromJson(const Json& json);
};

extern template class Table<IapGoodsRow>;
extern template class Table<NewPackageRow>;
extern template class Table<protocol::AwardData>;

inline const Table<IapGoodsRow> IapGoods_temp{"IapGoods_temp", &IapGoodsRow::iapSid};
inline const Table<NewPackageRow> NewPackage_temp{"NewPackage_temp", &NewPackageRow::packSid};
/// One row: the bonus of a player's first purchase.
inline const Table<protocol::AwardData> FirstRecharge_temp{"FirstRecharge_temp"};

}  // namespace morvask
