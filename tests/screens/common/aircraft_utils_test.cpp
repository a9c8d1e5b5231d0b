/*
 * Checks an aircraft's name wrapped in the markup of its quality, with its fallback, and a drawn
 * tip that must hold within a second of the test's clock.
 */
#include "game/aircraft/aircraft_utils.h"

#include "rules/aircraft/aircraft_table.h"
#include "screens/login/air_small_stick.h"
#include "services/language.h"
#include "support/services_test.h"

namespace morvask::test {
namespace {

using AircraftUtilsTest = ServicesTest;

TEST_F(AircraftUtilsTest, NamesAnAircraftInTheColorOfItsQuality) {
    AircraftRow row{.name = "ug101", .aircraftQuality = 3};
    EXPECT_EQ(AircraftUtils::getRichName(&row), "<span class=qualityLv3>" + Language::get("ug101") + "</span>");
    // A quality of 6 and a null row end in the same placeholder.
    row.aircraftQuality = 6;
    EXPECT_EQ(AircraftUtils::getRichName(&row), "?");
    EXPECT_EQ(AircraftUtils::getRichName(nullptr), "?");
}

TEST_F(AircraftUtilsTest, ALoadingTipIsDrawnAnewEachSecond) {
    std::set<std::string_view> tips;
    // With 300 even draws among six tips, the chance of missing one is practically nil.
    for (int second = 0; second < 300; ++second) {
        const std::string_view tip = AirSmallStick::getDes();
        clock.advance(0.5);
        EXPECT_EQ(AirSmallStick::getDes(), tip);
        clock.advance(0.5);
        tips.insert(tip);
    }
    EXPECT_EQ(tips, (std::set<std::string_view>{"uc937", "uc938", "uc939", "uc940", "uc941", "uc942"}));
}

}  // namespace
}  // namespace morvask::test
