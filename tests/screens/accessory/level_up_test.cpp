#include "accessory_fixture.h"
#include "protocol/accessory/accessory_messages.h"
#include "screens/accessory/levelup/accessory_refrom_and_level_up_window.h"

namespace morvask::test {
namespace {

class LevelUp : public AccessoryTest {
protected:
    void openOn(int tab, int id) {
        openWindow<AccessoryRefromAndLevelUpWindow>(tab, id);
        rest();
    }
    static const AccessoryInfo& accessory(int id) { return *box().find(id); }
};

TEST_F(LevelUp, ALevelUpPaysEvenWhenItFailsAndStopsAtTheCommandersLevel) {
    own({.level = 2, .accessories = {{1, 101, 1, 0}}, .items = {{209, 3}}});
    openOn(AccessoryRefromAndLevelUpWindow::kLevelUpTab, 101);
    screenshot("accessory/level_up");
    EXPECT_EQ(textOf("successRate"), "Success rate: 100%");
    EXPECT_EQ(textOf("mainBonus"), "HP +0.5% +0.5%");
    choose("itemBox");
    choose("levelUpButton");
    EXPECT_EQ(accessory(101).level, 2) << "a sure level-up";
    EXPECT_EQ(held(209), 2);
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kLevelUpSucceeded)));
    runFor(1.5);
    choose("levelUpButton");
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kLevelCapped)));
    EXPECT_EQ(held(209), 2) << "nothing sent";
}

TEST_F(LevelUp, AReformIsPaidInItsOwnBlueprintsUpToFive) {
    own({.level = 40, .accessories = {{31, 101, 10, 4}}, .items = {{1031, 20}}});
    openOn(AccessoryRefromAndLevelUpWindow::kReformTab, 101);
    screenshot("accessory/reform");
    EXPECT_EQ(textOf("mainBonus"), "HP +22.5% +2.5%");
    EXPECT_EQ(textOf("blueprintNeed"), "20/20");
    choose("reformButton");
    EXPECT_EQ(accessory(101).reLevel, 5);
    EXPECT_EQ(held(1031), 0);
    EXPECT_TRUE(findAll("reformButton").empty()) << "the last reform";
    EXPECT_TRUE(findAll("blueprintNeed").empty());
    EXPECT_EQ(textOf("reformLevel"), "Reform +5");
}

TEST_F(LevelUp, ShortOfGoldOrItemsSendsNothing) {
    own({.level = 30, .accessories = {{31, 101, 29, 0}}});
    given([](devserver::Player& player) { player.resources().money = 100; });
    openOn(AccessoryRefromAndLevelUpWindow::kLevelUpTab, 101);
    choose("levelUpButton");
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kNotEnoughGold)));
    runFor(1.5);
    choose("itemBox");
    choose("levelUpButton");
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kNotEnoughParts)));
    EXPECT_EQ(accessory(101).level, 29);
}

}  // namespace
}  // namespace morvask::test
