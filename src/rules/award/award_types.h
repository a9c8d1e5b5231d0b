#pragma once

#include "rules/table.h"

namespace morvask {

/// How one of an award's counts is shown.
struct AwardTypeRow {
    /// The count's name in AwardData.
    std::string id;
    std::string name;
    std::string iconUrl;
    int orderPriority;
    std::string des;

    static AwardTypeRow fromJson(const Json& json);
};

extern template class Table<AwardTypeRow>;

inline const Table<AwardTypeRow> AwardTypes{"AwardTypes"};

/// Null for a name that is no count.
const AwardTypeRow* findAwardType(std::string_view id);

}  // namespace morvask
