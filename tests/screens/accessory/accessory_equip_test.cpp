/*
 * Plays the accessory window as a user would, by taps and drags, and compares what the screen
 * shows with the client's slots and box. Tests first put a player on the development server with
 * own(), then open the window and walk its tabs. Replies arrive only as time runs, so a step is
 * followed by a wait before its result is read. Several tests script a refusal, or change the
 * player behind the client's back, to see that views keep to what the server holds.
 */
#include <map>

#include "accessory_fixture.h"
#include "game/error_code.h"
#include "protocol/accessory/accessory_messages.h"
#include "protocol/supply/supply_messages.h"
#include "screens/accessory/info/accessory_info_view.h"
#include "screens/accessory/warehouse/warhouse_view.h"

namespace morvask::test {
namespace {

using State = slot::AccessoryItem::State;

// Reads slot states and tab marks by node name, with classes and slot types counted from 1.
class AccessoryEquip : public AccessoryTest {
protected:
    // The slot must exist on screen, and a class page is not built until it comes in sight. Turn
    // to the class before asking for its slots.
    State stateOf(int airType, int slotType) const {
        return find<slot::AccessoryItem>(fmt::format("slot{}_{}", airType, slotType))->state();
    }
    // A mark that is absent counts the same as one that is hidden, so this never fails for want of
    // a node.
    bool tabMarked(int tab) const {
        const auto marks = findAll(fmt::format("tabMark{}", tab));
        return !marks.empty() && marks.front()->isVisible();
    }
};

TEST_F(AccessoryEquip, TheCarouselHasNoEndAndOpensOnTheFirstClass) {
    openAccessories();
    const auto view = all<AccessoryInfoView>().at(0);
    EXPECT_EQ(view->shownClass(), 1);
    // The fourth turn to the right goes from class 4 back to class 1.
    for (const int expected : {2, 3, 4, 1}) {
        tap("arrowRight");
        runFor(0.1);
        EXPECT_EQ(view->shownClass(), expected);
    }
    tap("arrowLeft");
    runFor(0.1);
    EXPECT_EQ(view->shownClass(), 4);
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kFort)));

    // The view stands on class 4 here, so this swipe also proves that dragging wraps round as the
    // arrows do.
    drag("accessoryPages", {-200, 0});
    runFor(1);
    EXPECT_EQ(view->shownClass(), 1) << "a swipe turns on";
    drag("accessoryPages", {-40, 0});
    runFor(1);
    EXPECT_EQ(view->shownClass(), 1) << "a short drag springs back";
}

// Only the class on show is built as the window opens; the others as a turn or a drag first brings them in sight.
TEST_F(AccessoryEquip, AClassIsBuiltWhenItFirstComesInSight) {
    openAccessories();
    // Sorted, because the order in which pages are found is not the order of classes on the
    // carousel.
    const auto built = [this] {
        std::vector<int> classes;
        for (const Handle<PageItem>& page : all<PageItem>())
            if (page->isBuilt()) classes.push_back(page->airType());
        std::ranges::sort(classes);
        return classes;
    };
    EXPECT_EQ(built(), std::vector{1});
    EXPECT_TRUE(findAll("slot2_1").empty());

    tap("arrowRight");
    runFor(0.1);
    EXPECT_EQ(built(), (std::vector{1, 2}));

    // The next class shows beside this one while the finger drags, before it lets go.
    const Vec2 middle = find("accessoryPages")->getWorldBox().centre();
    press(middle);
    // The finger moves in steps of 10 with a frame after each, so the page follows a real drag. It
    // is still down when the third class is checked.
    for (int x = 10; x <= 100; x += 10) {
        moveTo(middle - Vec2{x, 0});
        step();
    }
    EXPECT_EQ(built(), (std::vector{1, 2, 3}));
    EXPECT_TRUE(find("slot3_1")->isVisible());
    release();
    runFor(1);
    EXPECT_EQ(all<AccessoryInfoView>().at(0)->shownClass(), 3);
}

TEST_F(AccessoryEquip, EachSlotShowsWhatCanBeDoneWithItOnEveryPage) {
    // Level 20: slot types 1 to 3 open. A free gun, a Basic and a Legendary jammer blueprint.
    own({.level = 20, .accessories = {{2, 101, 4, 1}}, .items = {{1003, 1}, {1033, 1}}});
    openAccessories();
    screenshot("accessory/equip_slots");
    for (int airType = 1; airType <= 4; ++airType) {
        // Class 1 is on show already when the window opens, so the first pass must not turn.
        if (airType > 1) {
            tap("arrowRight");
            runFor(0.1);
        }
        EXPECT_EQ(stateOf(airType, 1), State::Empty) << airType;
        EXPECT_EQ(stateOf(airType, 2), State::FreeFits) << airType;
        EXPECT_EQ(stateOf(airType, 3), State::BlueprintFits) << airType;
        for (const int locked : {4, 5, 6}) EXPECT_EQ(stateOf(airType, locked), State::Locked) << airType;
    }
    // The loop ends on class 4; one more turn comes round to class 1, whose slots are tapped next.
    tap("arrowRight");
    runFor(0.1);
    EXPECT_TRUE(find("slot1_2")->child("redTip")->isVisible());
    EXPECT_FALSE(find("slot1_1")->child("redTip")->isVisible());

    tap(find("slot1_6"));
    EXPECT_TRUE(shows("This slot unlocks at commander Lv.35."));
    runFor(1.5);

    // Installing on class 1 takes the gun away from the other pages.
    choose(find("slot1_2"));
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kInstall)));
    choose("installOrUnload");
    EXPECT_EQ(slots().getSlotInfo(1, 2).id, 101);
    EXPECT_EQ(stateOf(1, 2), State::Installed);
    EXPECT_EQ(textOf(find("slot1_2")->child("level")), "Lv.4");
    // The one gun is now in use, so class 2 no longer has anything to offer for this slot.
    EXPECT_EQ(stateOf(2, 2), State::Empty);
    EXPECT_FALSE(hasPopup() && shows(Language::get(morvask::texts::accessory::kInstall)))
        << "the install closes the pop-up";

    // Removing it lights the gun slots again.
    choose(find("slot1_2"));
    // The same key installs a free accessory and removes an installed one.
    choose("installOrUnload");
    EXPECT_EQ(slots().getSlotInfo(1, 2).id, 0);
    for (int airType = 1; airType <= 4; ++airType) EXPECT_EQ(stateOf(airType, 2), State::FreeFits);
}

TEST_F(AccessoryEquip, TheTotalsAreCutNotRounded) {
    // An Elite plating at Lv.2, reform 2, and a Basic jammer at Lv.5, reform 2, on class 1.
    own({.level = 30,
         .accessories = {{21, 101, 2, 2}, {3, 103, 5, 2}, {1, 104, 3, 0}},
         .installed = {{1, 1, 101}, {1, 3, 103}}});
    openAccessories();
    const auto page = find("class1");
    // Each class page has totals under the same names, so the lookup starts from the page and not
    // from the whole stage.
    const auto total = [&](AccessoryStat stat) {
        return textOf(page->child(fmt::format("total{}", static_cast<int>(stat))));
    };
    EXPECT_EQ(total(AccessoryStat::antiRestraint), "+0.137%") << "0.1375 is cut";
    // The plating gives 2.6 and the jammer 1.375. The second figure is what remains once the
    // plating is removed at the end.
    EXPECT_EQ(total(AccessoryStat::life), "+3.975%") << "2 x 1 x 1.3 + 5 x 0.25 x 1.1";
    EXPECT_EQ(total(AccessoryStat::attack), "+0%");
    tap("arrowRight");
    runFor(0.1);
    // Totals belong to one class, so what is installed on class 1 leaves class 2 at zero.
    EXPECT_EQ(textOf(find("class2")->child(fmt::format("total{}", static_cast<int>(AccessoryStat::life)))), "+0%");
    tap("arrowLeft");
    runFor(0.1);

    // Removing the plating takes its share away.
    choose(find("slot1_1"));
    choose("installOrUnload");
    EXPECT_EQ(total(AccessoryStat::life), "+1.375%");
}

TEST_F(AccessoryEquip, AnEmptySlotTellsTheWaysToGetOne) {
    own({.level = 20});
    const auto window = openAccessories();
    EXPECT_EQ(stateOf(1, 1), State::Empty);
    choose(find("slot1_1"));
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kGetAccessories)));
    choose("go1");
    EXPECT_TRUE(find("supplyLine")->isVisible()) << "the supply line was never opened";
    EXPECT_FALSE(hasPopup());

    // The warehouse was never opened: it still ends on the blueprints.
    window->selectTab(AccessorySystemWindow::kInfoTab);
    rest();
    choose(find("slot1_1"));
    choose("go2");
    runFor(0.5);
    EXPECT_TRUE(find("blueprints")->isVisible());
    EXPECT_TRUE(findAll("accessoryGrid").empty());

    // And from the exchange.
    all<WarhouseView>().at(0)->twoMenuContainer()->switchButtonByIndex(WarhouseView::kExchangeTab);
    rest();
    window->selectTab(AccessorySystemWindow::kInfoTab);
    rest();
    choose(find("slot1_1"));
    choose("go2");
    EXPECT_TRUE(find("blueprints")->isVisible());
    EXPECT_TRUE(findAll("exchange").empty()) << "hidden";
}

TEST_F(AccessoryEquip, ABlueprintMakesTheAccessoryStraightIntoTheSlot) {
    own({.level = 20, .items = {{1003, 1}, {1033, 2}}});
    openAccessories();
    // Two turns lead from class 1 to class 3, which builds the page that holds slot3_3.
    for (int turn = 0; turn < 2; ++turn) choose("arrowRight");
    choose(find("slot3_3"));
    screenshot("accessory/make_and_install");
    EXPECT_EQ(textOf("bonus1"), "HP +0.625%") << "the best blueprint, at its table value";

    // The scripted refusal answers one request. The second confirm further down goes through
    // without any further setup.
    server.next<protocol::MakeAndInstallAccessory>({.refusal = ReturnCode::LACK_OF_ITEMS});
    choose("confirm");
    EXPECT_TRUE(refusedWith(ReturnCode::LACK_OF_ITEMS));
    EXPECT_FALSE(findAll("makeAndInstall").empty()) << "a refusal keeps the question";
    closePopups();

    choose(find("slot3_3"));
    choose("confirm");
    // The Legendary blueprint is spent before the Basic one: two of kind 1033 were held and one is
    // left.
    EXPECT_EQ(held(1033), 1);
    EXPECT_EQ(stateOf(3, 3), State::Installed);
    EXPECT_EQ(stateOf(1, 3), State::BlueprintFits) << "one Legendary blueprint is left";
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kMadeAndInstalled)));
}

TEST_F(AccessoryEquip, FromTheWarehouseAnAccessoryGoesToTheFirstEmptyClassOrToTheOneChosen) {
    // Classes 1, 2 and 4 have slot type 1 filled and class 3 has it free. Id 105 can therefore go
    // in without a question, and after that no class is free for 106.
    own({.level = 20,
         .accessories = {{1, 101}, {1, 102}, {1, 103}, {1, 104}, {11, 105}, {1, 106}},
         .installed = {{1, 1, 101}, {2, 1, 102}, {4, 1, 104}}});
    openAccessories()->selectTab(AccessorySystemWindow::kWarehouseTab);
    rest();
    choose(find("accessory105"));
    choose("installOrUnload");
    EXPECT_EQ(slots().getSlotInfo(3, 1).id, 105) << "class 3 had the slot free";

    choose(find("accessory106"));
    choose("installOrUnload");
    // The steps below tap inside this pop-up, so the test stops here if it did not open.
    ASSERT_FALSE(findAll("chooseClass").empty());
    choose("confirm");
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kChooseClassFirst)));
    // The same toast is expected again below. Without this wait the second check could pass on the
    // first toast.
    runFor(1.5);
    choose("class2");
    choose("class2");
    choose("confirm");
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kChooseClassFirst))) << "a second tap clears the choice";
    runFor(1.5);
    // Choosing class 4 replaces the choice of class 1: the accessory must land on class 4 alone.
    choose("class1");
    choose("class4");
    choose("confirm");
    EXPECT_EQ(slots().getSlotInfo(4, 1).id, 106);
    EXPECT_TRUE(box().find(104) && !box().find(104)->airType) << "the one it replaced is free again";
    EXPECT_TRUE(findAll("chooseClass").empty());
    EXPECT_TRUE(findAll("accessoryPop").empty()) << "the install closes both";
}

// However many bonus lines the kind has, the keys follow the last one: no empty band stands between them.
TEST_F(AccessoryEquip, TheDetailsKeysFollowTheLastBonusLineHoweverManyThereAre) {
    own({.accessories = {{1, 101, 12, 0}, {34, 102, 30, 3}}});
    openAccessories()->selectTab(AccessorySystemWindow::kWarehouseTab);
    rest();
    std::map<int, double> gapAfterLines;
    for (const int id : {101, 102}) {
        choose(find(fmt::format("accessory{}", id)));
        int lines = 0;
        while (!findAll(fmt::format("bonus{}", lines + 1)).empty()) ++lines;
        ASSERT_GT(lines, 0);
        const Rect last = find(fmt::format("bonus{}", lines))->getWorldBox();
        const Rect keys = find("installOrUnload")->getWorldBox();
        gapAfterLines[lines] = last.y - keys.top();
        expectReadsWell(fmt::format("accessory {}", id));
        closePopups();
    }
    // The map is keyed by the number of lines. Two kinds with the same number would overwrite each
    // other and leave one entry, and the comparison below would then hold a gap against itself.
    ASSERT_EQ(gapAfterLines.size(), 2U) << "both kinds show as many bonus lines";
    EXPECT_NEAR(gapAfterLines.begin()->second, gapAfterLines.rbegin()->second, 1)
        << "the kind with " << gapAfterLines.begin()->first << " line(s) against the one with "
        << gapAfterLines.rbegin()->first;
}

TEST_F(AccessoryEquip, ARefusedRemovalLeavesTheSlotAndThePopUp) {
    own({.level = 20, .accessories = {{2, 101}}, .installed = {{1, 2, 101}}});
    openAccessories();
    choose(find("slot1_2"));
    server.next<protocol::UnloadAccessory>({.refusal = ReturnCode::NOT_FOUND});
    choose("installOrUnload");
    EXPECT_EQ(slots().getSlotInfo(1, 2).id, 101);
    EXPECT_FALSE(findAll("accessoryPop").empty());
    EXPECT_TRUE(refusedWith(ReturnCode::NOT_FOUND));
    // Also relies on the refusal having left the pop-up open, since this key is on it.
    tap("decompose");
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kUnloadBeforeDecompose)))
        << "installed ones are not dismantled";
}

TEST_F(AccessoryEquip, TheMarksFollowWhatThereIsToDo) {
    own({.level = 20, .accessories = {{2, 101}}});
    openAccessories();
    EXPECT_TRUE(tabMarked(1));
    EXPECT_TRUE(tabMarked(2)) << "stages 1 to 3 are open and unwon";
    choose(find("slot1_2"));
    choose("installOrUnload");
    // The only free gun now sits in a slot, so the first tab has nothing more to offer.
    EXPECT_FALSE(tabMarked(1)) << "nothing left to put in";
}

TEST_F(AccessoryEquip, ASilentLoginRedrawsEveryOpenView) {
    own({.level = 30, .accessories = {{1, 101, 1, 0}}});
    const auto window = openAccessories();
    EXPECT_EQ(stateOf(1, 1), State::FreeFits);
    window->selectTab(AccessorySystemWindow::kSupplyLineTab);
    rest();
    EXPECT_EQ(textOf("pointNum"), "Stages left: 5");
    window->selectTab(AccessorySystemWindow::kWarehouseTab);
    rest();
    ASSERT_EQ(findAll("accessory101").size(), 1U);

    // Meanwhile, on another device, the accessory went onto a Banshee and a stage was won.
    given([](devserver::Player& player) {
        // The record counts classes and slot types from 0, so [0][0] is what the screen names
        // slot1_1.
        player.city().accessories.slots[0][0] = 101;
        player.record().supplyLine.supplyLineMark = protocol::SupplyLineRecord::bitOf(1);
    });
    rest();
    EXPECT_TRUE(findAll("accessory101").empty()) << "the warehouse";
    window->selectTab(AccessorySystemWindow::kSupplyLineTab);
    rest();
    // One of the five open stages is now marked as won, and the count drops without the window
    // being opened again.
    EXPECT_EQ(textOf("pointNum"), "Stages left: 4");
    EXPECT_TRUE(find("stage1")->child("attack")->getIsGray());
    window->selectTab(AccessorySystemWindow::kInfoTab);
    rest();
    EXPECT_EQ(stateOf(1, 1), State::Installed);
}

}  // namespace
}  // namespace morvask::test
