/*
 * Plays the warehouse's pages by taps against a development server whose player is seeded through
 * playGrownCity and changed later through given. Controls are found by node name, and results are
 * read from three sides: what the screen shows, what the client's models hold and how many
 * messages the server counted. The queue tests read the lamps as one string of signs, so one
 * comparison covers used, idle and locked places together.
 */
#include "engine/widgets/list_view.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/buildings/building_requests.h"
#include "game/props/props_info_mgr.h"
#include "journeys/buildings_journey.h"
#include "protocol/player/profile_messages.h"
#include "protocol/props/prop_messages.h"
#include "screens/common/routes/warehouse_routes.h"

#include <limits>
#include <string>

namespace morvask::test {
namespace {

using namespace fixedBldLocation;

class WarehouseJourney : public BuildingsJourney {
protected:
    static std::string rowOf(int location) { return fmt::format("building{}", location); }

    std::vector<std::string> rows() const {
        std::vector<std::string> names;
        for (const auto& row : find<ListView>("listView")->getItems()) names.push_back(row->getName());
        return names;
    }

    /// From the left: '*' in use, 'o' idle, '-' locked.
    std::string lamps() const {
        // Go by the signs, not the picture names: two running upgrades show two lightFree.png
        // lamps, so that picture means a queue in use. An unlisted picture makes at() throw, and a
        // lamp that is no ImageView makes the cast throw.
        const std::map<std::string, char> signs{{"lightFree.png", '*'}, {"lightBusy.png", 'o'}, {"lightLock.png", '-'}};
        std::string shown;
        for (const auto& lamp : findAll("lamp")) shown += signs.at(dynamic_cast<ImageView&>(*lamp).getSource());
        return shown;
    }
};

TEST_F(WarehouseJourney, RowsReorderAndARowThatIsReplacedStillGetsItsQueue) {
    playGrownCity([](devserver::Player& player) {
        player.buildings().at(gold).level = 12;
        player.buildings().at(storeTwo).level = 11;
        player.buildings().at(kRefitFactory).level = 1;
    });
    act("bld");
    runFor(2);
    // Rows move when an order starts, so a button is looked up through its row's name and not its
    // place. Gold is tapped first, yet storeTwo ends up above it.
    for (const int location : {gold, storeTwo}) act(in(rowOf(location), "Button_upgrade"));
    const auto order = rows();
    // Fatal on purpose: the slice of three below would run past the end of a shorter list.
    ASSERT_EQ(order.size(), 8U);
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 3),
              (std::vector{rowOf(storeTwo), rowOf(gold), rowOf(kRefitFactory)}));
    EXPECT_EQ(lamps(), "**------");

    // Both open queues are taken, so this third order has to go through the speed-up before the
    // study can start.
    act(in(rowOf(study), "Button_upgrade"));
    act("speedUpButton");
    runFor(1);
    EXPECT_TRUE(BuildingsInfoMgr::get().checkBuildingUpgrade(study));

    act(in(rowOf(study), "Button_info"));
    confirm();
    EXPECT_EQ(lamps(), "*o------");
    act(in(rows().front(), "Button_upgrade"));
    confirm();
    EXPECT_EQ(buildOrders(), 0U);

    // One button does two jobs: the first tap orders the upgrade, and once the tag reads Free the
    // second finishes it, taking level 1 to 2.
    act(in(rowOf(kRefitFactory), "Button_upgrade"));
    EXPECT_EQ(textOf(in(rowOf(kRefitFactory), "priceTag")), "Free");
    act(in(rowOf(kRefitFactory), "Button_upgrade"));
    EXPECT_EQ(player().getBuildingLvl(kRefitFactory), 2);
}

TEST_F(WarehouseJourney, AnOrderThatEndsDuringTheFillLeavesEachBuildingListedOnce) {
    playGrownCity();
    run(UpgradeCommand{*BuildingsInfoMgr::get().getBuilding(gold), false});
    open(routes::Warehouse{3});
    // Short enough to land while the list is still filling; the order then ends under it. A
    // building listed both before and after its change would make nine rows instead of eight.
    runFor(0.3);
    BuildingsInfoMgr::get().levelUpCompleteItem(BuildingsInfoMgr::get().getBuilding(gold)->id);
    runFor(2);
    EXPECT_EQ(rows().size(), 8U);
}

TEST_F(WarehouseJourney, QueuesAreBoughtUntilOnlyVipLevelsAddMore) {
    playGrownCity([](devserver::Player& player) {
        // One gem short of the first price, 498, so the purchase is refused and the lamps stay at
        // two ordinary queues, three still for sale, one opened by VIP level 7 and two locked.
        player.profile().gems = 497;
        player.profile().vipLevel = 7;
    });
    visit(routes::Warehouse{3});
    act("moreQueues");
    confirm();
    EXPECT_TRUE(shows("are not enough"));
    act("uiCancelButton");
    EXPECT_EQ(lamps(), "oo---o--");

    // Exactly the three prices, 12494 in total. The balance of 0 after the loop shows that the
    // purchases together cost just that.
    given([](devserver::Player& player) { player.profile().gems = 498 + 1998 + 9998; });
    for (const char* expected : {"ooo--o--", "oooo-o--", "oooooo--"}) {
        act("moreQueues");
        confirm();
        EXPECT_EQ(lamps(), expected);
    }
    EXPECT_EQ(player().getDiamond(), 0);
    act("vipQueues");
    EXPECT_TRUE(shows("Extra VIP build queues: 1"));
    // Nothing is left to buy, so the same button now answers with a message.
    act("moreQueues");
    EXPECT_TRUE(says("uc325"));
    act("uiCloseButton");

    given([](devserver::Player& player) { player.profile().vipLevel = 10; });
    EXPECT_EQ(lamps(), "oooooooo");
    EXPECT_TRUE(findAll("moreQueues").empty());
}

TEST_F(WarehouseJourney, TheOrdinaryQueuesStopAtTheLargestIntThatTheServerCountedTheBoughtTo) {
    playGrownCity([](devserver::Player& player) {
        player.profile().vipLevel = 7;
        // The two queues owned without buying would push the sum past the largest int; the text
        // must stop at 2147483647 and not wrap to a negative number.
        player.states().set(protocol::StateKey::ExtraBuildQueues, std::numeric_limits<int>::max());
    });
    visit(routes::Warehouse{3});
    act("ordinaryQueues");
    EXPECT_TRUE(shows("Standard build queues: " + std::to_string(std::numeric_limits<int>::max())));
}

TEST_F(WarehouseJourney, ABoostIsUsedThenBoughtAndCountsDownToItsEnd) {
    playGrownCity([](devserver::Player& player) {
        player.addProps(101, 1);
        impoverish(player, 28 + 38);
    });
    act("resourcePanel");
    runFor(1);
    act("resource2");
    act(in("prop101", "use"));
    // The client's clock counts from the login's whole second, so the first second or two may still show a full day.
    runFor(2);
    EXPECT_TRUE(shows("Iron +50% 23h59m"));
    // The first use takes the prop in stock, so all 66 diamonds remain; the next two uses are
    // bought and bring them to 0.
    EXPECT_EQ(player().getDiamond(), 28 + 38);
    act(in("prop101", "use"));
    // A second use extends the running boost: two days less a few seconds reads as 1d23h.
    EXPECT_TRUE(shows("Iron +50% 1d23h"));
    act(in("prop7", "use"));
    EXPECT_EQ(player().getDiamond(), 0);
    EXPECT_GT(player().getSteel(), 100'000);
    act(in("prop7", "use"));
    EXPECT_TRUE(shows("are not enough"));
    // Still the two paid uses: the attempt without diamonds sent no purchase to the server.
    EXPECT_EQ(server.count<protocol::UseAndBuyProp>(), 2);
    act("uiCancelButton");

    given([](devserver::Player& player) { player.addProps(113, 1); });
    act("tab2");
    runFor(1);
    act(in("prop113", "use"));
    EXPECT_TRUE(in("prop113", "countdown")->isVisible());
    // Two days also outlast what is left of the iron boost, which began earlier, so both are
    // expected to be gone.
    skip(2 * 24 * 3600);
    sync();
    EXPECT_FALSE(in("prop113", "countdown")->isVisible());
    act("tab1");
    EXPECT_FALSE(shows("Iron +50%"));
}

TEST_F(WarehouseJourney, TheCityChangesOnlyToALookThatIsRunning) {
    playGrownCity([](devserver::Player& player) {
        player.extendBuff(102, 3600);
        player.addProps(115, 1);
    });
    visit(routes::Warehouse{2});
    act("changeLook");
    act("look101");
    EXPECT_TRUE(says("uc1057"));
    act("replaceLook");
    EXPECT_TRUE(says("uc1058"));
    // The look that is not running is turned down by the client itself, before any request.
    EXPECT_EQ(server.count<protocol::ChangeCityShowType>(), 0);

    act("changeLook");
    act("look102");
    // Refuses just the next request. The city keeps look 0, and the same button can be tapped
    // again once the message is closed.
    server.next<protocol::ChangeCityShowType>({.refusal = ReturnCode{17}});
    act("replaceLook");
    EXPECT_TRUE(says("er17"));
    confirm();
    EXPECT_EQ(player().getPlayerShowType(), 0);
    act("replaceLook");
    EXPECT_EQ(player().getPlayerShowType(), 102);
    EXPECT_TRUE(findAll("replaceLook").empty());
    act(in("cityLook", "use"));
    EXPECT_TRUE(textOf(in("cityLook", "countdown")).find("3d") != std::string::npos);
    EXPECT_TRUE(in("cityLook", "use")->getIsGray());
}

}  // namespace
}  // namespace morvask::test
