/*
 * Buys and looks through the store in the builds that take payments, with the client and the
 * development server running in one test. StoreBuildJourney runs its tests once per build and can
 * stop the client between the server's credit and the client's hearing of it. For that it reads
 * the balance on the server's side, under a player id kept from the start. OverseasStoreJourney
 * checks where one more row stands in a third build's store.
 */
#include "devserver/player/player.h"
#include "engine/nodes/sprite.h"
#include "game/player/player_instance.h"
#include "journeys/home_journey.h"
#include "protocol/states/state_list.h"
#include "screens/common/routes/store_routes.h"
#include "screens/store/iap_window.h"
#include "screens/store/store_looks.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

// One build under test. `store` is empty for the App Store build, which the tests also use to tell
// whether the pack list carries prices.
struct StoreBuild {
    const char* name;
    TargetPlatform platform;
    std::optional<SDKType> store;
};

// GoogleTest finds this by its name and parameter type, and prints the build's name in a failure
// instead of the bytes of the struct.
void PrintTo(const StoreBuild& build, std::ostream* out) {
    *out << build.name;
}

/// The store of each build that takes payments, whose stand-in payments the development server credits.
class StoreBuildJourney : public HomeJourney, public testing::WithParamInterface<StoreBuild> {
protected:
    void SetUp() override {
        // The platform and the store must be set before play(), which starts the client with them.
        settings.platform = GetParam().platform;
        settings.store = GetParam().store;
        play();
        player_ = playerId();
    }

    /// Once killed, the client takes no step more.
    void step() override {
        // The server goes first, so a credit made in this very step already holds back the frame
        // in which the client could hear of it. Outside buyAndGetKilled() the flag is false and
        // the frame runs without a look at the balance.
        server.poll();
        if (!isKilledOnceCredited_ || serverDiamonds() == diamondsBefore_) stepFrame();
    }

    void enterStore() {
        open(routes::Store{});
        runUntil("the store", [&] { return !all<IAPWindow>().empty(); });
        runFor(1);
    }

    std::int64_t serverDiamonds() {
        // Filled by reference from inside the server's call, under the player's own context.
        std::int64_t gems = 0;
        // By the id kept, as the client may be gone.
        server.as(player_, [&](devserver::Context player) { gems = devserver::Player{player}.profile().gems; });
        return gems;
    }

    /// The client dies as soon as the server has credited the pack, before it hears of it.
    void buyAndGetKilled(const Target& pack) {
        // Read before the tap, because step() compares with it to notice the credit.
        diamondsBefore_ = serverDiamonds();
        tap(pack);
        // Set after the tap, so that the flag does not touch the frames the tap itself may need.
        isKilledOnceCredited_ = true;
        runUntil("the credit", [&] { return serverDiamonds() != diamondsBefore_; });
        // Has to be cleared before the next play(): the balance still differs from
        // diamondsBefore_, so step() would never run a frame again.
        isKilledOnceCredited_ = false;
        stop();
    }

private:
    bool isKilledOnceCredited_ = false;
    // Has a meaning only while isKilledOnceCredited_ is set.
    std::int64_t diamondsBefore_ = 0;
    devserver::Id player_ = 0;
};

TEST_P(StoreBuildJourney, TheStoreShowsEveryPackInOrderWithItsPriceAndBonus) {
    enterStore();
    screenshot(fmt::format("store/diamonds_{}", GetParam().name));
    for (int sid = 1; sid <= 6; ++sid) EXPECT_TRUE(find<Widget>("pack" + std::to_string(sid))->isEnabled()) << sid;
    EXPECT_EQ(textOf(find("pack1")->child("price")), "¥6.00");
    EXPECT_EQ(textOf(find("pack2")->child("price")), "¥30.00");
    // A new player has bought nothing, so six packs still carry the mark of a first purchase.
    EXPECT_EQ(findAll("tripleBadge").size(), 6U);
    EXPECT_TRUE(shows("0/15"));
    EXPECT_FALSE(findAll("firstRecharge").empty());
}

TEST_P(StoreBuildJourney, APurchaseCutOffByTheClientsDeathIsCreditedOnce) {
    // Taken from the client while it lives; the sum below holds only if client and server agree at
    // this point.
    const std::int64_t before = PlayerInstance::get().getDiamond();
    enterStore();
    buyAndGetKilled("pack1");
    const std::int64_t credited = serverDiamonds();
    // The first pack holds 60 diamonds, so a first purchase adds 180.
    EXPECT_EQ(credited, before + 3 * 60) << "the first purchase gives its diamonds three times";

    play();
    // Gives the new client time to settle the purchase it never heard of. A second credit in that
    // time would show in the balances below.
    runFor(5);
    sync();
    EXPECT_EQ(PlayerInstance::get().getDiamond(), credited);
    EXPECT_EQ(serverDiamonds(), credited) << "nothing is credited twice";
    enterStore();
    // One of the six bonuses is spent, although the client died before it was told.
    EXPECT_EQ(findAll("tripleBadge").size(), 5U);
    EXPECT_TRUE(findAll("firstRecharge").empty());
}

TEST_P(StoreBuildJourney, PacksPastTheSixthGoOnInRowsBelow) {
    enterStore();
    const bool hasPrices = GetParam().store.has_value();
    std::vector<protocol::DiamondPack> packs;
    // Turns the client's own goods back into the form the server sends, so that decodeServer() can
    // take the list again with one pack more.
    for (const GoodsInfo& goods : GoodsManager::get().getSortGoodsList()) {
        protocol::DiamondPack pack;
        pack.sid = goods.sid;
        pack.productId = goods.productId;
        pack.gems = goods.gems;
        // Prices travel in hundredths, so 6.00 becomes 600. Rounding matters, as a product such as
        // 4.35 * 100 falls just under 435 and a plain cast would cut it to 434. value() throws if
        // a pack has no store data, which also covers the next line.
        pack.price = static_cast<int>(std::lround(goods.iapData.value().price * 100));
        pack.currencySymbol = goods.iapData->currencySymbol;
        pack.threeMarkValue = goods.threeMarkValue;
        packs.push_back(pack);
    }
    // A seventh, which the looks table has no row for.
    protocol::DiamondPack seventh = packs.back();
    seventh.sid = 7;
    // Keeps the copy's product id apart from that of the pack it was made from.
    seventh.productId += ".more";
    // Bit 6, value 64: a mark of its own for the seventh pack.
    seventh.threeMarkValue = 1U << 6;
    packs.push_back(seventh);
    GoodsManager::get().decodeServer(packs, hasPrices);
    // The open window was built from the old list, so it is closed and a new one opened.
    WindowManager::clear();
    enterStore();

    const Rect fifth = find("pack5")->getWorldBox();
    const Rect last = find("pack7")->getWorldBox();
    // Packs stand two to a row, so the seventh comes under the fifth: the same x, and 145 lower,
    // as y grows upwards.
    EXPECT_DOUBLE_EQ(last.x, fifth.x);
    EXPECT_DOUBLE_EQ(fifth.y - last.y, 145);
    EXPECT_EQ(find("pack7")->child<Sprite>("packIcon")->getSpriteFrame()->name, storeLooks::kStockPackIcon);
    // The App Store has not been asked about it, so only a build whose list carries prices sells it.
    EXPECT_EQ(find<Widget>("pack7")->isEnabled(), hasPrices);
}

TEST_P(StoreBuildJourney, TheStarterPacksCountDownOnlyInTheAppStoreBuild) {
    enterStore();
    tap("tab2");
    runFor(1);
    // Read twice, two seconds apart, so a running countdown must show another text the second
    // time.
    const std::string first = textOf(find("gift101")->child("giftTime"));
    runFor(2);
    const std::string later = textOf(find("gift101")->child("giftTime"));
    if (GetParam().platform == TargetPlatform::Ios) {
        EXPECT_NE(later, first);
    } else {
        // In the other build the text stands at a full hour and does not move.
        EXPECT_EQ(first, "01:00:00");
        EXPECT_EQ(later, first);
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, StoreBuildJourney,
                         testing::Values(StoreBuild{"appstore", TargetPlatform::Ios, std::nullopt},
                                         StoreBuild{"kestrand", TargetPlatform::Android, SDKType::PLATFORM_KESTRAND_1}),
                         [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace morvask::test

namespace morvask::test {
namespace {

/// The overseas publisher's Android build, whose store offers more ways to pay.
class OverseasStoreJourney : public HomeJourney {
protected:
    void SetUp() override {
        settings.platform = TargetPlatform::Android;
        settings.store = SDKType::PLATFORM_TAVRIX;
        play();
    }

    void enterStore() {
        // The test enters twice. With the first window still open, runUntil() would be content
        // with it at once and the new state would not be shown.
        WindowManager::clear();
        open(routes::Store{});
        runUntil("the store", [&] { return !all<IAPWindow>().empty(); });
        runFor(1);
    }
};

TEST_F(OverseasStoreJourney, MorePaymentsStandBetweenTheBonusAndThePacksAndRiseWithThem) {
    enterStore();
    screenshot("store/diamonds_overseas");
    expectReadsWell("the overseas store");
    // Kept as a value, since the bonus itself is gone when its place is compared again below.
    const Rect bonus = find("firstRecharge")->getWorldBox();
    const double more = find("morePay")->getWorldBox().centre().y;
    // y grows upwards, so bonus.y is the lower edge of the bonus and top() the upper edge of the
    // pack.
    EXPECT_LT(more, bonus.y) << "below the bonus";
    EXPECT_GT(more, find("pack1")->getWorldBox().top()) << "above the packs";

    // Marks the bonus as taken on the server, which clears its place in the store opened next.
    given([](devserver::Player& player) { player.states().set(protocol::StateKey::FirstRechargeAward, 1); });
    enterStore();
    EXPECT_TRUE(findAll("firstRecharge").empty());
    const double risen = find("morePay")->getWorldBox().centre().y;
    EXPECT_GT(risen, bonus.y) << "in the bonus's place";
    EXPECT_GT(risen, find("pack1")->getWorldBox().top());
}

}  // namespace
}  // namespace morvask::test
