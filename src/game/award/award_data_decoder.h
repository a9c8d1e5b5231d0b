#pragma once

#include "protocol/award/award_data.h"

namespace morvask {

using protocol::AwardData;

/// One line or tile of an award as the player sees it.
struct AwardItemData {
    /// Where in the award it comes from: "props", "aircrafts" or a count's name.
    std::string type;
    /// The item's or aircraft's; 0 for a count.
    std::int64_t sid = 0;
    /// In the player's language; "?" for a sid without a row.
    std::string name;
    /// The full path.
    std::string iconUrl;
    std::int64_t count = 0;
    /// Empty when there is none.
    std::string des;
    int orderPriority = 0;
};

/// Grants awards and lists them for display. The lists leave out what has a count of 0.
namespace AwardDataDecoder {

/// Adds an award, which the server has granted already, to the models.
void addAWard(const AwardData& award);

/// Counts, items, aircraft by sid, energy.
std::vector<AwardItemData> awardResolve(const AwardData& award);
/// Experience, diamonds and resources; items, then aircraft, each in the award's order; VIP points and energy.
std::vector<AwardItemData> awardResolve2(const AwardData& award);
/// The same with the aircraft before the items.
std::vector<AwardItemData> awardResolve3(const AwardData& award);

/// One line of rich text.
std::string award2HTML(const AwardData& award);

}  // namespace AwardDataDecoder
}  // namespace morvask
