/*
 * Checks the weapon table against the aircraft table and against the effects that a battle builds,
 * and then checks that the list of resources to load follows what a weapon row names. The table
 * reader is shared state, so the second test swaps in its own and puts the built tables back.
 */
#include "screens/battle/weapons/weapon_table.h"

#include <gtest/gtest.h>

#include "rules/aircraft/aircraft_table.h"
#include "screens/battle/weapons/attack_effect_list.h"
#include "support/folders.h"

namespace morvask {
namespace {

TEST(WeaponTable, EveryAircraftsWeaponHasARowAndEveryRowAWeaponOfTheBattle) {
    test::useBuiltTables();
    const AttackEffectList weapons{FightStage{}};
    for (const AircraftRow& aircraft : Aircraft_temp) {
        EXPECT_NO_THROW(WeaponRow::of(aircraft.attackEffName)) << aircraft.id;
    }
    for (const WeaponRow& row : WeaponRow::all()) {
        EXPECT_NE(weapons.getBulletEffect(row.name), nullptr) << row.name;
    }
}

TEST(WeaponTable, TheBattleLoadsWhatTheRowsName) {
    const std::string fort = R"({"name": "Missile", "sheet": "res/images/fort.plist", "fireSound": "launch.mp3",
        "hitSound": "blast.mp3", "gunPause": [0.1, 0.2],
        "looks": {"blast": {"animation": {"name": "boom", "url": "boom_", "beginIndex": 1, "endIndex": 4,
        "delay": 0.1}, "scale": 2, "anchor": [0.5, 0.5]}}})";
    // Only the weapon file is replaced, by an array of one row; the other tables still come from
    // the build folder.
    setTableReader([&](const std::string& path) {
        return path.ends_with("/weapons.json") ? "[" + fort + "]" : test::readWholeFile(test::buildFolder() / path);
    });
    protocol::FightInitData record;
    record.camp1.aircrafts[0] = {.sid = 4, .count = 1};
    const ResList loaded = AttackEffectList::getAircraftReses(record);
    // Restored before the first ASSERT, because a failing one returns at once and would leave the
    // one-row table to later tests.
    test::useBuiltTables();

    ASSERT_EQ(loaded.size(), 4U);
    EXPECT_EQ(std::get<std::string>(loaded[0]), "launch.mp3");
    EXPECT_EQ(std::get<std::string>(loaded[2]), "res/images/fort.plist");
    EXPECT_EQ(std::get<AnimationRes>(loaded[3]).url, "boom_");
}

}  // namespace
}  // namespace morvask
