#pragma once

#include <string>
#include <string_view>

namespace morvask {

/// The name of a resource point in the player's language, from the server's "oil_mine.17".
struct ResourcePointName {
    /// An unknown kind stays as it is written.
    explicit ResourcePointName(std::string_view serverName);

    /// "Oil Field Lv.17", as every other name with a level reads. A name without a level is its kind alone.
    std::string withLevel(std::string_view separator = " Lv.") const;

    std::string kind;
    std::string level;
};

}  // namespace morvask
