/*
 * Checks the window that levels up and reforms a single accessory, from the labels it shows to
 * what the player holds afterwards. Each test seeds the accessory and the means to pay through
 * own, opens the wanted tab on that accessory's id with openOn, and presses the buttons. Levels
 * are then read back from the box, and gold or items from the player, so display and payment are
 * both checked.
 */
#include "accessory_fixture.h"
#include "game/player/player_instance.h"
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
    // The id must be in the box, because the result of find is dereferenced as it is. The
    // reference shows the current state, so a caller who needs the earlier one takes a copy.
    static const AccessoryInfo& accessory(int id) { return *box().find(id); }
};

TEST_F(LevelUp, ALevelUpPaysEvenWhenItFailsAndStopsAtTheCommandersLevel) {
    // An accessory record reads kind, id, level, reform. Level 1 under a commander of level 2
    // leaves room for exactly one level-up, which takes one of the three items.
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

TEST_F(LevelUp, AFailedTryIsPaidInGoldOrItemsAndKeepsTheLevel) {
    own({.level = 60, .accessories = {{1, 101, 50, 0}}, .items = {{209, 500}}});
    openOn(AccessoryRefromAndLevelUpWindow::kLevelUpTab, 101);
    EXPECT_EQ(textOf("successRate"), "Success rate: 10%");
    const struct {
        const char* box;
        bool paysInItems;
    } ways[] = {{"goldBox", false}, {"itemBox", true}};
    for (const auto& [box, paysInItems] : ways) {
        SCOPED_TRACE(box);
        choose(box);
        // One try in ten succeeds: the server rolls, and a failed one comes soon.
        bool failed = false;
        // At one success in ten, 30 tries without a failure are practically impossible. The bound
        // keeps the test from running forever if the server never fails one.
        for (int tries = 0; tries < 30 && !failed; ++tries) {
            const double gold = PlayerInstance::get().getResource(ResourceId::Money);
            const int items = held(209);
            // A copy on purpose: the level is compared after the try, and the price to check is
            // that of the level before it.
            const AccessoryInfo tried = accessory(101);
            choose("levelUpButton");
            if (accessory(101).level != tried.level) {
                // After a success the loop starts over and takes gold, items and level afresh, so
                // the sums below cover one failed try only.
                runFor(1.5);
                continue;
            }
            EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kLevelUpFailed)));
            // Exactly one of the two means is charged: with goldBox the items must stay the same,
            // with itemBox the gold.
            EXPECT_EQ(PlayerInstance::get().getResource(ResourceId::Money),
                      paysInItems ? gold : gold - static_cast<double>(tried.levelUpCost()));
            EXPECT_EQ(held(209), paysInItems ? items - tried.levelUpCostAccessoryPropNums() : items);
            failed = true;
        }
        EXPECT_TRUE(failed);
        runFor(1.5);
    }
    given([&](devserver::Player& player) {
        EXPECT_EQ(player.propCount(209), held(209)) << "the mirror counts as the server";
    });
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
    // Level 29 under a commander of level 30 is still below the cap, so it is the price that stops
    // both presses.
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
