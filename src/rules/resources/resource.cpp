/*
 * Maps a ResourceId to one of the five amounts in Resources and does the arithmetic of costs on
 * top of that. Both index operators go through holdingOf, and covers and deduct go through the
 * operators, so the order of its array is what ties ids to fields. Amounts are doubles in memory
 * and whole numbers in a ResourceState, and from and toState convert between the two.
 */
#include "rules/resources/resource.h"

#include <algorithm>
#include <limits>

namespace morvask {
namespace {

// Ids count from 1, so Steel, which is 2, takes index 1. An id outside 1 to 5 makes at() throw
// std::out_of_range; 0 wraps round to a huge index and throws as well.
double Resources::*holdingOf(ResourceId id) {
    static constexpr std::array holdings{&Resources::money, &Resources::steel, &Resources::oil, &Resources::aluminium,
                                         &Resources::titanium};
    return holdings.at(static_cast<std::size_t>(id) - 1);
}

std::int64_t onWire(double amount) {
    // The clamp comes before the cast, because converting a double that the target type cannot
    // hold is undefined. The cast then cuts the fraction: 12.9 becomes 12, and -3 becomes 0.
    return static_cast<std::int64_t>(std::clamp<double>(amount, 0, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

ResourceCost ResourceCost::fromJson(const Json& pair) {
    return {pair.items().at(0).as<ResourceId>(), pair.items().at(1).as<std::int64_t>()};
}

ResourceCosts operator*(ResourceCosts costs, std::int64_t count) {
    for (ResourceCost& cost : costs) cost.amount *= count;
    return costs;
}

ResourceCosts resourcesOf(const protocol::AwardData& award) {
    ResourceCosts amounts{{ResourceId::Money, award.money},
                          {ResourceId::Steel, award.steel},
                          {ResourceId::Oil, award.oil},
                          {ResourceId::Aluminium, award.silicon},
                          {ResourceId::Titanium, award.titanium}};
    std::erase_if(amounts, [](const ResourceCost& each) { return each.amount <= 0; });
    return amounts;
}

Resources Resources::from(const protocol::ResourceState& state) {
    return {static_cast<double>(state.money), static_cast<double>(state.steel), static_cast<double>(state.oil),
            static_cast<double>(state.aluminium), static_cast<double>(state.titanium)};
}

protocol::ResourceState Resources::toState(Seconds resourceTime) const {
    return {resourceTime, onWire(money), onWire(steel), onWire(oil), onWire(aluminium), onWire(titanium)};
}

double& Resources::operator[](ResourceId id) {
    return this->*holdingOf(id);
}

double Resources::operator[](ResourceId id) const {
    return this->*holdingOf(id);
}

bool Resources::covers(const ResourceCosts& costs) const {
    // An empty list is covered by any holdings.
    return std::ranges::all_of(
        costs, [this](const ResourceCost& cost) { return (*this)[cost.id] >= static_cast<double>(cost.amount); });
}

void Resources::deduct(const ResourceCosts& costs) {
    // With 100 held, a cost of 150 leaves 0 and not -50.
    for (const auto& [id, amount] : costs) (*this)[id] = std::max(0.0, (*this)[id] - static_cast<double>(amount));
}

ResourceRow ResourceRow::fromJson(const Json& json) {
    return {json.get<ResourceId>("id"), json.get<std::string>("name"), json.get<std::string>("iconUrl"),
            json.get<std::string>("attributeName"), json.get<double>("ResPerDiamond")};
}

template class Table<ResourceRow, ResourceId>;

}  // namespace morvask
