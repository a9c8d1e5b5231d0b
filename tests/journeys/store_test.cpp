/*
 * Plays the App Store build's store from the tap to the server's credit and back: diamond packs,
 * gift packs, the sale in the bag and the card that gives a used bonus back. The tests read the
 * outcome on three sides, in what the windows show, in the client's singletons and in the requests
 * the server has counted. Purchases end in an award pop-up, and it has to be closed before the
 * next one, because the waits look for any pop-up at all. Refused and dropped answers are ordered
 * from the server just before the tap that causes the request.
 */
#include "engine/nodes/sprite.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "journeys/home_journey.h"
#include "net/request_layer.h"
#include "protocol/activities/dynamic_messages.h"
#include "protocol/city/city_replies.h"
#include "protocol/store/store_messages.h"
#include "rules/props/prop_table.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/routes/store_routes.h"
#include "screens/store/iap_window.h"
#include "screens/store/prop_window.h"
#include "screens/store/store_looks.h"
#include "screens/store/time_limit_buy_view.h"
#include "screens/store/vip_window.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

/// The store of the App Store build, whose purchases the development server credits at once.
class StoreJourney : public HomeJourney {
protected:
    void SetUp() override {
        // Has to come before play(), which starts the client as this build.
        settings.platform = TargetPlatform::Ios;
        play();
    }

    void enterStore() {
        open(routes::Store{});
        runUntil("the store", [&] { return !all<IAPWindow>().empty(); });
        runFor(1);
    }
    void closeAlerts() {
        for (const auto& alter : all<AbstractAlter>()) alter->hide();
        runFor(1);
    }
    bool isShown(std::string_view name) const { return !findAll(name).empty(); }
};

TEST_F(StoreJourney, APurchaseIsCreditedOnceAndTakesItsBonusAndMarkerAway) {
    enterStore();
    screenshot("store/diamonds");
    EXPECT_EQ(findAll("tripleBadge").size(), 6U);
    EXPECT_TRUE(isShown("firstRecharge"));
    EXPECT_EQ(textOf(find("pack1")->child("price")), "¥6.00");

    // Taken before the tap, as the sums below count from here.
    const std::int64_t before = PlayerInstance::get().getDiamond();
    tap("pack1");
    runUntil("the award", [&] { return !all<AbstractAlter>().empty(); });
    sync();
    // The first purchase of a pack gives its diamonds three times, as the award says.
    EXPECT_EQ(PlayerInstance::get().getDiamond(), before + 3 * 60);
    // Three times 60: the award names 180, not the pack's plain 60.
    EXPECT_NE(textOf(all<AbstractAlter>().front()).find("180"), std::string::npos);
    // With this award still open, the next wait for one would end at once, before the second
    // purchase is through.
    closeAlerts();
    EXPECT_EQ(findAll("tripleBadge").size(), 5U);
    EXPECT_FALSE(isShown("firstRecharge"));

    tap("pack1");
    runUntil("the award", [&] { return !all<AbstractAlter>().empty(); });
    sync();
    // 180 from the first purchase and 60 from the second make 240, which is 4 * 60.
    EXPECT_EQ(PlayerInstance::get().getDiamond(), before + 4 * 60);
    const std::string award = textOf(all<AbstractAlter>().front());
    // "180" does not contain "60", so the two conditions together tell the plain award from the
    // tripled one.
    EXPECT_TRUE(award.find("60") != std::string::npos && award.find("180") == std::string::npos) << award;
}

TEST_F(StoreJourney, APackThatTheTablesGiveNoLookShowsAStockIconAndIsStillSold) {
    enterStore();
    // As a pack past the rows of the looks table would come.
    GoodsInfo pack = GoodsManager::get().getSortGoodsList().front();
    // Changed on a copy, so the manager's own list keeps its row. The copy still has the first
    // pack's sid and product, which is why it is found as "pack1" and can be bought.
    pack.configSid = 99;
    // Takes the real "pack1" away, so that the lookups below can only mean the tile made here.
    WindowManager::clear();
    runFor(1);
    // The tile stands in the scene by itself and sells without a store window around it.
    const auto tile = scene().addChild(make<GemsItem>(pack));
    tile->setPosition(middle());
    EXPECT_EQ(find<Sprite>("packIcon")->getSpriteFrame()->name, storeLooks::kStockPackIcon);
    EXPECT_TRUE(shows(storeLooks::kNoLookName));
    EXPECT_EQ(textOf(find("pack1")->child("price")), "¥6.00");

    const std::int64_t before = PlayerInstance::get().getDiamond();
    tap("pack1");
    runUntil("the award", [&] { return !all<AbstractAlter>().empty(); });
    sync();
    // The missing look changes nothing in the purchase: the first one still gives 180.
    EXPECT_EQ(PlayerInstance::get().getDiamond(), before + 3 * 60);
}

TEST_F(StoreJourney, TheGiftPageEmptiesAsItsPacksAreBought) {
    enterStore();
    EXPECT_TRUE(isShown("tabMark2")) << "packs are left to buy";
    tapAndWait("tab2");
    screenshot("store/gifts");
    for (const char* gift : {"gift101", "gift102", "gift103"}) {
        tapAndWait(find(gift)->child("buyGift"));
        runUntil("the award", [&] { return !all<AbstractAlter>().empty(); });
        // Closed inside the loop, or the wait for the next gift's award would be met by this one.
        closeAlerts();
        EXPECT_FALSE(isShown(gift));
    }
    EXPECT_TRUE(isShown("noGiftLeft"));
    // The mark on the tab goes with the last gift, so it follows what is left to buy.
    EXPECT_FALSE(isShown("tabMark2"));
}

TEST_F(StoreJourney, TheStoreAndTheVipWindowTakeEachOthersPlace) {
    enterStore();
    tapAndWait("toVip");
    // The store is replaced, not covered: its window is gone as soon as the VIP window has come.
    EXPECT_EQ(all<IAPWindow>().size(), 0U);
    tapAndWait("toStore");
    runFor(1);
    EXPECT_EQ(all<VIPWindow>().size(), 0U);
    EXPECT_EQ(all<IAPWindow>().size(), 1U);
    tapAndWait("closeButton");
    // One close leaves nothing open, which shows that no window was waiting underneath.
    EXPECT_EQ(WindowManager::getLength(), 0);
}

TEST_F(StoreJourney, ARefusedOrUnansweredResetKeepsThePopUpTheCardAndTheMark) {
    // The first pack's bonus must be used up, since the card offers only such packs.
    given([](devserver::Player& player) { player.states().setBits(protocol::StateKey::FirstPurchases, 0b1); });
    open(routes::Bag{});
    runFor(2);
    tapAndWait(find("prop211")->child("use"));
    runUntil("the pop-up", [&] { return isShown("resetDoubleRecharge"); });
    runFor(1);
    // What must hold after either failure: the pop-up is open, the first pack's mark is still set
    // and the one card has not been spent.
    const auto unchanged = [&](const char* when) {
        EXPECT_TRUE(isShown("resetDoubleRecharge")) << when << ": the pop-up stays";
        EXPECT_TRUE(SetStates::get().threePurchaseState.getTypeValue(0b1)) << when;
        EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kDoubleRechargeCard), 1) << when;
    };

    // Applies to the next request of this type, so it is ordered before the confirming tap.
    server.next<protocol::UseDoubleRechargeProp>({.refusal = ReturnCode::CONDITIONS_NOT_MET});
    tapAndWait("pack1");
    tapAndWait("uiConfirmButton");
    sync();
    runFor(0.5);
    EXPECT_TRUE(shows(ErrorCode::getErrInfo(ReturnCode::CONDITIONS_NOT_MET)));
    unchanged("refused");
    // The refusal's message goes; the pop-up is still there for another try.
    for (const auto& alter : all<AbstractAlter>()) {
        // The card's pop-up is itself an AbstractAlter, so the one that holds it is left out and
        // the message alone is hidden.
        if (!alter->findChild("resetDoubleRecharge")) alter->hide();
    }
    runFor(1);

    // This time the answer never arrives, and the client has to find that out by its own clock.
    server.next<protocol::UseDoubleRechargeProp>({.drop = true});
    tapAndWait("pack1");
    tapAndWait("uiConfirmButton");
    // One second past the time limit the screen must take taps again.
    runFor(RequestLane::TIMEOUT_SECOND + 1);
    EXPECT_FALSE(RequestLayer::get().isMasked());
    runFor(RequestLane::kGiveUpSeconds);
    // One request was refused and one dropped; a repeat by the client would make three.
    EXPECT_EQ(server.count<protocol::UseDoubleRechargeProp>(), 2) << "nothing is sent again";
    unchanged("unanswered");
    // A login fetches the state anew, so the mark and the card are now shown to be unchanged on
    // the server too, not just in what the client remembered.
    relogin();
    runFor(1);
    EXPECT_TRUE(SetStates::get().threePurchaseState.getTypeValue(0b1)) << "after a login";
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kDoubleRechargeCard), 1) << "after a login";
}

TEST_F(StoreJourney, TheEventsHubsSaleTileOpensTheBagOnTheSaleThatSellsAtOnce) {
    open(routes::Activities{});
    runFor(1);
    tapAndWait("activity102");
    sync();
    runFor(2);
    ASSERT_EQ(all<PropWindow>().size(), 1U);
    EXPECT_TRUE(findAll("kinds").empty()) << "the sale shows first";
    const auto goods = all<TimeLimitBuyItem>();
    ASSERT_FALSE(goods.empty());
    // The counter's text and the balance are kept from before the purchase; the checks below ask
    // that they change, without fixing the price.
    const std::string counter = textOf(goods.front()->hasUse);
    const std::int64_t diamonds = PlayerInstance::get().getDiamond();
    tapAndWait(goods.front()->btnUse);
    tapAndWait("uiConfirmButton");
    sync();
    runFor(1);
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::DiamondsLeft>>(), 1);
    EXPECT_LT(PlayerInstance::get().getDiamond(), diamonds);
    EXPECT_NE(textOf(goods.front()->hasUse), counter) << "one more bought";
}

TEST_F(StoreJourney, TheDoubleRechargeCardGivesAUsedBonusBackOnce) {
    // Packs 1 and 2 have had their bonus; the new player holds one card.
    given([](devserver::Player& player) { player.states().setBits(protocol::StateKey::FirstPurchases, 0b11); });
    open(routes::Bag{});
    runFor(2);
    tapAndWait(find("prop211")->child("use"));
    runUntil("the pop-up", [&] { return isShown("resetDoubleRecharge"); });
    runFor(1);
    screenshot("store/reset_double_recharge");
    const auto enabled = [&](const char* pack) { return find<Widget>(pack)->isEnabled(); };
    // The pop-up turns the store's rule round: a pack can be chosen when its bonus is used, and is
    // disabled while the bonus is still there.
    EXPECT_TRUE(enabled("pack1"));
    EXPECT_TRUE(enabled("pack2"));
    EXPECT_FALSE(enabled("pack3")) << "its bonus is still to be had";
    // Six packs less the two with a used bonus.
    EXPECT_EQ(findAll("tripleBadge").size(), 4U);

    // Cancelling asks nothing of the server, and neither does a tap beside the pop-up.
    tapAndWait("pack2");
    tapAndWait("uiCancelButton");
    tapBeside();
    EXPECT_FALSE(isShown("resetDoubleRecharge"));
    // Counted after both ways out, cancelling and tapping beside, so neither has sent anything.
    EXPECT_EQ(server.count<protocol::UseDoubleRechargeProp>(), 0);

    // Opens again with the same card, which the cancelled try did not spend.
    tapAndWait(find("prop211")->child("use"));
    runUntil("the pop-up", [&] { return isShown("resetDoubleRecharge"); });
    runFor(1);
    tapAndWait("pack2");
    tapAndWait("uiConfirmButton");
    sync();
    runFor(1);
    EXPECT_FALSE(isShown("resetDoubleRecharge"));
    EXPECT_FALSE(isShown("prop211")) << "the card is used up";
    // The marks go from 0b11 to 0b01: the second pack's bit is cleared and the first pack's stays.
    EXPECT_FALSE(SetStates::get().threePurchaseState.getTypeValue(0b10));
    EXPECT_TRUE(SetStates::get().threePurchaseState.getTypeValue(0b01));

    // The store shows the pack's bonus again.
    closeAlerts();
    enterStore();
    EXPECT_TRUE(find("pack2")->findChild("tripleBadge")->isVisible());
    // Packs 2 to 6 carry the badge; the first is still without it, as one card gives back one
    // bonus.
    EXPECT_EQ(findAll("tripleBadge").size(), 5U);
}

}  // namespace
}  // namespace morvask::test
