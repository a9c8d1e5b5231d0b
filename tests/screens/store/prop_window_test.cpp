/*
 * Plays the bag, the shop and the time-limited sale through the prop window against the test
 * server. A test usually sets the player's stock or diamonds on the server, opens the window, taps
 * rows by their names ("prop" or "sale" plus the sid), and then compares three things: the rows
 * shown, the client's managers and the number of requests the server received. Rows are added over
 * time and replies need sync(), so the waits between steps matter as much as the taps.
 * PropWindowTest holds the shared helpers, and two fixtures extend it for relocation and for the
 * sale.
 */
#include "screens/store/prop_window.h"

#include "devserver/activities/schedule.h"
#include "game/activities/activity_manager.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "net/request_layer.h"
#include "protocol/activities/dynamic_messages.h"
#include "protocol/city/city_replies.h"
#include "protocol/player/player_pushes.h"
#include "protocol/props/prop_messages.h"
#include "protocol/world/world_messages.h"
#include "rules/props/prop_table.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/texts/store_texts.h"
#include "screens/common/texts/world_texts.h"
#include "screens/store/store_looks.h"
#include "screens/store/store_routes.h"
#include "screens/store/time_limit_buy_view.h"
#include "services/language.h"
#include "support/screen_test.h"
#include "support/world_test.h"
#include "ui/popups/abstract_alter.h"

namespace morvask::test {
namespace {

// Seconds to run until a page has all its rows, since they are added one by one.
constexpr double kAllRowsIn = 2;

class PropWindowTest : public ScreenTest {
protected:
    PropWindowTest() { bindStoreRoutes(routeTable); }

    // Adds to the new player's stock instead of replacing it: the relocation tests give one of
    // item 202 and then hold 2.
    void holding(std::vector<std::pair<int, int>> props) {
        given([&](devserver::Player& player) {
            for (const auto& [sid, count] : props) player.addProps(PropSid{sid}, count);
        });
    }

    // Returns only after the rows are in. Tests that look at a page while it fills open the window
    // themselves.
    Handle<PropWindow> openBag(int tab = PropWindow::kBagTab) {
        const auto window = openWindow<PropWindow>(tab);
        runFor(kAllRowsIn);
        return window;
    }

    /// The sids of a page's rows, in order.
    std::vector<int> rowsOf(int top, int kind) const {
        // Stays empty when no window is open or the page does not exist, so an empty result means
        // "no rows to see" and not necessarily an empty page. With several windows open, the last
        // one is read.
        std::vector<int> sids;
        const auto windows = all<PropWindow>();
        const auto page = windows.empty() ? Handle<PropView>{} : windows.back()->listPage(top, kind);
        if (!page) return sids;
        for (const auto& item : page->list()->getItems()) {
            // Skips list items that are not prop rows, and rows already taken out of the scene
            // that the list still holds.
            if (const auto* row = dynamic_cast<const PropItem*>(item.get()); row && row->getParent())
                sids.push_back(row->sid());
        }
        return sids;
    }

    // The extra second lets the hidden pop-ups leave, so that later lookups by name or text do not
    // meet them.
    void closeAlerts() {
        for (const auto& alter : all<AbstractAlter>()) alter->hide();
        runFor(1);
    }

    /// The action of a question runs once it has gone.
    void confirm() {
        // The half second lets the question go and its action start; sync() then waits for the
        // server's answer. Called without that wait, sync() could run before anything was sent.
        tap("uiConfirmButton");
        runFor(0.5);
        sync();
    }

    void seeKind(int kind) {
        tap("kind" + std::to_string(kind));
        runFor(kAllRowsIn);
    }
};

TEST_F(PropWindowTest, TheBagListsWhatIsHeldByKindAndARowUsedUpLeavesEveryPage) {
    // Beside the new player's stock.
    holding({{1, 1}, {204, 3}, {1001, 1}});
    // Opened without the helper's wait, because the next check needs a page that is still filling.
    openWindow<PropWindow>(PropWindow::kBagTab);
    EXPECT_LT(rowsOf(1, 1).size(), 4U) << "the rows come one by one";
    runFor(kAllRowsIn);
    screenshot("store/bag");
    expectReadsWell("the bag");

    // Boosts, chests, then the others, and no blueprint.
    EXPECT_EQ(rowsOf(1, 1), (std::vector<int>{100, 1, 302, 200, 202, 203, 204, 211}));
    EXPECT_FALSE(find("prop204")->child("use")->isVisible()) << "a material is not used from the bag";
    seeKind(PropWindow::kBoostKinds);
    EXPECT_EQ(rowsOf(1, 2), (std::vector<int>{100}));

    // The only item 100 is used from the boosts page. Its row must also leave the page of all
    // kinds, which is not in front at that moment.
    tap(find("prop100")->child("use"));
    sync();
    EXPECT_TRUE(rowsOf(1, 2).empty());
    EXPECT_EQ(rowsOf(1, 1), (std::vector<int>{1, 302, 200, 202, 203, 204, 211}));
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(100), 0);
}

TEST_F(PropWindowTest, AnItemBoughtInTheShopJoinsTheOpenBagPagesAtItsPlaceAndTheTickHolds) {
    holding({{102, 1}});
    openBag();
    // Visiting the boosts page first means that both bag pages have been built when the purchase
    // comes, so both have to take in the new row.
    seeKind(PropWindow::kBoostKinds);
    tap("tab2");
    runFor(kAllRowsIn);
    screenshot("store/shop_boosts");
    EXPECT_EQ(rowsOf(2, 2), (std::vector<int>{106, 107, 108, 109, 110, 111, 105, 100, 101, 102, 103, 104}));

    // Item 101 belongs between 100 and 102, so a row merely added at the end would fail the checks
    // below.
    tap(find("prop101")->child("buy"));
    runFor(1);
    // The tick has to be set while the question is still open, before it is confirmed.
    tap("dontAskAgain");
    confirm();
    EXPECT_EQ(rowsOf(1, 2), (std::vector<int>{100, 101, 102}));
    EXPECT_EQ(rowsOf(1, 1), (std::vector<int>{100, 101, 102, 302, 200, 202, 203, 211}));
    closeAlerts();

    // The switched-off question stays off after a new login.
    login();
    runFor(0.5);
    EXPECT_TRUE(SetStates::get().setPayState.getClosedValue(SetPayState::CLOSE_BUY_GOODS));
    // No question is confirmed here. The count of 2 is the purchase of 101 plus this one, which
    // went out directly from the tap.
    tap(find("prop103")->child("buy"));
    sync();
    EXPECT_EQ(server.count<protocol::BuyProp>(), 2);
}

TEST_F(PropWindowTest, APurchaseBeyondTheDiamondsOffersTheStoreAndSendsNothing) {
    // Ten diamonds are too few for item 106. The shortage is found on the client after the
    // question is confirmed, so no purchase request reaches the server.
    given([](devserver::Player& player) { player.profile().gems = 10; });
    openBag(PropWindow::kShopTab);
    tap(find("prop106")->child("buy"));
    runFor(1);
    tap("uiConfirmButton");
    runFor(1);
    EXPECT_TRUE(shows("are not enough"));
    EXPECT_EQ(server.count<protocol::BuyProp>(), 0);
}

TEST_F(PropWindowTest, ItemsGainedSeveralAtOnceOrByPushJoinTheBagEvenWhileItFills) {
    // Five more boosts make the page long enough to be still filling when the first push arrives.
    holding({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    WindowManager::open<PropWindow>(PropWindow::kBagTab);
    // Long enough for the first rows only. The check after it makes sure of that, as the test
    // would otherwise not cover a push during filling.
    runFor(0.15);
    ASSERT_LT(rowsOf(1, 1).size(), 3U);
    // Past the rows built: it waits its turn in the queue.
    server.push(playerId(), protocol::PropPush{{204, 3}});
    sync();
    runFor(kAllRowsIn);
    EXPECT_EQ(rowsOf(1, 1), (std::vector<int>{100, 1, 2, 3, 4, 5, 302, 200, 202, 203, 204, 211}));
    // Among the rows built: a row goes in at once.
    server.push(playerId(), protocol::PropPush{{101, 5}});
    sync();
    // Item 101 sorts between 100 and 1, inside the part already built, so it must show without
    // another wait for the rows.
    EXPECT_EQ(rowsOf(1, 1), (std::vector<int>{100, 101, 1, 2, 3, 4, 5, 302, 200, 202, 203, 204, 211}));
}

TEST_F(PropWindowTest, RelocationTakesTheMapsEdgeForAFarEntryAndARefusalKeepsTheOrder) {
    holding({{202, 1}});
    openBag();
    const auto [fromX, fromY] = PlayerInstance::get().getWorldPosition();

    // Applies to the next relocation request only, so the later attempt to 3, 4 is accepted.
    server.next<protocol::WorldMapFly>({.refusal = ReturnCode::CELL_OCCUPIED});
    tap(find("prop202")->child("use"));
    runFor(1);
    fillIn("boxX", "700");
    fillIn("boxY", "abc");
    // Return commits the entries. 700 lies past the edge and becomes 600, and text that is not a
    // number ends up at 600 too.
    pressKey(EditKey::Return);
    EXPECT_EQ(textOf("boxX"), "600");
    EXPECT_EQ(textOf("boxY"), "600");
    tap("Relocate");
    runFor(0.5);
    sync();
    // One from the starting stock and one given make 2. The refusal leaves both; the accepted move
    // further down brings the count to 1.
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kRelocation), 2);
    EXPECT_EQ(PlayerInstance::get().getWorldPosition(), std::make_pair(fromX, fromY));

    // A missing coordinate sends nothing.
    tap(find("prop202")->child("use"));
    runFor(1);
    tap("Relocate");
    runFor(0.2);
    // Still the one request that was refused; the tap with empty boxes added none.
    EXPECT_EQ(server.count<protocol::WorldMapFly>(), 1);
    closeAlerts();

    tap(find("prop202")->child("use"));
    runFor(1);
    fillIn("boxX", "3");
    fillIn("boxY", "4");
    pressKey(EditKey::Return);
    tap("Relocate");
    runFor(0.5);
    sync();
    EXPECT_EQ(PlayerInstance::get().getWorldPosition(), std::make_pair(3, 4));
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kRelocation), 1);
    EXPECT_EQ(server.count<protocol::WorldMapFly>(), 2);
}

// Adds the world lookups, such as pointOfLevel() and squadOf(), to the bag helpers, so that a test
// can send a real march before it uses an order.
class RelocationTest : public PropWindowTest, public WorldFinder {
protected:
    // PropWindowTest is listed first among the bases, so the rig handed to WorldFinder has been
    // constructed by then.
    RelocationTest() : WorldFinder{static_cast<ServerRig&>(*this)} {}

    // Counts both kinds of move, to a chosen cell and to a random one, so a zero rules out either.
    int relocationsAsked() {
        return server.count<protocol::WorldMapFly>() + server.count<protocol::WorldMapFlyRandom>();
    }
};

TEST_F(RelocationTest, ASquadOutKeepsTheCityWhereItIsAndARefusedRandomMoveKeepsTheOrder) {
    holding({{202, 1}, {203, 1}});
    // Asserted because everything up to the next login depends on a squad being out; without one
    // the orders would open their usual dialogs.
    ASSERT_EQ(run(SendArmyCommand{pointOfLevel(1), false, squadOf(1, 5)}).state, ReturnCode::SUCCESS);
    openBag();
    // Both orders are stopped on the client: the notice takes the place of the coordinate boxes,
    // and no request is sent.
    for (const char* order : {"prop202", "prop203"}) {
        tap(find(order)->child("use"));
        runFor(1);
        EXPECT_TRUE(shows(Language::get(texts::world::kMarchesOut))) << order;
        EXPECT_TRUE(findAll("boxX").empty()) << "no coordinates are asked for";
        closeAlerts();
    }
    EXPECT_EQ(relocationsAsked(), 0);

    // Home again, the server may still refuse: the order stays in the bag.
    change([](devserver::Player& player) { player.city().armyTask.marches.clear(); });
    login();
    runFor(kAllRowsIn);
    const auto from = PlayerInstance::get().getWorldPosition();
    server.next<protocol::WorldMapFlyRandom>({.refusal = ReturnCode::FLEETS_STILL_OUT});
    tap(find("prop203")->child("use"));
    sync();
    runFor(1);
    EXPECT_TRUE(shows(Language::get(texts::store::kUseFailed, static_cast<int>(ReturnCode::FLEETS_STILL_OUT))));
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kRandomRelocation), 2);
    EXPECT_EQ(PlayerInstance::get().getWorldPosition(), from);
    // Only the refused random move was sent; the two taps made while the squad was out added
    // nothing.
    EXPECT_EQ(relocationsAsked(), 1);
}

// Works on the time-limited shops, which are server activities: 102 and 202 are the two shops that
// these tests open or close.
class SaleTest : public PropWindowTest {
protected:
    /// Only the second time-limited shop is open.
    void onlySecondShop() {
        // Swaps shop 102 for 202 on the server; sync() then lets the client hear of it before a
        // window is opened.
        onServer([](devserver::Context world) {
            devserver::closeActivity(world, 102);
            devserver::openActivity(world, 202);
        });
        sync();
    }
    // Reads the purchase count from the row's text. The first seven characters are the label, and
    // std::stoi stops at the first character that is not a digit, so only the leading number is
    // returned. It throws if no number follows the label. A result of -1 means that no row for
    // this sid is shown.
    int boughtOf(int sid) const {
        const auto rows = all<TimeLimitBuyItem>();
        for (const auto& row : rows) {
            if (row->getName() == fmt::format("sale{}", sid)) return std::stoi(textOf(row->hasUse).substr(7));
        }
        return -1;
    }
};

TEST_F(SaleTest, TheHubsGoodsAreBoughtFromTheHubsShopToTheirLimit) {
    // Plenty of diamonds, so that the shop's limit ends the purchases and not an empty purse.
    given([](devserver::Player& player) { player.profile().gems = 100'000; });
    onlySecondShop();
    // The hub hands over the goods that it fetched of shop 202.
    bool fetched = false;
    // The callback refers to locals of this test, so the test must not go on until it has run;
    // runUntil() below waits for that.
    Command::getDynamicActData(
        ActivityManager::get().timeLimitBuyInfo2,
        Callback<const TimeLimitBuyInfo::Detail&>::unowned([&](const auto& detail) {
            open(routes::Bag{
                .hasTimeLimitedShop = true, .tab = routes::Bag::kSaleTab, .saleSid = 202, .saleGoods = detail.goods});
            fetched = true;
        }));
    runUntil("the goods", [&] { return fetched; });
    runFor(kAllRowsIn + 1);
    screenshot("store/sale");
    expectReadsWell("the sale");
    EXPECT_EQ(all<SwitchButtonContainer>().size(), 1U) << "the kinds are hidden";
    // The one fetch is the hub's own request above. A second would mean that the window ignored
    // the goods handed to it.
    EXPECT_EQ(server.count<protocol::GetDynamicData<protocol::TimeLimitBuyDetail>>(), 1)
        << "the window fetches nothing itself";

    const auto goods = all<TimeLimitBuyItem>().front();
    const std::string name = goods->getName();
    // Row names are "sale" plus the sid, so substr(4) turns "sale201" into 201.
    const int sid = std::stoi(name.substr(4));
    ASSERT_EQ(boughtOf(sid), 0);
    int limit = 0;
    bool isRefused = false;
    // Buy until the server's limit is reached; each asks first.
    for (int turn = 0; turn < 15 && !isRefused; ++turn) {
        tap(goods->btnUse);
        runFor(0.5);
        // A tap brings either the question or the notice about the limit. Testing for the notice
        // first matters, since confirm() is meant for the question.
        isRefused = shows("as many as");
        if (isRefused) break;
        confirm();
        runFor(1.2);
        // Counts confirmed purchases only, so it can be compared with both the requests sent and
        // the number shown on the row.
        ++limit;
    }
    EXPECT_TRUE(isRefused);
    EXPECT_GT(limit, 0);
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::DiamondsLeft>>(), limit) << "the limit sends nothing";
    EXPECT_EQ(boughtOf(sid), limit);

    // Back in the bag, the kinds hidden by the sale must return, and the page of all items must
    // have rows although the window was opened on another tab.
    tap("tab1");
    runFor(kAllRowsIn);
    EXPECT_EQ(all<SwitchButtonContainer>().size(), 2U);
    EXPECT_FALSE(rowsOf(1, 1).empty()) << "the bag shows all its items first";
}

TEST_F(SaleTest, GoodsTheTablesDoNotKnowAreStillSoldAndAPurchaseCountPastTheLimitReadsTheLimit) {
    given([](devserver::Player& player) { player.profile().gems = 100'000; });
    using Type = protocol::TimeLimitGoods::Type;
    // The first two sids are in neither table, one offered as a prop and one as an aircraft. The
    // third is a known item whose count of 7 bought is above its limit of 5.
    const std::vector<protocol::TimeLimitGoods> goods{
        {.sid = 999, .allNum = 3, .price = 5, .lastPrice = 9, .buyNumOfEvery = 1, .propOrAircraftType = Type::Prop},
        {.sid = 998, .allNum = 3, .price = 5, .lastPrice = 9, .buyNumOfEvery = 1, .propOrAircraftType = Type::Aircraft},
        {.sid = 100, .allNum = 5, .price = 5, .lastPrice = 9, .hasBuyNum = 7, .buyNumOfEvery = 1}};
    // The goods are handed in directly, so the rows show exactly this list.
    openWindow<PropWindow>(PropWindow::kSaleTab, true, 102, goods);
    runFor(kAllRowsIn);
    screenshot("store/sale_unknown_goods");

    for (const char* unknown : {"sale999", "sale998"}) {
        const auto row = find<TimeLimitBuyItem>(unknown);
        EXPECT_EQ(row->icon->getSource(), storeLooks::kStockPropIcon) << unknown;
        EXPECT_EQ(textOf(row->title), storeLooks::kNoLookName) << unknown;
        tap(row->btnUse);
        runFor(0.5);
        confirm();
        // Removes whatever pop-up the purchase left behind, so that the next row can be tapped.
        closeAlerts();
    }
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::DiamondsLeft>>(), 2) << "both are still offered";

    // 7 bought of 5 is shown as 5. The tap that follows is refused on the client, and the number
    // of requests stays at 2.
    EXPECT_EQ(boughtOf(100), 5);
    tap(find<TimeLimitBuyItem>("sale100")->btnUse);
    runFor(0.2);
    EXPECT_TRUE(shows("as many as"));
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::DiamondsLeft>>(), 2);
}

TEST_F(SaleTest, AnUnansweredUsePurchaseOrSaleLiftsTheMaskChangesNothingAndIsNotSentAgain) {
    given([](devserver::Player& player) { player.profile().gems = 100'000; });
    // Taken before the first dropped request; all three cases below are compared with these same
    // two values.
    const std::int64_t diamonds = PlayerInstance::get().getDiamond();
    const int boosts = PropsInfoMgr::get().getPlayerPropByID(100);
    // Waits in two steps. Past the timeout the mask must be gone, so the player can act again;
    // past the give-up time there must still be only one request. The count is passed as a
    // function because it has to be read after the waits, not when the helper is called.
    const auto unanswered = [&](const char* what, auto sent) {
        runFor(RequestLane::TIMEOUT_SECOND + 1);
        EXPECT_FALSE(RequestLayer::get().isMasked()) << what;
        runFor(RequestLane::kGiveUpSeconds);
        EXPECT_EQ(sent(), 1) << what << " is sent once";
        EXPECT_EQ(PlayerInstance::get().getDiamond(), diamonds) << what;
        EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(100), boosts) << what;
    };
    openWindow<PropWindow>(PropWindow::kBagTab, true);
    runFor(kAllRowsIn);

    // Tells the server to drop the next use request, so that no answer comes. The purchase and the
    // sale are set up the same way, each just before its tap.
    server.next<protocol::UseProp>({.drop = true});
    tap(find("prop100")->child("use"));
    unanswered("the use", [&] { return server.count<protocol::UseProp>(); });

    tap("tab2");
    runFor(kAllRowsIn);
    server.next<protocol::BuyProp>({.drop = true});
    tap(find("prop100")->child("buy"));
    runFor(1);
    confirm();
    unanswered("the purchase", [&] { return server.count<protocol::BuyProp>(); });

    tap("tab3");
    sync();
    runFor(kAllRowsIn + 1);
    const auto goods = all<TimeLimitBuyItem>().front();
    server.next<protocol::JoinDynamic<protocol::DiamondsLeft>>({.drop = true});
    tap(goods->btnUse);
    runFor(0.5);
    confirm();
    unanswered("the sale", [&] { return server.count<protocol::JoinDynamic<protocol::DiamondsLeft>>(); });
    EXPECT_EQ(boughtOf(std::stoi(goods->getName().substr(4))), 0);

    // The server did none of them.
    login();
    EXPECT_EQ(PlayerInstance::get().getDiamond(), diamonds);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(100), boosts);
}

TEST_F(SaleTest, GoodsSoldByTenSaySoAndOnePurchaseBringsTen) {
    given([](devserver::Player& player) { player.profile().gems = 100'000; });
    openWindow<PropWindow>(PropWindow::kBagTab, true);
    tap("tab3");
    sync();
    runFor(kAllRowsIn + 1);
    // Buys one lot of a row, from the tap through the question to the time the result needs to
    // show.
    const auto buy = [&](const char* goods) {
        tap(find<TimeLimitBuyItem>(goods)->btnUse);
        runFor(0.5);
        confirm();
        runFor(1.2);
    };

    // The row's title states the lot size, and the stock must grow by that same ten from one
    // purchase.
    EXPECT_EQ(textOf(find<TimeLimitBuyItem>("sale201")->title), Language::get(Prop_temp.at(201).prop) + " x10");
    const int chips = PropsInfoMgr::get().getPlayerPropByID(201);
    buy("sale201");
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(201), chips + 10);

    // Aircraft of sid 5 must already be in the box, as at() throws for a missing key.
    const std::int64_t aircraft = AircraftManager::get().aircraftBox.at(5).getNum();
    buy("sale5");
    EXPECT_EQ(AircraftManager::get().aircraftBox.at(5).getNum(), aircraft + 10);
    // The row counts purchases and not pieces: ten aircraft arrive, yet the number bought is 1.
    EXPECT_EQ(boughtOf(5), 1);
}

TEST_F(SaleTest, TheBagsSaleTabFetchesTheOpenShopOnceAndEmptiesWhenItClosesNotWhenTheListComesAgain) {
    onlySecondShop();
    // No goods are handed over this time, so the window has to fetch the open shop itself when the
    // sale tab is first shown.
    openWindow<PropWindow>(PropWindow::kBagTab, true);
    tap("tab3");
    sync();
    runFor(kAllRowsIn + 1);
    // Leaving the tab and coming back must reuse the goods already fetched; the request count
    // stays at 1.
    tap("tab1");
    tap("tab3");
    sync();
    EXPECT_EQ(server.count<protocol::GetDynamicData<protocol::TimeLimitBuyDetail>>(), 1);
    // Asserted, because the later check for an empty page means something only if rows were there
    // before.
    ASSERT_FALSE(all<TimeLimitBuyItem>().empty());
    EXPECT_EQ(all<TimeLimitBuyView>().front()->activitySid(), 202);

    // Another activity's start sends the list anew, which closes the shop and opens it again at once: its goods stay.
    const std::size_t rows = all<TimeLimitBuyItem>().size();
    onServer([](devserver::Context world) { devserver::openActivity(world, 200); });
    sync();
    runFor(0.2);
    EXPECT_EQ(all<TimeLimitBuyItem>().size(), rows);

    // This time the shop on show is the one that closes, so its rows must go, unlike after the
    // renewed list above.
    onServer([](devserver::Context world) { devserver::closeActivity(world, 202); });
    sync();
    runFor(0.2);
    EXPECT_TRUE(all<TimeLimitBuyItem>().empty());
}

}  // namespace
}  // namespace morvask::test
