/*
 * Drives the world map's popups as a player would and checks the texts shown, the requests the
 * server counts and the windows left open. Each test enters the world first, then opens a popup
 * through a route, a visit to a cell or a button and taps widgets by name. City data is made up
 * and handed straight to the cell popup, so no such city has to exist on the server. Attacks end
 * in a recorder instead of the army screen, which lets a test go on tapping in the popup that
 * started them.
 */
#include "base/calendar.h"
#include "devserver/alliance/alliance.h"
#include "engine/widgets/image_view.h"
#include "game/honour/honor_manager.h"
#include "game/mail/mail_manager.h"
#include "game/player/player_instance.h"
#include "game/world/warn_queue_manager.h"
#include "game/world/world_collection_store.h"
#include "game/world/world_requests.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/world_routes.h"
#include "screens/world/bookmarks/home_page_world_collection_cell_view.h"
#include "screens/world/home_page_world_cell_info.h"
#include "screens/world/warn_pop_window.h"
#include "services/language.h"
#include "support/world_screen_test.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

using Bookmark = protocol::WorldCollectionInfo;

class WorldPopupsTest : public WorldScreenTest {
protected:
    void showCity(protocol::NodeInfoPlayer city) {
        // The 42 is the level, which the name label shows as "Lv.42".
        open(routes::WorldCellInfo{{42, 20, 30, std::move(city)}});
        rest();
    }

    // Must run before the tap that attacks: from here on a route to ArmyForMarch is only appended
    // to attacks, in the order the routes are opened.
    void catchAttacks() {
        RouteTable::get().bind<routes::ArmyForMarch>([this](const auto& route) { attacks.push_back(route); });
    }

    std::vector<Handle<HomePageWorldCollectionCellView>> rows() const { return all<HomePageWorldCollectionCellView>(); }

    std::vector<routes::ArmyForMarch> attacks;
};

TEST_F(WorldPopupsTest, ACityShowsItsOwnerAndTheLeaderSetsTheRelation) {
    enterWorld();
    catchAttacks();
    AllianceId ownAlliance;
    onServer([&](devserver::Context leader) { ownAlliance = devserver::Alliance::found(leader, "Wings").id(); });
    // The alliance was founded on the server's side, so the client logs in again to start from
    // that new state before the leader sets a relation.
    relogin();

    // The "<b>" and "<i>" have to come out as plain characters in the labels, not as markup, since
    // players choose these names.
    showCity({PlayerId{9001}, 2, true, 123456, "<b>Red Baron", AllianceId{1}, "<i>Circus", 3, 870});
    screenshot("world/city");
    EXPECT_EQ(textOf("name"), "<b>Red Baron Lv.42");
    EXPECT_EQ(textOf("region"), "<i>Circus");
    tapAndRest("allianceRelation");
    tap("Hostile");
    tapAndRest("uiConfirmButton");
    EXPECT_EQ(find<ImageView>("relationMark")->getSource(), "allianceLabel_hostile.png");
    tapAndRest("btnAttack");
    EXPECT_TRUE(attacks.empty()) << "it is shielded";
    // Closes the notice about the shield; the check for an empty list further down shows that this
    // tap starts no attack either.
    tapAndRest("uiConfirmButton");
    tapAndRest("btnClose");

    // Sharing the player's own alliance makes the popup ask first: the attack is recorded only
    // after the confirmation, and the popup is gone by then.
    showCity({.playerId = PlayerId{9002}, .name = "Mate", .allianceId = ownAlliance, .allianceName = "Wings"});
    tapAndRest("btnAttack");
    EXPECT_TRUE(attacks.empty());
    tapAndRest("uiConfirmButton");
    EXPECT_EQ(attacks.at(0).target.id, PlayerId{9002});
    EXPECT_TRUE(all<HomePageWorldCellInfo>().empty());
}

TEST_F(WorldPopupsTest, ACityShowsItsMilitaryRankAndARankTheTableLacksAsNone) {
    enterWorld();
    // Rank 0 leaves text and icon blank, 3 takes both from HonorManager, and 99 gets words but no
    // icon.
    const struct {
        int rank;
        std::string text;
        std::string icon;
    } cases[] = {
        {0, "", ""},
        {3, Language::get(HonorManager::getMilitaryRankName(3)), HonorManager::getMilitaryRankIcon(3)},
        {99, "No Rank", ""},
    };
    for (const auto& [rank, text, icon] : cases) {
        showCity({.playerId = PlayerId{9001}, .name = "Baron", .militaryRank = rank});
        screenshot("world/city_rank" + std::to_string(rank));
        EXPECT_EQ(textOf("rank"), text) << rank;
        EXPECT_EQ(find<ImageView>("rankIcon")->getSource(), icon) << rank;
        // Closes this city's popup so that the next round's lookups by name find only the next
        // one.
        tapAndRest("btnClose");
    }
}

TEST_F(WorldPopupsTest, AScoutNeedsItsPriceAndARefusalLeavesThePopupOpen) {
    enterWorld();
    // Gold is set before each of the two taps, so the question and its confirmation see the same
    // amount whatever changed it in between.
    const auto scoutWithGold = [&](int gold) {
        PlayerInstance::get().setGold(gold);
        tapAndRest("btnInvest");
        PlayerInstance::get().setGold(gold);
        tapAndRest("uiConfirmButton");
    };
    visit(pointOfLevel(1).cell());
    scoutWithGold(0);
    EXPECT_TRUE(shows("Not enough gold to scout"));
    // The lack of gold is noticed before anything is sent, so the count of 1 further down belongs
    // to the second attempt alone.
    EXPECT_EQ(server.count<protocol::WorldMapScout>(), 0);
    tapAndRest("uiConfirmButton");

    // Has to be queued before the scout is sent, as it decides the answer to the next such
    // request.
    server.next<protocol::WorldMapScout>({.refusal = ReturnCode::INVALID_TARGET});
    scoutWithGold(20);
    EXPECT_EQ(server.count<protocol::WorldMapScout>(), 1);
    EXPECT_EQ(all<HomePageWorldCellInfo>().size(), 1U);
    // The cell popup is not counted among WindowManager's windows: it is still there while the
    // length is 0, which means that no question or message is left over it.
    EXPECT_EQ(WindowManager::getLength(), 0);
}

TEST_F(WorldPopupsTest, ACitysReportListsPlunderAndDefendersAndCanBeDeleted) {
    enterWorld();
    protocol::ScoutInfo seen;
    seen.id = 5;
    // The 20th of June: a day that cannot pass for a month, whatever the zone.
    seen.time = 1'750'420'800;
    seen.scoutType = ScoutType::City;
    seen.targetName2 = "<b>Baron";
    // The first amount is the gold. It shows as "1.50K": -1500 loses its sign and is shortened to
    // thousands.
    seen.robResources = {{-1500, 20, 30, 40, 50}};
    // Type 99 has no name to show, so its single aircraft is listed as "? x1" and does not break
    // the list.
    const protocol::AircraftSlot defenders[]{{17, 120}, {18, 7}, {99, 1}, {19, 5}, {20, 3000}};
    // Fills the first five slots and leaves those after them at their defaults.
    std::ranges::copy(defenders, seen.defendAircrafts.begin());
    const ScoutReport report{seen, {20, 30, PlayerId{9001}}};
    // The report goes into the mail box before it is opened, so that the deletion at the end has
    // an entry to remove.
    MailManager::get().addScoutInfo(report);
    open(routes::Scouted{report});
    rest();
    screenshot("world/report_city");
    for (const char* words : {"<b>Baron", "Gold to plunder: 1.50K", "? x1"}) EXPECT_TRUE(shows(words));
    // The day before the month, as the mails and the arena's records give their dates.
    const CalendarTime when = toCalendar(report.time);
    EXPECT_TRUE(
        shows(fmt::format("Scouted on {:02}/{:02} at {:02}:{:02}", when.day, when.month, when.hour, when.minute)));
    drag({320, 200}, {0, 600});
    rest();
    screenshot("world/report_defenders");

    catchAttacks();
    tapAndRest("reAttack");
    // The army screen is meant to take the report's place. As the route is only recorded here, the
    // report stays open and can still be deleted.
    EXPECT_TRUE(attacks.at(0).replacesTop);
    tapAndRest("btnDeleteMail");
    tapAndRest("uiConfirmButton");
    EXPECT_FALSE(MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos.contains(seen.id));
    EXPECT_EQ(WindowManager::getLength(), 0);
}

TEST_F(WorldPopupsTest, EachWarningHasOneRowAndTheLastTakesThePopupAlong) {
    enterWorld();
    // Arrival is an absolute time in synchronised seconds, so each call counts from the moment it
    // is made.
    const auto warn = [&](int marchId, int seconds) {
        const auto arrival = static_cast<Seconds>(TimeUtils::getSyncSeconds()) + seconds;
        WarnQueueManager::get().warnBox.addMarch({PlayerId{9001}, marchId, 3, 4, "<b>Baron", arrival});
    };
    warn(1, 30);
    WarnPopWindow::show();
    warn(2, 3750);
    // March 1 is announced a second time while the popup is open. Rows go by march, so there are
    // two rows and not three.
    warn(1, 30);
    rest();
    EXPECT_EQ(findAll("<b>Baron").size(), 2U);
    // 3750 seconds are 1 hour, 2 minutes and 30 seconds; the seconds are dropped.
    EXPECT_TRUE(shows("1h2m"));

    // One second past march 1's arrival its row goes by itself, while march 2 still has more than
    // an hour left.
    skip(31);
    EXPECT_EQ(findAll("<b>Baron").size(), 1U);
    // The player and the march id are enough to find the warning; the other fields stay at their
    // defaults.
    WarnQueueManager::get().warnBox.removeMarch({PlayerId{9001}, 2});
    rest();
    EXPECT_TRUE(all<WarnPopWindow>().empty());

    // Once the last warning has gone, a late tap on its button opens no empty frame.
    WarnPopWindow::show();
    rest();
    EXPECT_TRUE(all<WarnPopWindow>().empty());
}

TEST_F(WorldPopupsTest, BookmarkEditsSurviveTabsAndDeletionsAndGoInOneRequest) {
    enterWorld();
    // The number after the cell is a set of flags: 2 is "against" and 4 is "friend", so 7 includes
    // both and 0 neither.
    for (const Bookmark& bookmark : {Bookmark{{1, 1}, 0, "Plain"}, {{2, 2}, 7, "All three"}, {{588, 588}, 2, "Foe"}}) {
        run(WorldMapAddCollectionCommand{{bookmark}});
    }
    tapAndRest("uiCollectionBtn");
    screenshot("world/bookmarks");
    // The blanks around the name are trimmed and its 40 digits are cut to 30.
    fillIn(rows().at(0)->child("panelEdit"), "  0123456789012345678901234567890123456789 ");
    // Turns the first bookmark's flags from 0 to 4. The two taps on the second one go from 7 to 5
    // and back to 7.
    tap(rows().at(0)->child("imgFriend"));
    tap(rows().at(1)->child("imgAgainst"));
    tap(rows().at(1)->child("imgAgainst"));
    tap(find("bottom")->child("imgAgainst"));
    // The "against" tab keeps flags 7 and 2 and hides the first bookmark with its 4, so the row
    // deleted next is "Foe".
    ASSERT_EQ(rows().size(), 2U);
    tapAndRest(rows().at(1)->child("imgDel"));
    EXPECT_EQ(rows().size(), 1U);
    tap(find("bottom")->child("imgFriend"));
    // The "friend" tab lists flags 4 and 7, which shows that the unsaved edit counts when the rows
    // are chosen.
    EXPECT_EQ(rows().size(), 2U);
    EXPECT_EQ(server.count<protocol::WorldMapModifyCollection>(), 0);

    // Closing the window is what sends the edits and the deletion, together in one request.
    WindowManager::pop();
    rest();
    EXPECT_EQ(server.count<protocol::WorldMapModifyCollection>(), 1);
    const std::map<MapCell, Bookmark> expected{{{1, 1}, {{1, 1}, 4, "012345678901234567890123456789"}},
                                               {{2, 2}, {{2, 2}, 7, "All three"}}};
    EXPECT_EQ(WorldCollectionStore::get().getWorldCollection(), expected);
    // Asks the server as well, since the store alone would not show that the changes arrived
    // there.
    EXPECT_EQ(run(WorldMapGetCollectionCommand{}).reply.bookmarks, expected);
}

}  // namespace
}  // namespace morvask::test
