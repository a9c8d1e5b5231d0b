#pragma once

#include <string>

#include "rules/table.h"

namespace morvask {

/// The diamonds that make all stages unfinished again.
inline constexpr int kSupplyLineResetGems = 200;

/// A stage of the supply line.
struct SupplyLineRow {
    int sid;
    int openLevel;  ///< The player level that opens it.
    std::string name;
    std::string icon;

    static SupplyLineRow fromJson(const Json& json);
};

extern template class Table<SupplyLineRow>;

inline const Table<SupplyLineRow> SupplyLine_temp{"SupplyLine_temp", &SupplyLineRow::sid};

}  // namespace morvask
