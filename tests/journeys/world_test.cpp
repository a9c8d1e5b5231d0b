/*
 * Walks the world map as a player would: visiting cells, bookmarking, scouting, marching,
 * relocating and being attacked. Taps go through named controls or through a cell's place on the
 * screen, while marches are sent as commands so that the test gets their id and travel time from
 * the reply. Rests and clock skips let the map catch up before its sprites and nodes are counted.
 * The screenshots record the stages on the way and assert nothing here.
 */
#include "game/player/player_instance.h"
#include "game/world/world_requests.h"
#include "rules/props/prop_table.h"
#include "screens/world/warn_pop_window.h"
#include "support/world_screen_test.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

using WorldJourney = WorldScreenTest;

TEST_F(WorldJourney, BrowseBookmarkAndComeBack) {
    enterWorld();
    screenshot("world/map");
    const MapCell point = pointOfLevel(1).cell();
    visit(point);
    screenshot("world/point");
    tapAndRest("btnCollect");
    tap("imgResource");
    screenshot("world/bookmark_form");
    tap("btnOK");
    runUntil([&] { return shows("Bookmark added"); });
    rest();

    // The same cell again: the form still opens, and the duplicate is only refused when it is
    // confirmed.
    visit(point);
    tapAndRest("btnCollect");
    tapAndRest("btnOK");
    EXPECT_TRUE(shows("already bookmarked"));
    tapAndRest("uiConfirmButton");
    tapAndRest("btnClose");

    // Moves the view off the point first; otherwise the jump through the bookmark below would
    // prove nothing. The fling must not count as a tap either, hence the check that no confirm
    // button appeared.
    fling({420, 500}, {-300, 200});
    rest();
    EXPECT_GT(map().getCentreCell().x, point.x + 1);
    EXPECT_TRUE(findAll("uiConfirmButton").empty());
    tapAndRest("uiCollectionBtn");
    tapAndRest("imgSearch");
    EXPECT_EQ(textOf("uiCurrentPos"), fmt::format("X:{} Y:{}", point.x, point.y));

    tapAndRest("uiLocationBtn");
    tapAndRest(onScreen(home()));
    screenshot("world/own_city");
    tapAndRest("Enter Base");
    EXPECT_EQ(HomePageLink::get().getSwitchView(), HomeView::Base);
}

TEST_F(WorldJourney, ScoutAPointAndWatchTheMarchCollectThere) {
    enterWorld();
    const MarchTargetInfo point = pointOfLevel(1);
    visit(point.cell());
    tapAndRest("btnInvest");
    tapAndRest("uiConfirmButton");
    EXPECT_TRUE(shows("No commander holds this place"));
    screenshot("world/report_point");
    WindowManager::pop();
    rest();

    // Sent as a command because the steps below need the march's travel time and id.
    const protocol::March march = run(SendArmyCommand{point, false, squadOf(4, 5)}).reply.march;
    // Halved as a double so that the two skips add up to the whole trip: 61 seconds give 30.5
    // twice, where whole seconds would stop at 60 with the army still on its way.
    skip(static_cast<double>(march.movingCost) / 2);
    rest();
    screenshot("world/march");
    EXPECT_EQ(spritesOf("homePageArmy.png").size(), 1U);

    skip(static_cast<double>(march.movingCost) / 2);
    rest();
    screenshot("world/collecting");
    EXPECT_TRUE(spritesOf("homePageArmy.png").empty());
    EXPECT_EQ(findAll("occupation").size(), 1U);

    // Recalling swaps the occupation mark for a marching army again, which needs the whole travel
    // time to get home; the extra second below puts the clock past its arrival.
    run(WithdrawCommand{march.id});
    EXPECT_TRUE(findAll("occupation").empty());
    EXPECT_EQ(spritesOf("homePageArmy.png").size(), 1U);
    skip(static_cast<double>(march.movingCost) + 1);
    EXPECT_TRUE(spritesOf("homePageArmy.png").empty());
}

TEST_F(WorldJourney, RelocateForDiamonds) {
    enterWorld();
    given([](const devserver::Player& player) {
        // With the relocation order spent below, the move has to be paid for in diamonds: 100 less
        // 98 leaves the 2 checked at the end.
        player.record().profile.gems = 100;
        // Without the new player's order.
        player.spendProps(propSid::kRelocation, 1);
    });
    const MapCell oldHome = home();
    const MapCell newHome = freeCell();
    tapAndRest(onScreen(newHome));
    screenshot("world/relocate");
    tapAndRest("uiConfirmButton");
    EXPECT_EQ(home(), newHome);
    EXPECT_EQ(PlayerInstance::get().getDiamond(), 2);
    // The city must have moved and not been copied: its old cell is empty, and the player's own
    // node is the one at the new cell.
    EXPECT_FALSE(map().getMapNode(oldHome));
    EXPECT_EQ(all<MapNodeSelf>().at(0), map().getMapNode(newHome));
}

TEST_F(WorldJourney, AnIncomingAttackIsAnnounced) {
    enterWorld();
    Peer raider{*this, server, "raider"};
    const auto raid = raider.call(protocol::SendArmy{home(), PlayerId{playerId()}, true, squadOf(1, 5)}).reply.march;
    rest();
    screenshot("world/warned");
    tap("warnTag");
    rest();
    screenshot("world/warnings");
    EXPECT_TRUE(shows("Attacker: " + raider.record.profile.name));

    // Nobody closes the warning by hand; it has to go by itself when the attack it announces is
    // withdrawn.
    raider.call(protocol::Withdraw{raid.id});
    rest();
    EXPECT_TRUE(all<WarnPopWindow>().empty());
}

TEST_F(WorldJourney, InChineseOnTheTallScreen) {
    device.locale = "zh_CN";
    enterWorld(kTallScreen);
    screenshot("world/tall_map");
    Peer neighbour{*this, server, "neighbour"};
    visit(cityOf(neighbour).cell());
    screenshot("world/tall_city");
    tapAndRest("btnCollect");
    screenshot("world/tall_bookmark_form");
    tapAndRest("btnOK");
    tapAndRest("uiCollectionBtn");
    screenshot("world/tall_bookmarks");
    // The bookmark brings the neighbour's city back into view, so that its cell can be tapped on
    // the screen.
    tapAndRest("imgSearch");
    tapAndRest(onScreen(cityOf(neighbour).cell()));
    tapAndRest("btnInvest");
    tapAndRest("uiConfirmButton");
    screenshot("world/tall_report");
    EXPECT_TRUE(shows("侦察报告"));
}

}  // namespace
}  // namespace morvask::test
