/*
 * Reads the display rows of award counts and finds one by its text id.
 */
#include "rules/award/award_types.h"

#include <algorithm>

namespace morvask {

AwardTypeRow AwardTypeRow::fromJson(const Json& json) {
    return {json.get<std::string>("id"), json.get<std::string>("name"), json.get<std::string>("iconUrl"),
            json.get<int>("orderPriority"), json.get<std::string>("des")};
}

const AwardTypeRow* findAwardType(std::string_view id) {
    // A linear search; the result points into the global table, so the caller must not delete it.
    const auto found = std::ranges::find(AwardTypes, id, &AwardTypeRow::id);
    return found == AwardTypes.end() ? nullptr : &*found;
}

template class Table<AwardTypeRow>;

}  // namespace morvask
