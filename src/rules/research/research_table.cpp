/*
 * Builds research rows from JSON and reads the time and costs of a single step from them, both
 * through stepFrom so that they treat a list's end alike.
 */
#include "rules/research/research_table.h"

#include <algorithm>

namespace morvask {
namespace {

std::int64_t stepFrom(const std::vector<std::int64_t>& steps, int level) {
    // With steps 60, 120 and 300, level 1 reads 120 and level 7 reads 300. An empty list has no
    // last entry, and at() throws.
    return steps.at(std::min(static_cast<std::size_t>(level), steps.size() - 1));
}

}  // namespace

Seconds ResearchRow::timeFrom(int level) const {
    return stepFrom(studyNeedTime, level);
}

ResourceCosts ResearchRow::costsFrom(int level) const {
    ResourceCosts step;
    for (const auto& [resource, steps] : costs) step.push_back({resource, stepFrom(steps, level)});
    return step;
}

ResearchRow ResearchRow::fromJson(const Json& json) {
    ResearchRow row{json.get<int>("id"),
                    json.get<std::string>("name"),
                    json.get<std::string>("infoDescribe"),
                    json.get<std::string>("iconUrl"),
                    json.get<int>("hostLevelNeed"),
                    json.get<std::vector<Seconds>>("studyNeedTime"),
                    {}};
    // The cost columns are named by the resource table. A resource without a column gets no entry,
    // so costsFrom leaves it out instead of listing it at 0.
    for (const ResourceRow& resource : Resource_temp) {
        if (auto steps = json.optional<std::vector<std::int64_t>>(resource.attributeName))
            row.costs[resource.id] = *steps;
    }
    return row;
}

template class Table<ResearchRow>;

}  // namespace morvask
