/*
 * Holds the city's rule functions to exact numbers taken from the built tables. Tests place
 * buildings and research in the fixture, then ask a CityRules built from them for capacity, output
 * and durations. Growth, prices and place levels are plain functions, called without any city. The
 * last test walks whole tables to prove that upgrade steps, research and shop goods carry usable
 * values.
 */
#include "rules/city/city_rules.h"

#include <gmock/gmock.h>

#include "rules/prices.h"
#include "rules/props/prop_table.h"
#include "support/folders.h"

namespace morvask {
namespace {

using enum BuildingKind;
using enum ResourceId;

// Loads the built tables before a test body runs, since the rules look their numbers up there.
// Buildings and research start empty, and rules() is called afresh after a change to them.
class CityRulesTest : public testing::Test {
protected:
    CityRulesTest() { test::useBuiltTables(); }

    // The location doubles as the building's id and as the map key, so a second build at the same
    // location replaces the first.
    void build(int location, BuildingKind sid, int level) {
        buildings[location] = {sid, BuildingId{location}, level, location};
    }
    CityRules rules(int vipLevel = 0) const { return {buildings, research, vipLevel}; }

    BuildingInfos buildings;
    protocol::LevelList research;
};

TEST_F(CityRulesTest, CapacityAndOutputAddUpWithTheirBonuses) {
    build(1, CommandCentre, 1);
    build(6, Warehouse, 1);
    build(8, Mint, 1);
    build(101, SteelPlant, 1);
    build(102, SteelPlant, 0);
    EXPECT_EQ(rules().capacity(Money), 17'600);
    EXPECT_EQ(rules().protectedCapacity(), 2'100);
    EXPECT_EQ(rules().output(Money, true, 0), 9);

    research.levels = {{2, 3}, {researchSid::kCapacity, 2}};
    EXPECT_EQ(rules().capacity(Steel), 17'050);
    // Bonuses are summed before they multiply: 9 × 1.85 = 16.65. Compounding them one by one would
    // give a larger number.
    EXPECT_DOUBLE_EQ(rules(4).output(Steel, true, 2), 9 * (1 + 0.5 + 0.1 + 0.15 + 0.1));
    EXPECT_EQ(rules(12).output(Titanium, false, 0), 5);
}

TEST_F(CityRulesTest, GrowthStopsOnceAStepHasPassedTheCapacity) {
    EXPECT_EQ(grown(100, 100, 7, 1), 100);
    // Growth is checked before a step, not after it. 99 is below 100, so a full step of 7 is added
    // and 106 stands; from 0, fifteen steps reach 105 and the rest of the thousand are dropped.
    EXPECT_EQ(grown(99, 100, 7, 1), 106);
    EXPECT_EQ(grown(0, 100, 7.5, 2), 15);
    EXPECT_EQ(grown(0, 100, 7, 1000), 105);
}

TEST_F(CityRulesTest, DurationsShrinkWithLevelsResearchAndVip) {
    build(4, ResearchCentre, 10);
    build(5, ModifyFactory, 10);
    research.levels[researchSid::kBuildingSpeed] = 20;
    EXPECT_DOUBLE_EQ(rules(2).researchTime(3'600), 2'250);
    EXPECT_DOUBLE_EQ(rules(2).researchTime(3'600, kRapidDevelopmentFactor), 1'800);
    EXPECT_DOUBLE_EQ(rules(2).productionTime(5, 155), 100);
    EXPECT_DOUBLE_EQ(rules(13).productionTime(2, 1), 0.4);
    // Half of 100 is 50, but the halves of 1 and 0.5 would fall below one second, and both come
    // out as 1.
    EXPECT_EQ(rules().buildTime(100), 50);
    EXPECT_EQ(rules().buildTime(1), 1);
    EXPECT_EQ(rules().buildTime(0.5), 1);
}

TEST_F(CityRulesTest, Prices) {
    const BuildingLevelRow& hangar = Build_aircraftFactory_temp.at(11);
    // Pairs of computed and expected price. speedUp charges one for each started minute beyond the
    // free seconds: 180.5 - 180 leaves half a second and costs 1, while 3'780 - 180 = 3'600
    // seconds cost 60. hurry counts full minutes but never less than 1, and a surplus of oil pays
    // for no missing steel.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {prices::atOnce(3'280, hangar.need, 180), 59},
        {prices::atOnce(2, Build_aircraftFactory_temp.at(0).need, 180), 1},
        {prices::atOnce(100 / 1.5, Aircraft_temp.at(1).upResourceCosts * 100), 3},
        {prices::shortfall({.steel = 1}, {{Steel, 100'001}, {Oil, 50'000}}), 8},
        {prices::shortfall({.steel = 9.5}, {{Steel, 10}}), 1},
        {prices::shortfall({.steel = 10, .oil = 1e9}, {{Steel, 10}, {Oil, 1}}), 0},
        {prices::speedUp(180, 180), 0},
        {prices::speedUp(180.5, 180), 1},
        {prices::speedUp(3'780, 180), 60},
        {prices::speedUp(-30, 180), 0},
        {prices::hurry(-5), 1},
        {prices::hurry(0), 1},
        {prices::hurry(119), 1},
        {prices::hurry(120), 2},
        {prices::getRealCost(0), 0},
        {prices::getRealCost(0.2), 1},
        {prices::getRealCost(7.9), 7},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

TEST_F(CityRulesTest, PlacesOpenAtTheirLevels) {
    for (const auto& [slot, level] :
         {std::pair{101, 1}, {104, 1}, {105, 2}, {106, 4}, {129, 50}, {130, 10}, {134, 50}}) {
        EXPECT_EQ(plantSlotLevel(slot), level) << slot;
    }
    // For the arena the last argument decides: 14 is too low even beside 60, and 15 is enough
    // beside 1. For make, a last argument of 70 does not help.
    EXPECT_FALSE(isBasePlaceOpen(fixedBldLocation::arena, 60, 14));
    EXPECT_TRUE(isBasePlaceOpen(fixedBldLocation::arena, 1, 15));
    EXPECT_FALSE(isBasePlaceOpen(fixedBldLocation::make, 12, 70));
    EXPECT_THAT(buildableKinds(130), testing::ElementsAre(TitaniumPlant));
    EXPECT_THAT(buildableKinds(fixedBldLocation::wish), testing::IsEmpty());
}

TEST_F(CityRulesTest, EveryStepOnOfferHasATimeAndACost) {
    for (const BuildingKindRow& kind : Build_temp) {
        for (int level = 0; level < 60; ++level) {
            const BuildingLevelRow& row = getBuildingResTable(kind.id).at(level);
            EXPECT_TRUE(row.upgradeTime > 0 && row.need.size() == 3) << kind.name << " " << level;
        }
    }
    for (const ResearchRow& row : Science_research_temp) EXPECT_EQ(row.costsFrom(59).size(), 3U) << row.id;
    EXPECT_EQ(Science_research_temp.at(1).timeFrom(55), 15'600);
    for (const PropSid sid : shopLists().all()) EXPECT_GT(Prop_temp.at(sid).price, 0) << sid;
}

}  // namespace
}  // namespace morvask
