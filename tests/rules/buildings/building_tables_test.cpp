/*
 * Checks the building, research and prop tables against formulas written out here and against
 * single values. The formulas cover whole ranges of levels; the literal values pin rows that the
 * formulas do not reach or that stand apart from them. A row belongs to the level a building has,
 * so its time and cost are those of the step to the next level, and row 0 is the construction.
 */
#include "rules/buildings/building_tables.h"

#include <gmock/gmock.h>

#include <cmath>

#include "rules/props/prop_table.h"
#include "rules/research/research_table.h"
#include "support/folders.h"

namespace morvask {
namespace {

using enum BuildingKind;

/// The base duration of the step from a level to the next.
double baseSeconds(int level) {
    // Levels 1 to 8 are listed, and from 9 on the formula holds: 50 * (81 + 9 - 50) = 2'000. Level
    // 0 has no entry and would make at throw, so callers start at 1.
    constexpr std::array<double, 8> kFirst{10, 25, 50, 90, 170, 330, 650, 1200};
    return level <= 8 ? kFirst.at(static_cast<std::size_t>(level - 1)) : 50.0 * (level * level + level - 50);
}

/// Three significant figures, halves up.
std::int64_t threeFigures(double value) {
    // Also keeps 0, the value at level 0, away from the logarithm.
    if (value < 1'000) return std::llround(value);
    // The unit is the size of the third figure: for 115'500 it is 1'000, so 115.5 is rounded up to
    // 116 and the result is 116'000.
    const double unit = std::pow(10.0, std::floor(std::log10(value)) - 2);
    return static_cast<std::int64_t>(std::floor(value / unit + 0.5) * unit);
}

double triangle(int level) {
    return level * (level + 1) / 2.0;
}

// Drops the resource ids, so a comparison of amounts relies on the order of the costs.
std::vector<std::int64_t> amounts(const ResourceCosts& costs) {
    std::vector<std::int64_t> result;
    for (const ResourceCost& cost : costs) result.push_back(cost.amount);
    return result;
}

// A step takes baseSeconds times the kind's factor; construction holds the amounts of row 0.
struct Kind {
    BuildingKind sid;
    double durationFactor;
    std::vector<std::int64_t> construction;
};

class BuildingTablesTest : public testing::Test {
protected:
    BuildingTablesTest() { test::useBuiltTables(); }

    static const BuildingLevelRow& row(BuildingKind sid, int level) { return getBuildingResTable(sid).at(level); }
};

TEST_F(BuildingTablesTest, StepsFollowTheirKindsDurationAndConstruction) {
    const std::vector<Kind> kinds{
        {CommandCentre, 1.5, {3, 3, 3}},  {Hangar, 0.8, {6, 4, 3}},     {ResearchCentre, 1, {11, 11, 11}},
        {ModifyFactory, 0.4, {4, 2, 1}},  {Warehouse, 0.25, {1, 1, 1}}, {Mint, 1, {6, 9, 6}},
        {SteelPlant, 0.4, {1, 6, 3}},     {OilPlant, 0.8, {3, 1, 6}},   {AluminiumPlant, 1.2, {6, 3, 1}},
        {TitaniumPlant, 2, {11, 11, 11}},
    };
    for (const Kind& kind : kinds) {
        const auto name = Build_temp.at(kind.sid).name;
        EXPECT_EQ(getBuildingResTable(kind.sid).size(), 71) << name;
        EXPECT_EQ(row(kind.sid, 0).upgradeTime, 2) << name;
        EXPECT_EQ(amounts(row(kind.sid, 0).need), kind.construction) << name;
        for (int level = 1; level < 60; ++level) {
            // The formula would give 0.8 * 115'100 = 92'080 for this step, but the table has
            // 90'280.
            const bool isApart = kind.sid == Hangar && level == 48;
            // Part seconds round up, so 0.25 * 10 becomes 3. The small subtraction keeps a product
            // that lands just above a whole number from gaining a second.
            const auto expected = static_cast<Seconds>(std::ceil(kind.durationFactor * baseSeconds(level) - 1e-9));
            EXPECT_EQ(row(kind.sid, level).upgradeTime, isApart ? 90'280 : expected) << name << " " << level;
            EXPECT_THAT(row(kind.sid, level).need,
                        testing::ElementsAre(testing::Field(&ResourceCost::id, ResourceId::Steel),
                                             testing::Field(&ResourceCost::id, ResourceId::Oil),
                                             testing::Field(&ResourceCost::id, ResourceId::Aluminium)))
                << name << " " << level;
        }
        // Level 70 is the last, so no step leads on from it.
        EXPECT_EQ(row(kind.sid, 70).upgradeTime, 0) << name;
        EXPECT_THAT(row(kind.sid, 70).need, testing::IsEmpty()) << name;
    }
}

TEST_F(BuildingTablesTest, TheTablesKeepTheirTellingCosts) {
    struct Case {
        BuildingKind sid;
        int level;
        std::vector<std::int64_t> need;
    };
    // The amounts are steel, oil and aluminium. A row cannot be worked out from another of its
    // kind: ModifyFactory needs less oil than steel at level 1 but about six times as much at 16,
    // and Hangar 60 has three costs of zero.
    const std::vector<Case> cases{
        {CommandCentre, 1, {20, 20, 20}},
        {ModifyFactory, 1, {25, 15, 10}},
        {Hangar, 14, {134'000, 101'000, 67'200}},
        {ResearchCentre, 1, {70, 70, 70}},
        {ResearchCentre, 2, {304, 304, 304}},
        {ResearchCentre, 10, {62'300, 62'300, 62'300}},
        {ResearchCentre, 16, {404'000, 404'000, 404'000}},
        {TitaniumPlant, 2, {304, 304, 304}},
        {Hangar, 59, {12'400'000, 92'800'000, 61'900'000}},
        {Hangar, 60, {0, 0, 0}},
        {Hangar, 61, {71'800'000, 71'800'000, 71'800'000}},
        {Hangar, 69, {125'000'000, 125'000'000, 125'000'000}},
        {ModifyFactory, 16, {144'000, 866'000, 57'700}},
        {ModifyFactory, 58, {681'000'000, 40'900'000, 27'200'000}},
        {ModifyFactory, 59, {774'000'000, 46'400'000, 30'900'000}},
        {ModifyFactory, 62, {154'000'000, 77'200'000, 38'600'000}},
        {ModifyFactory, 69, {249'000'000, 125'000'000, 62'300'000}},
    };
    for (const Case& c : cases) EXPECT_EQ(amounts(row(c.sid, c.level).need), c.need) << c.level;

    const std::vector<std::pair<int, std::int64_t>> base{
        {1, 40},       {2, 173},        {3, 536},         {5, 2'790},       {10, 35'600},     {14, 134'000},
        {20, 578'000}, {30, 3'210'000}, {40, 11'100'000}, {49, 27'200'000}, {50, 32'700'000}, {58, 109'000'000},
    };
    for (const auto& [level, amount] : base) EXPECT_EQ(row(Hangar, level).need.front().amount, amount) << level;
    // Beyond level 60 the formula of the first test no longer fits: at 62 it would give 154'240.
    EXPECT_EQ(row(Hangar, 62).upgradeTime, 192'800);
    EXPECT_EQ(row(Hangar, 69).upgradeTime, 239'000);
    // This step takes no time although it costs 154'000'000 steel.
    EXPECT_EQ(row(ModifyFactory, 62).upgradeTime, 0);
}

TEST_F(BuildingTablesTest, YieldsGrowWithTheTriangleOfTheLevel) {
    struct Plant {
        BuildingKind sid;
        double capacityFactor;
        int outputFactor;
    };
    const std::vector<Plant> plants{
        {Mint, 10'500, 1},          {SteelPlant, 8'400, 4},     {OilPlant, 6'300, 3},
        {AluminiumPlant, 4'200, 2}, {TitaniumPlant, 10'500, 1},
    };
    for (int level = 0; level <= 70; ++level) {
        for (const Plant& plant : plants) {
            // One of level and level + 1 is even, so the integer division is exact: SteelPlant at
            // 7 gives 4 * 7 * 8 / 2 = 112.
            EXPECT_EQ(row(plant.sid, level).output, plant.outputFactor * level * (level + 1) / 2) << level;
            EXPECT_EQ(row(plant.sid, level).capacity, threeFigures(plant.capacityFactor * triangle(level))) << level;
        }
        const std::int64_t stored = threeFigures(2'100 * triangle(level));
        EXPECT_EQ(row(CommandCentre, level).output, 5 * level);
        // The formula would give 2'100 at level 1.
        EXPECT_EQ(row(CommandCentre, level).capacity, level == 1 ? 5'000 : stored) << level;
        EXPECT_EQ(row(Warehouse, level).capacity, stored) << level;
        EXPECT_EQ(row(ResearchCentre, level).accSpeed, level == 0 ? 0 : 5) << level;
    }
    // These values do not go through threeFigures, so they also check the rounding used above.
    EXPECT_EQ(row(CommandCentre, 10).capacity, 116'000);
    EXPECT_EQ(row(OilPlant, 6).capacity, 132'000);
    EXPECT_EQ(row(SteelPlant, 7).capacity, 235'000);
}

TEST_F(BuildingTablesTest, ResearchesAndBattleBoostsKeepTheirTellingValues) {
    EXPECT_EQ(Science_research_temp.size(), 17);
    const ResearchRow& first = Science_research_temp.at(1);
    EXPECT_EQ(first.hostLevelNeed, 14);
    EXPECT_EQ(first.studyNeedTime.size(), 49U);
    EXPECT_EQ(first.timeFrom(47), 149'000);
    // The list has 49 times, index 0 to 48; a later level gets the last one, so 48 and 70 agree.
    EXPECT_EQ(first.timeFrom(48), 15'600);
    EXPECT_EQ(first.timeFrom(70), 15'600);
    EXPECT_EQ(first.costsFrom(0),
              (ResourceCosts{{ResourceId::Steel, 800}, {ResourceId::Oil, 800}, {ResourceId::Aluminium, 800}}));
    EXPECT_EQ(first.costsFrom(59).front().amount, 304'000'000);
    const ResearchRow& last = Science_research_temp.at(108);
    EXPECT_EQ(last.hostLevelNeed, 12);
    EXPECT_EQ(last.name, "f46");
    EXPECT_EQ(last.timeFrom(59), 506'000);
    EXPECT_EQ(
        last.costsFrom(9),
        (ResourceCosts{{ResourceId::Money, 106'000}, {ResourceId::Steel, 220'000}, {ResourceId::Titanium, 180'000}}));

    std::vector<int> percents;
    for (PropSid sid = 106; sid <= 111; ++sid) percents.push_back(Prop_temp.at(sid).percent);
    EXPECT_THAT(percents, testing::ElementsAre(20, 15, 12, 10, 8, 6));
}

}  // namespace
}  // namespace morvask
