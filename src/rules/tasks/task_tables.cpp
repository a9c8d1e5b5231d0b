/*
 * Turns the JSON rows of the main and daily tasks into TaskRow and DailyTaskRow. Both take their
 * reward from columns of the same row through rewardOf, which reads props and aircraft as flat
 * pairs and the other awards as single counts. A JsonError thrown here gets its file and row added
 * by TableBase::ensureLoaded.
 */
#include "rules/tasks/task_tables.h"

namespace morvask {
namespace {

/// From `[sid, count, sid, count, ...]`.
std::vector<protocol::AwardEntry> entriesOf(const Json& row, std::string_view column) {
    const auto flat = row.get<std::vector<int>>(column, {});
    // Checked before the loop, which reads two numbers at a time and would run past the end of an
    // odd list.
    if (flat.size() % 2 != 0) throw JsonError{fmt::format("{} ends in a sid without a count", column)};
    std::vector<protocol::AwardEntry> entries;
    // The list [7, 2, 9, 1] gives two entries: sid 7 with count 2, and sid 9 with count 1.
    for (std::size_t i = 0; i < flat.size(); i += 2) entries.push_back({flat[i], flat[i + 1]});
    return entries;
}

/// A column that is left out gives nothing.
protocol::AwardData rewardOf(const Json& row) {
    protocol::AwardData reward{.props = entriesOf(row, "propSids"), .aircrafts = entriesOf(row, "aircraftSids")};
    // Each count pairs a column name with a pointer to the AwardData member that it fills, so an
    // addition to kAwardCounts is read here without further code.
    for (const protocol::AwardCount& count : protocol::kAwardCounts) {
        reward.*count.value = row.get<std::int64_t>(count.name, 0);
    }
    return reward;
}

}  // namespace

TaskCondition TaskCondition::fromJson(const Json& json) {
    // Kinds that use only p1 may leave out the third item, and p2 is then 0.
    return {json.at(0).as<Kind>(), json.at(1).as<int>(), json.items().size() > 2 ? json.at(2).as<std::int64_t>() : 0};
}

TaskRow TaskRow::fromJson(const Json& json) {
    // The values are matched to the fields by position, so they must stay in the order in which
    // TaskRow declares them.
    return {json.get<int>("sid"),
            json.get<std::vector<int>>("nameTable"),
            json.get<std::vector<int>>("limitSids"),
            json.get<TaskCondition>("initCondition"),
            rewardOf(json),
            json.get<int>("extraTipSids"),
            json.get<std::string>("res")};
}

DailyTaskRow DailyTaskRow::fromJson(const Json& json) {
    return {json.get<int>("sid"),     json.get<protocol::DailyList>("taskType"),
            json.get<int>("quality"), json.get<Seconds>("time"),
            rewardOf(json),           json.get<std::string>("res")};
}

template class Table<TaskRow>;
template class Table<DailyTaskRow>;

}  // namespace morvask
