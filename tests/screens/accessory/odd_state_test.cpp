/*
 * Opens the accessory screens and the laboratory's transport lines on data at the edges: records
 * that no table knows, and a player without accessories. visitEverything walks through the screens
 * in a fixed order, taking screenshots under the name it is given, and pops all windows at the end
 * so the test can go on with another. The second test takes a shorter path of its own and checks
 * that cells, list and countdowns stay empty or hidden.
 */
#include "accessory_fixture.h"
#include "engine/widgets/list_view.h"
#include "protocol/states/state_list.h"
#include "screens/accessory/draw/accessory_draw_card_window.h"
#include "screens/accessory/levelup/accessory_refrom_and_level_up_window.h"
#include "screens/accessory/warehouse/warhouse_view.h"
#include "screens/strengthening/lab_window.h"

namespace morvask::test {
namespace {

/// What the server may send that the tables do not know, and a player who owns nothing.
class AccessoryOddState : public AccessoryTest {
protected:
    /// Every tab of the accessory window, the warehouse's own tabs, the draw and the laboratory's lines.
    void visitEverything(const std::string& name) {
        const auto window = openAccessories();
        // These two slots match the installed entries {1, 1, ...} and {2, 3, ...} of the test
        // below. The second one is tapped after arrowRight has moved the view on.
        for (const char* slot : {"slot1_1", "slot2_3"}) {
            if (std::string_view{slot} == "slot2_3") {
                tap("arrowRight");
                rest();
            }
            tap(slot);
            rest();
            // Whatever the slot opened is closed here, so it cannot cover the next tap.
            closePopups();
        }
        window->selectTab(AccessorySystemWindow::kSupplyLineTab);
        rest();
        window->selectTab(AccessorySystemWindow::kWarehouseTab);
        rest();
        screenshot("accessory/odd/" + name + "_grid");
        const auto warehouse = all<WarhouseView>().at(0);
        warehouse->twoMenuContainer()->switchButtonByIndex(WarhouseView::kBlueprintsTab);
        runFor(2);
        screenshot("accessory/odd/" + name + "_blueprints");
        warehouse->twoMenuContainer()->switchButtonByIndex(WarhouseView::kExchangeTab);
        rest();
        window->close();
        rest();
        openWindow<AccessoryDrawCardWindow>();
        rest();
        screenshot("accessory/odd/" + name + "_draw");
        WindowManager::popAll();
        rest();
        openWindow<LabWindow>()->selectTab(LabWindow::kTransportTab);
        runFor(1);
        rest();
        WindowManager::popAll();
        rest();
    }
};

TEST_F(AccessoryOddState, KindsItemsAndSlotsThatNothingNamesShowNoGarbage) {
    own({.level = 60,
         // A kind that no table holds, kind 0, a level past the table and a reform past the last.
         .accessories = {{99, 201, 3, 0}, {0, 202, 1, 0}, {31, 203, 70, 9}, {1, 204, 1, 0}},
         // One slot names an accessory that is not there, another one of an unknown kind.
         .installed = {{1, 1, 999}, {2, 3, 201}},
         .items = {{1099, 2}, {1037, 1}, {1001, 1}}});
    // The clock counts milliseconds while the draw times are in seconds, hence the division.
    const Seconds now = clock.now() / 1000;
    given([&](devserver::Player& player) {
        player.states().set(protocol::StateKey::FreeDrawTime1, 0);
        // Ten years ahead is 315,360,000 seconds, a far longer wait than a countdown label
        // normally has to hold. The first draw, at 0, is free at once, so the draw window shows
        // both cases together.
        player.states().set(protocol::StateKey::FreeDrawTime2, now + 10LL * 365 * 24 * 3600);
    });
    visitEverything("unknown");
    // Accessory 203 has level 70 and reform 9, both past the last one, yet its kind 31 is known.
    // The window therefore stays open and must still read well.
    openWindow<AccessoryRefromAndLevelUpWindow>(AccessoryRefromAndLevelUpWindow::kLevelUpTab, 203);
    rest();
    screenshot("accessory/odd/past_the_table");
    expectReadsWell("an accessory past the table");
    WindowManager::popAll();
    rest();
    // Two ways to have nothing to show: 201 is owned but its kind 99 is unknown, and 999 is not in
    // the box at all.
    for (const int id : {201, 999}) {
        openWindow<AccessoryRefromAndLevelUpWindow>(AccessoryRefromAndLevelUpWindow::kReformTab, id);
        rest();
        EXPECT_TRUE(all<AccessoryRefromAndLevelUpWindow>().empty()) << id << ": nothing to show, so it closes";
    }
}

TEST_F(AccessoryOddState, NothingOwnedShowsAnEmptyGridAndListAndEveryDrawFree) {
    own({.level = 60});
    given([](devserver::Player& player) {
        player.states().set(protocol::StateKey::FreeDrawTime1, 0);
        player.states().set(protocol::StateKey::FreeDrawTime2, 0);
        player.states().set(protocol::StateKey::FreeDrawTime3, 0);
    });
    const auto window = openAccessories();
    window->selectTab(AccessorySystemWindow::kWarehouseTab);
    rest();
    // An id of 0 marks a cell without an accessory.
    for (const auto& cell : all<warehouse::AccessoryItem>()) EXPECT_EQ(cell->shownId(), 0);
    all<WarhouseView>().at(0)->twoMenuContainer()->switchButtonByIndex(WarhouseView::kBlueprintsTab);
    runFor(1);
    rest();
    EXPECT_EQ(find<ListView>("blueprintList")->getItemCount(), 0);
    openWindow<AccessoryDrawCardWindow>();
    rest();
    // With all three draw times at 0 there is nothing to wait for, so a visible countdown would be
    // wrong.
    for (const auto& countdown : findAll("countdown")) EXPECT_FALSE(countdown->isVisible());
}

}  // namespace
}  // namespace morvask::test
