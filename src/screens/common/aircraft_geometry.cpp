/*
 * Turns the rows of the aircraftGeometry table into points and triangles, and finds the row for a
 * camp and a sid.
 */
#include "screens/common/aircraft_geometry.h"

#include "rules/table.h"

namespace morvask {
namespace {

const Table<AircraftGeometry> aircraftGeometry{"aircraftGeometry"};

std::vector<Vec2> pointsOf(const Json& json) {
    std::vector<Vec2> points;
    // `at` throws on a pair with fewer than two numbers, so a malformed row fails while it is
    // read.
    for (const auto& pair : json.as<std::vector<std::vector<double>>>()) points.emplace_back(pair.at(0), pair.at(1));
    return points;
}

}  // namespace

AircraftGeometry AircraftGeometry::fromJson(const Json& json) {
    AircraftGeometry row{json.get<int>("sid"), json.get<Camp>("camp"), pointsOf(json.at("engines")),
                         pointsOf(json.at("guns"))};
    for (const Json& area : json.at("hitAreas").items()) {
        const std::vector<Vec2> corners = pointsOf(area);
        // Takes the first three corners; an area with fewer throws.
        row.hitAreas.push_back({corners.at(0), corners.at(1), corners.at(2)});
    }
    return row;
}

const AircraftGeometry& AircraftGeometry::of(Camp camp, int sid) {
    // Both must match, since the camps have separate rows for one sid. The reference returned
    // points into the table, and AircraftModel keeps it.
    for (const AircraftGeometry& row : aircraftGeometry) {
        if (row.sid == sid && row.camp == camp) return row;
    }
    throw std::out_of_range{fmt::format("no aircraft model for sid {}", sid)};
}

}  // namespace morvask
