/*
 * Exercises the warehouse tab of the accessory window: the grid of free accessories, dismantling
 * in a batch or singly, making, dismantling and buying blueprints, and what the controls write to
 * the log. Tests seed the player with own, then openWarehouse brings up the wanted sub-tab. After
 * that they press buttons or let the server push changes, and compare the labels with the counts
 * from held and the ids from gridIds. The open view has to keep up with those changes without
 * being reopened.
 */
#include <gmock/gmock.h>

#include "accessory_fixture.h"
#include "engine/widgets/list_view.h"
#include "protocol/accessory/accessory_messages.h"
#include "protocol/player/player_pushes.h"
#include "screens/accessory/warehouse/warhouse_view.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask::test {
namespace {

class Warehouse : public AccessoryTest {
protected:
    Handle<WarhouseView> openWarehouse(int subTab = WarhouseView::kAccessoriesTab) {
        openAccessories()->selectTab(AccessorySystemWindow::kWarehouseTab);
        rest();
        const auto view = all<WarhouseView>().at(0);
        // The view opens on the accessories sub-tab, so only another one needs the switch and the
        // extra second to build.
        if (subTab != WarhouseView::kAccessoriesTab) {
            view->twoMenuContainer()->switchButtonByIndex(subTab);
            runFor(1);
            rest();
        }
        return view;
    }
    std::vector<int> gridIds() const {
        std::vector<int> ids;
        // An id of 0 is an empty cell and is left out, so the size of the result is the number of
        // accessories shown.
        for (const auto& cell : all<warehouse::AccessoryItem>())
            if (cell->shownId() != 0) ids.push_back(cell->shownId());
        return ids;
    }
};

TEST_F(Warehouse, TheGridShowsTheFreeAccessoriesBestFirstAndNoMoreThan48) {
    std::vector<protocol::AccessoryRecord> many;
    // Ids 1 and 2 are of kind 31, the other 48 of kind 1. Id 3 is installed, which leaves 50 - 1 =
    // 49 free ones, one more than the grid takes.
    for (int id = 1; id <= 50; ++id) many.push_back({id <= 2 ? 31 : 1, id, 1, 0});
    own({.level = 20, .accessories = many, .installed = {{1, 1, 3}}});
    openWarehouse();
    screenshot("accessory/warehouse_grid");
    const auto ids = gridIds();
    ASSERT_EQ(ids.size(), 48U) << "49 are free, 48 are shown";
    // The two are alike in everything but their id, so either order is accepted.
    EXPECT_TRUE((ids[0] == 1 && ids[1] == 2) || (ids[0] == 2 && ids[1] == 1)) << "the Legendary ones first";
    EXPECT_EQ(std::ranges::count(ids, 3), 0) << "an installed one is not in the warehouse";
}

TEST_F(Warehouse, ABatchDismantlesTheFreeAccessoriesOfTheQualitiesChosen) {
    // Qualities 1 and 2 pick 101 and 102. 103 is left over for the second half of the test, where
    // its level 3 gives a gold refund that the level 1 ones do not.
    own({.level = 20,
         .accessories = {{11, 101, 1, 2}, {21, 102, 1, 0}, {2, 103, 3, 0}, {1, 104, 1, 0}},
         .installed = {{1, 1, 104}}});
    openWarehouse();
    choose("batchDecompose");
    // With nothing ticked the batch pop-up answers with a message and stays open, so the ticks
    // that follow need no new one.
    choose("confirm");
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kNothingToDecompose))) << "nothing chosen";
    runFor(1.5);
    choose("quality1");
    choose("quality2");
    choose("confirm");
    screenshot("accessory/decompose_preview");
    EXPECT_EQ(find("decomposePreview")->getContentSize().height, 480) << "two fragment entries";
    EXPECT_EQ(textOf("normalFragments"), "x15");
    EXPECT_EQ(textOf("highFragments"), "x1");
    EXPECT_TRUE(findAll("refundGold").empty()) << "all at level 1";
    // The batch pop-up underneath has a button called confirm too, so this one is looked up inside
    // the preview.
    choose(find("decomposePreview")->child("confirm"));
    EXPECT_EQ(held(206), 15);
    EXPECT_EQ(held(207), 1);
    EXPECT_EQ(gridIds(), std::vector{103});
    EXPECT_TRUE(box().find(104)) << "the installed Basic one stays";
    EXPECT_TRUE(findAll("batchDecomposePop").empty()) << "the batch pop-up closes";
    closePopups();

    // Select-all, and one dismantled from its details.
    choose(find("accessory103"));
    choose("decompose");
    EXPECT_EQ(textOf("refundGold"), "x10.5K") << "5000 + 5500 of its two level-ups";
    choose(find("decomposePreview")->child("confirm"));
    EXPECT_TRUE(gridIds().empty());
    EXPECT_TRUE(findAll("accessoryPop").empty());
}

TEST_F(Warehouse, BlueprintsAreMadeDismantledAndListedAsTheyCome) {
    own({.level = 20, .items = {{1012, 4}, {1001, 1}, {206, 80}}});
    openWarehouse(WarhouseView::kBlueprintsTab);
    screenshot("accessory/blueprints");
    ASSERT_FALSE(findAll("blueprint1012").empty());
    ASSERT_FALSE(findAll("blueprint1001").empty());

    // The last Basic plating blueprint becomes an accessory, and its row goes.
    choose(find("blueprint1001")->child("make"));
    choose("uiConfirmButton");
    EXPECT_TRUE(findAll("blueprint1001").empty());
    EXPECT_EQ(box().getShowAccessoryInfos().size(), 1U);

    choose(find("blueprint1012")->child("decompose"));
    EXPECT_EQ(textOf("fragmentsEach"), "Each one gives 3 Blueprint Fragment");
    EXPECT_EQ(textOf("amount"), "1/4");
    EXPECT_FALSE(find<Widget>("minus")->isEnabled());
    choose("max");
    EXPECT_EQ(textOf("amount"), "4/4");
    EXPECT_FALSE(find<Widget>("plus")->isEnabled());
    // From 4 of 4 back to 3, so that neither limit is what gets sent: 3 blueprints at 3 fragments
    // each give 9, and 1 blueprint remains with its row.
    choose("minus");
    choose(find("decomposeBlueprint")->child("confirm"));
    EXPECT_EQ(held(1012), 1);
    EXPECT_EQ(held(206), 80 + 9);
    closePopups();

    // A blueprint bought with fragments gets its row in its place.
    all<WarhouseView>().at(0)->twoMenuContainer()->switchButtonByIndex(WarhouseView::kExchangeTab);
    runFor(1);
    rest();
    // 80 fragments at the start and 9 from the dismantling. The first offer takes 80 of them, and
    // the 9 left are too few for the second.
    EXPECT_EQ(textOf("normalFragments"), "89");
    choose(find("offer1023")->child("exchange"));
    EXPECT_EQ(held(1023), 1);
    closePopups();
    EXPECT_EQ(textOf("normalFragments"), "9");
    choose(find("offer1024")->child("exchange"));
    EXPECT_TRUE(shows(Language::get(morvask::texts::accessory::kNotEnoughFragments)));
    all<WarhouseView>().at(0)->showBlueprints();
    rest();
    const auto list = find<ListView>("blueprintList");
    // Two rows: the one 1012 that was kept and the 1023 just bought. The assertion stops the test
    // here if the list is shorter, before an item is read from it.
    ASSERT_EQ(list->getItemCount(), 2);
    EXPECT_EQ(list->getItem(0)->getName(), "blueprint1023") << "in sid order, highest first";
}

TEST_F(Warehouse, TheBatchsTicksLogWhatEachTapChose) {
    own({.level = 20, .accessories = {{1, 101, 1, 0}}});
    openWarehouse();
    choose("batchDecompose");
    // Logging is switched on once the pop-up is open, so the taps that led here add no control
    // lines.
    setLogsControls(true);
    choose("quality0");
    choose("quality0");
    choose("selectAll");
    setLogsControls(false);
    std::vector<std::string> ticks;
    // Lines of other controls are filtered out, and what remains must be exactly these three in
    // this order. EndsWith leaves the start of each line open.
    std::ranges::copy_if(log.lines(), std::back_inserter(ticks),
                         [](const std::string& line) { return line.find("<CheckBox>: ") != line.npos; });
    EXPECT_THAT(ticks, testing::ElementsAre(testing::EndsWith("<CheckBox>: quality0 is on"),
                                            testing::EndsWith("<CheckBox>: quality0 is off"),
                                            testing::EndsWith("<CheckBox>: selectAll is on")));
}

TEST_F(Warehouse, TheDecomposeCountLogsWhatItsLeastAndMostChoseAtTheirLimitToo) {
    own({.level = 20, .items = {{1012, 3}}});
    openWarehouse(WarhouseView::kBlueprintsTab);
    choose(find("blueprint1012")->child("decompose"));
    setLogsControls(true);
    // Counts over the whole log each time, so the numbers add up through the test and are not per
    // press.
    const auto counts = [this](std::string_view count) {
        const std::string picked = fmt::format("<DecomposePopWindow>: the count is {}", count);
        return std::ranges::count_if(log.lines(),
                                     [&picked](const std::string& line) { return line.ends_with(picked); });
    };
    // The pop-up opens with a count of 1, so this press changes nothing and must be logged all the
    // same.
    choose("min");
    EXPECT_EQ(textOf("amount"), "1/3");
    EXPECT_EQ(counts("1"), 1) << "at its limit the least still tells what it chose";
    choose("max");
    // The second press finds the count at 3 already, which is why two lines are expected below.
    choose("max");
    EXPECT_EQ(textOf("amount"), "3/3");
    EXPECT_EQ(counts("3"), 2);
    choose("minus");
    EXPECT_EQ(counts("2"), 1);
    setLogsControls(false);
    // The count does go from 2 back to 1, but with logging off no line is added, so the total for
    // 1 stays at 1.
    choose("min");
    EXPECT_EQ(counts("1"), 1) << "only a walk from outside reads it";
}

TEST_F(Warehouse, ABlueprintArrivingTwoAtATimeGetsItsRow) {
    own({.level = 20, .items = {{1012, 1}}});
    openWarehouse(WarhouseView::kBlueprintsTab);
    ASSERT_TRUE(findAll("blueprint1023").empty());
    ASSERT_TRUE(findAll("blueprint1024").empty());
    // A ten-draw merges equal prizes into one award entry; a push sets the count outright.
    server.push(playerId(), protocol::PurchaseAwardPush{{.props = {{1023, 2}}}});
    server.push(playerId(), protocol::PropPush{{1024, 2}});
    sync();
    rest();
    EXPECT_EQ(held(1023), 2);
    EXPECT_EQ(held(1024), 2);
    // A view that added a row only when a count reached one would show none here. Asking for
    // exactly one also rules out a doubled row.
    EXPECT_EQ(findAll("blueprint1023").size(), 1U) << "two gained at once";
    EXPECT_EQ(findAll("blueprint1024").size(), 1U) << "set to two from none";
    EXPECT_EQ(findAll("blueprint1012").size(), 1U);
}

}  // namespace
}  // namespace morvask::test
