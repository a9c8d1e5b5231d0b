#pragma once

#include <array>

#include "protocol/award/award_data.h"
#include "protocol/city/resource_state.h"
#include "rules/table.h"

namespace morvask {

/// Shown to the player as gold, iron, oil, silicon and titanium.
enum class ResourceId { Money = 1, Steel, Oil, Aluminium, Titanium };

inline constexpr std::array kResourceIds{ResourceId::Money, ResourceId::Steel, ResourceId::Oil, ResourceId::Aluminium,
                                         ResourceId::Titanium};

struct ResourceCost {
    ResourceId id = ResourceId::Money;
    std::int64_t amount = 0;

    /// From `[id, amount]`.
    static ResourceCost fromJson(const Json& pair);
    bool operator==(const ResourceCost&) const = default;
};

using ResourceCosts = std::vector<ResourceCost>;

/// The costs of `count` units.
ResourceCosts operator*(ResourceCosts costs, std::int64_t count);

/// The five resources of an award, leaving out those it does not give.
ResourceCosts resourcesOf(const protocol::AwardData& award);

/// A city's holdings. Growth adds fractions, which the wire drops.
struct Resources {
    double money = 0;
    double steel = 0;
    double oil = 0;
    double aluminium = 0;
    double titanium = 0;

    static Resources from(const protocol::ResourceState& state);
    protocol::ResourceState toState(Seconds resourceTime) const;

    double& operator[](ResourceId id);
    double operator[](ResourceId id) const;

    bool covers(const ResourceCosts& costs) const;
    /// A resource that is short drops to 0: diamonds have paid for the rest.
    void deduct(const ResourceCosts& costs);
};

struct ResourceRow {
    ResourceId id;
    std::string name;
    std::string iconUrl;
    std::string attributeName;
    /// So much of the resource is worth `molecular` diamonds.
    double ResPerDiamond;

    static ResourceRow fromJson(const Json& json);
};

extern template class Table<ResourceRow, ResourceId>;

inline const Table<ResourceRow, ResourceId> Resource_temp{"Resource_temp", &ResourceRow::id};

}  // namespace morvask
