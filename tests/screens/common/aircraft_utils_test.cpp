#include "game/aircraft/aircraft_utils.h"

#include "rules/aircraft/aircraft_table.h"
#include "services/language.h"
#include "support/services_test.h"

namespace morvask::test {
namespace {

using AircraftUtilsTest = ServicesTest;

TEST_F(AircraftUtilsTest, NamesAnAircraftInTheColorOfItsQuality) {
    AircraftRow row{.name = "ug101", .aircraftQuality = 3};
    EXPECT_EQ(AircraftUtils::getRichName(&row), "<span class=qualityLv3>" + Language::get("ug101") + "</span>");
    row.aircraftQuality = 6;
    EXPECT_EQ(AircraftUtils::getRichName(&row), "?");
    EXPECT_EQ(AircraftUtils::getRichName(nullptr), "?");
}

}  // namespace
}  // namespace morvask::test
