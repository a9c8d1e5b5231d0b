#include <gmock/gmock.h>

#include "base/stand_in_contract.h"
#include "devserver/player/player.h"
#include "devserver/seeds.h"
#include "devserver/store/purchases.h"
#include "game/activities/activity_manager.h"
#include "game/activities/dynamic_requests.h"
#include "game/error_code.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "game/player/vip_manager.h"
#include "game/states/set_states.h"
#include "game/store/iap_mgr_tavrix.h"
#include "game/store/new_package_manager.h"
#include "game/store/store_requests.h"
#include "game/store/store_texts.h"
#include "platform/http_client.h"
#include "platform/phone/android_bridge.h"
#include "platform/phone/cashier.h"
#include "platform/phone/stand_in_store.h"
#include "protocol/login/login.h"
#include "protocol/player/player_pushes.h"
#include "rules/city/city_rules.h"
#include "services/language.h"
#include "support/mirror.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Outcome = StandInStore::Outcome;
using enum SDKType;
using enum TargetPlatform;

// What a new player owns. gained() and isCredited() measure from here, so a test that changes the
// diamonds by other means would mislead both.
constexpr int kStartingDiamonds = 200;

/// Counts the masks that the player can see.
class MaskCount : public InputMaskSource {
public:
    // Every mask counts into the same number by reference, so this source has to outlive the masks
    // it made.
    std::unique_ptr<InputMask> makeMask() override { return std::make_unique<Mask>(shown); }

    int shown = 0;

private:
    struct Mask : InputMask {
        explicit Mask(int& shown) : count{shown} {}
        void block() override {}
        // Adds one on the first reveal and zero on a repeated one, because exchange returns the
        // earlier state. lift() mirrors this, so a mask that was blocked but never revealed takes
        // nothing off the count.
        void reveal() override { count += !std::exchange(isShown, true); }
        void lift() override { count -= std::exchange(isShown, false); }

        int& count;
        bool isShown = false;
    };
};

class Store : public testing::Test, public GameRig {
protected:
    // The settings are read by the run that restart() begins, so they are set first. Leaving out
    // the store clears one that an earlier call chose.
    void startAs(TargetPlatform platform, std::optional<SDKType> store = std::nullopt) {
        settings.platform = platform;
        settings.store = store;
        restart();
        login();
    }

    void enter() {
        // Counted before the window is asked for, so that a view opened earlier does not end the
        // wait.
        const std::size_t opened = feedback.storeViews.size();
        VipManager::enterIapWindow();
        runUntil([&] { return feedback.storeViews.size() > opened; });
    }

    // Waits for one award more than before, so it suits payments that succeed; a cancelled or
    // refused one has to call pay() itself and run the clock.
    void buy(const Product& product) {
        const std::size_t shown = feedback.awards.size();
        IAPMgr::get().pay(product);
        runUntil([&] { return feedback.awards.size() > shown; });
        settle();
        sync();
    }

    /// The client runs no further once the server has credited the purchase, and is started anew.
    void buyAndGetKilled(const Product& product) {
        // From here step() polls the server but halts the client once the diamonds on the server
        // exceed the starting 200. The player must therefore not own more than that beforehand.
        isKilledOnceCredited_ = true;
        IAPMgr::get().pay(product);
        runUntil([&] { return isCredited(); });
        // Cleared before the restart, since the credited diamonds stay on the server and would
        // keep the new run halted too.
        isKilledOnceCredited_ = false;
        restart();
    }

    /// As the store's payment server would; true when the game server accepts the notice.
    bool post(const stand_in::Payment& payment) {
        // Empty until an answer comes, which tells a refusal from a request still under way. The
        // callbacks write to this local, so the function must not return before one has run.
        std::optional<bool> isAccepted;
        HttpClient::get().send({.url = server->httpAddress() + std::string{stand_in::kPaymentPath},
                                .onText = {this, [&] { isAccepted = true; }},
                                .onFailure = {this, [&] { isAccepted = false; }},
                                .jsonBody = payment.toJson().dump()});
        runUntil([&] { return isAccepted.has_value(); });
        sync();
        return *isAccepted;
    }

    void step() override {
        // The server goes first: a purchase credited in this poll already stops the client in the
        // same step, before it can take in the award.
        server.poll();
        if (!isKilledOnceCredited_ || !isCredited()) ServicesRig::step();
    }

    std::vector<std::string> alerts() const {
        std::vector<std::string> texts;
        for (const Feedback::Alert& alert : feedback.alerts) texts.push_back(alert.text);
        return texts;
    }

    // Returns a copy, which a test can keep across a restart that empties the goods list.
    // starterPack() refers into the live list instead, and at() throws if the pack is not there.
    static GoodsInfo pack(std::size_t index = 0) { return GoodsManager::get().getSortGoodsList().at(index); }
    static const NewPackageInfo& starterPack() { return NewPackageManager::get().getGoodsList().at(101); }
    static std::int64_t gained() { return PlayerInstance::get().getDiamond() - kStartingDiamonds; }
    static bool isBonusUsed(const GoodsInfo& goods) {
        return SetStates::get().threePurchaseState.getTypeValue(goods.threeMarkValue);
    }
    // Receipts are filed under the player's id, so this counts those of whoever is logged in now.
    std::size_t storedReceipts() const { return DataStorage::getIapReceipts(PlayerId{playerId()}).size(); }

    MaskCount masks;

private:
    bool isCredited() {
        bool hasMore = false;
        // Asks the server's own profile, because the client may not have heard of the purchase
        // yet.
        onServer(
            [&](devserver::Context player) { hasMore = devserver::Player{player}.profile().gems > kStartingDiamonds; });
        return hasMore;
    }

    bool isKilledOnceCredited_ = false;
};

struct Build {
    const char* name;
    TargetPlatform platform;
    std::optional<SDKType> store;

    // PrintToStringParamName turns this text into the test's name, so the names in the suite below
    // must be unique and hold just letters, digits or underscores. The builds looped over inside a
    // test may contain spaces.
    friend std::ostream& operator<<(std::ostream& out, const Build& build) { return out << build.name; }
};

class StoreOfEachBuild : public Store, public testing::WithParamInterface<Build> {
protected:
    // Each test of this suite begins logged in, with the goods already fetched.
    StoreOfEachBuild() {
        startAs(GetParam().platform, GetParam().store);
        enter();
    }
};

INSTANTIATE_TEST_SUITE_P(, StoreOfEachBuild,
                         testing::Values(Build{"AppStore", Ios}, Build{"TavrixIos", Ios, PLATFORM_TAVRIX},
                                         Build{"TavrixAndroid", Android, PLATFORM_TAVRIX},
                                         Build{"Aggregator", Android, PLATFORM_KESTRAND_1},
                                         Build{"Uc", Android, PLATFORM_UC}, Build{"HuaWei", Android, PLATFORM_HUA_WEI},
                                         Build{"Vivo", Android, PLATFORM_VIVO}),
                         testing::PrintToStringParamName());

TEST_P(StoreOfEachBuild, EveryPurchaseIsCreditedOnceAndTheFirstIsTripled) {
    ASSERT_TRUE(pack().isOnSale() && starterPack().isOnSale());
    buy(pack());
    // The pack is worth 60 and its first purchase counts three times: 180.
    EXPECT_EQ(gained(), 3 * 60);
    EXPECT_TRUE(isBonusUsed(pack()));
    EXPECT_TRUE(ActivityManager::get().firstRechargeInfo.getValue());
    EXPECT_EQ(PlayerInstance::get().getAircraftNumBySid(13), 3);

    buy(pack());
    buy(starterPack());
    // 180 from the first purchase, then 60 for the repeated pack and 60 for the starter pack,
    // makes 300.
    EXPECT_EQ(gained(), 5 * 60);
    EXPECT_TRUE(starterPack().isBuy);
    EXPECT_EQ(feedback.awards.size(), 3U);
    EXPECT_EQ(masks.shown, 0);
    // The recharge total leaves out the bonus: three purchases of 60 give 180, although 300
    // diamonds were gained.
    EXPECT_EQ(run(GetDynamicDataCommand{ActivityManager::get().cumulativeRechargeInfo}).reply.hasRechargeDiamond,
              3 * 60);
    EXPECT_FALSE(log.contains("stand-in-receipt"));
    expectMirrorMatchesLogin(*this);
    // Against the goods of the store entered anew, which no longer lists the bought starter pack.
    const Mirror goods = Mirror::takeFetched();
    fetchAsTheWindowsDo(*this, goods);
    EXPECT_THAT(goods.differencesTo(Mirror::takeFetched(), {}), IsEmpty());

    restart();
    login();
    enter();
    EXPECT_FALSE(NewPackageManager::get().getGoodsList().contains(101));
}

TEST_P(StoreOfEachBuild, APurchaseIsCreditedOnceWhenTheClientIsKilledBeforeItsConfirmation) {
    // Kept as a copy because the goods are not fetched again after the restart, yet isBonusUsed()
    // needs the pack's mark.
    const GoodsInfo bought = pack();
    buyAndGetKilled(bought);
    EXPECT_THAT(feedback.awards, IsEmpty());

    login();
    // 180 and not 360: the login shows the credit made before the kill and adds no second one.
    EXPECT_EQ(gained(), 3 * 60);
    EXPECT_TRUE(isBonusUsed(bought));
    EXPECT_EQ(storedReceipts(), 0U);
    expectMirrorMatchesLogin(*this);
}

TEST_P(StoreOfEachBuild, ACancelledPaymentLeavesNoTrace) {
    StandInStore::get().setOutcome(Outcome::Cancel);
    IAPMgr::get().pay(pack());
    // No award ends the wait here, so a second is run for the cancellation to arrive.
    runFor(1);
    EXPECT_EQ(gained(), 0);
    EXPECT_FALSE(isBonusUsed(pack()));
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_EQ(masks.shown, 0);
}

TEST_F(Store, ABuildWithoutPaymentsRefusesTheEntryButStillTakesAPushedAward) {
    for (const Build& build :
         {Build{"desktop", Desktop}, Build{"own accounts", Android}, Build{"360", Android, PLATFORM_360}}) {
        startAs(build.platform, build.store);
        feedback.alerts.clear();
        VipManager::enterIapWindow();
        // Pushed straight to the client, with no purchase before it. The entry's refusal must stay
        // the single alert even after the empty push that follows.
        server.push(playerId(), protocol::PurchaseAwardPush{{.gems = 600}});
        server.push(playerId(), protocol::ThirdPayPush{});
        sync();
        EXPECT_THAT(alerts(), ElementsAre(Language::get(texts::store::kNoPaymentsHere))) << build;
        EXPECT_EQ(gained(), 600) << build;
    }
    EXPECT_THAT(feedback.storeViews, IsEmpty());
}

TEST_F(Store, TheGoodsAreFetchedOnceForEachPlayer) {
    using Request = protocol::GetGoodsListInfo<ChannelIds::PAY_PORT>;
    using enum Feedback::StoreView;
    startAs(Ios);
    enter();
    buy(starterPack());
    // The same player logs in again. The goods stay, so the three views opened so far share one
    // request.
    login();
    VipManager::switchIapWindow();
    VipManager::enterResetDoubleRechagerPopWindow();
    EXPECT_THAT(feedback.storeViews, ElementsAre(Window, WindowInPlaceOfTop, ResetDoubleRecharge));
    EXPECT_EQ(server.count<Request>(), 1);

    login("another device");
    // Another player starts with an empty list; otherwise the pack bought by the first would still
    // be marked as bought.
    EXPECT_THAT(GoodsManager::get().getGoodsList(), IsEmpty());
    enter();
    EXPECT_FALSE(starterPack().isBuy);
    runFor(3);
    // The offer's remaining time has run down with the clock: 3,600 - 3 = 3,597 seconds.
    EXPECT_EQ(starterPack().time, 3597);
}

TEST_F(Store, TheStarterPacksAreListedAloneWithoutTheBoughtOnes) {
    startAs(Ios);
    enter();
    buy(starterPack());
    const auto listed = run(GetNewRechargeCommand{});
    ASSERT_EQ(listed.state, ReturnCode::SUCCESS);
    std::vector<int> sids;
    for (const protocol::StarterPack& pack : listed.reply.starterPacks) sids.push_back(pack.sid);
    EXPECT_THAT(sids, ElementsAre(102, 103));
    // The server's answer leaves out the bought pack 101, but the client's list keeps it, marked
    // as bought.
    EXPECT_TRUE(starterPack().isBuy);
    EXPECT_FALSE(NewPackageManager::get().getGoodsList().at(102).iapData);

    // A peer without a login is refused.
    Peer nobody{*this, server};
    EXPECT_NE(nobody.call(protocol::GetNewRecharge{}).state, ReturnCode::SUCCESS);
}

TEST_F(Store, TheMirrorTellsAStarterPackThatTheClientStillSellsAfterTheServerSoldIt) {
    startAs(Ios);
    enter();
    // Bit 0 stands for pack 101. It is set in the server's state without telling the client, which
    // goes on offering the pack.
    onServer([](devserver::Context player) { player.state<devserver::Purchases>().starterPacks |= 1; });
    const Mirror held = Mirror::takeFetched();
    fetchAsTheWindowsDo(*this, held);
    EXPECT_THAT(held.differencesTo(Mirror::takeFetched(), {}), ElementsAre(StartsWith("shop starter pack 101: ")));
}

TEST_F(Store, TheWaitForTheGoodsEndsWithARefusalOrAfterFifteenSeconds) {
    using Request = protocol::GetGoodsListInfo<ChannelIds::PAY_PORT_UC>;
    startAs(Android, PLATFORM_UC);
    server.next<Request>({.refusal = ReturnCode::LOCKED});
    VipManager::enterIapWindow();
    EXPECT_EQ(masks.shown, 1);
    sync();
    EXPECT_EQ(masks.shown, 0);

    // One second more than the wait lasts. Running 17 seconds covers both the timeout and the late
    // answer, which must not open the window after all.
    server.next<Request>({.delaySeconds = 16});
    VipManager::enterIapWindow();
    runFor(17);
    EXPECT_THAT(alerts(), ElementsAre(ErrorCode::getErrInfo(ReturnCode::LOCKED), Language::get("uc817")));
    EXPECT_EQ(masks.shown, 0);
    EXPECT_THAT(feedback.storeViews, IsEmpty());
    enter();
    // The refused, the late and the successful request: a failed fetch does not keep the next
    // entry from asking again.
    EXPECT_EQ(server.count<Request>(), 3);
}

TEST_F(Store, AReceiptThatNeverReachedTheServerIsCreditedAtTheNextLogin) {
    startAs(Ios);
    enter();
    // The message is lost on its way, so no answer comes to delete the receipt from the device.
    server.next<protocol::PayGoods>({.drop = true});
    IAPMgr::get().pay(pack());
    sync();
    EXPECT_EQ(storedReceipts(), 1U);

    restart();
    // The receipt belongs to the first player. Another login on the same device must neither hand
    // it in nor gain from it.
    login("another device");
    EXPECT_EQ(gained(), 0);
    login();
    EXPECT_EQ(gained(), 3 * 60);
    EXPECT_EQ(feedback.awards.size(), 1U);
    login();
    EXPECT_EQ(gained(), 3 * 60);
    // The lost message and the one at the owner's login; neither the other player's login nor the
    // last one sends any.
    EXPECT_EQ(server.count<protocol::PayGoods>(), 2);
}

/// A receipt that the login after a restart hands in again is credited before the store's goods have come, and with
/// them the bit of the pack's triple bonus.
TEST_F(Store, APurchaseCreditedBeforeTheGoodsHaveComeIsMarkedOnceTheyCome) {
    startAs(Ios);
    enter();
    const GoodsInfo bought = pack();
    server.next<protocol::PayGoods>({.drop = true});
    IAPMgr::get().pay(bought);
    sync();
    restart();
    login();
    sync();
    ASSERT_EQ(gained(), 3 * 60);
    // Makes sure that the credit really came first: without goods there is no list in which to
    // mark the bonus.
    ASSERT_THAT(GoodsManager::get().getGoodsList(), IsEmpty());
    enter();
    EXPECT_TRUE(isBonusUsed(pack()));
    expectMirrorMatchesLogin(*this);

    // Another player's list takes no mark of the purchase before it.
    server.next<protocol::PayGoods>({.drop = true});
    // The second pack, because the bonus of the first is already used and would show nothing.
    IAPMgr::get().pay(pack(1));
    sync();
    restart();
    login();
    sync();
    // Logs in before any goods were fetched, while the mark of the first player's purchase is
    // still waiting for them.
    login("another device");
    enter();
    EXPECT_FALSE(isBonusUsed(pack(1)));
}

TEST_F(Store, APaymentThatTheClientDiedBeforeKeepingIsDeliveredAgainAndCreditedOnce) {
    startAs(Ios);
    enter();
    // The store has taken the payment; the run ends before the frame that would report it.
    IAPMgr::get().pay(pack());
    restart();
    login();
    sync();
    // The store reports the unfinished payment again in the new run, and just then does the client
    // keep and hand in its receipt.
    EXPECT_EQ(gained(), 3 * 60);
    EXPECT_EQ(storedReceipts(), 0U);
    EXPECT_EQ(Cashier::get().unfinishedCount(), 0U);

    // Killed once the receipt was kept and the transaction finished, before the server had it.
    enter();
    server.next<protocol::PayGoods>({.drop = true});
    IAPMgr::get().pay(pack());
    sync();
    EXPECT_EQ(storedReceipts(), 1U);
    EXPECT_EQ(Cashier::get().unfinishedCount(), 0U);
    restart();
    login();
    sync();
    // The repeated pack has no bonus left, so 180 + 60 = 240.
    EXPECT_EQ(gained(), 4 * 60);
    EXPECT_EQ(storedReceipts(), 0U);
    // One for the redelivered payment, the dropped one, and its repetition after the restart.
    EXPECT_EQ(server.count<protocol::PayGoods>(), 3);
}

TEST_F(Store, OnlyAFinalAnswerDeletesAReceiptAndEveryAnswerLiftsTheMask) {
    struct Case {
        int state;
        const char* alert;
        std::size_t kept;
    };
    startAs(Ios);
    enter();
    // The last number is a running total: states 1 to 3 delete their receipt, while 4 and the
    // unknown 77 each leave one, giving 1 and then 2. No alert is expected where the text is null.
    for (const auto& [state, alert, kept] :
         {Case{1, nullptr, 0}, {2, "uc814", 0}, {3, "uc815", 0}, {4, "uc816", 1}, {77, nullptr, 2}}) {
        SCOPED_TRACE(state);
        feedback.alerts.clear();
        server.next<protocol::PayGoods>({.refusal = static_cast<ReturnCode>(state)});
        IAPMgr::get().pay(pack());
        // The mask is up as soon as pay() returns, before any answer.
        EXPECT_EQ(masks.shown, 1);
        sync();
        EXPECT_EQ(masks.shown, 0);
        EXPECT_EQ(alerts(), alert ? std::vector{Language::get(alert)} : std::vector<std::string>{});
        EXPECT_EQ(storedReceipts(), kept);
    }
    EXPECT_EQ(gained(), 0);
}

TEST_F(Store, AnAppStoreThatFailsOrStaysSilentDoesNotLockTheGame) {
    startAs(Ios);
    enter();
    StandInStore::get().setOutcome(Outcome::Fail);
    IAPMgr::get().pay(starterPack());
    sync();
    EXPECT_THAT(alerts(), ElementsAre(Language::get("ug_payFail", 0)));
    EXPECT_EQ(masks.shown, 0);

    StandInStore::get().setOutcome(Outcome::NoAnswer);
    IAPMgr::get().pay(pack());
    // The store gives no answer at all, so the mask has to be lifted by time alone, within 61
    // seconds.
    runFor(61);
    EXPECT_EQ(masks.shown, 0);
}

TEST_F(Store, TheServerChecksAReceiptAndItsSender) {
    using protocol::PayGoods;
    const PayGoods paid{stand_in::Receipt{"t1", "morvask.appstore.diamonds1"}.text()};
    Peer nobody{*this, server};
    Peer buyer{*this, server, "buyer"};
    Peer thief{*this, server, "thief"};
    EXPECT_EQ(nobody.call(paid).state, PayGoods::kNotSettled);
    EXPECT_EQ(buyer.call(PayGoods{"scribble"}).state, PayGoods::kInvalid);
    // A refused product does not use up the transaction: the same t1 is credited to the buyer in
    // the next call.
    EXPECT_EQ(buyer.call(PayGoods{stand_in::Receipt{"t1", "unknown"}.text()}).state, PayGoods::kUnconfirmed);
    EXPECT_TRUE(buyer.call(paid).reply.award);
    // The receipt is genuine, but t1 has been credited to the buyer, so another player gets
    // nothing for it.
    EXPECT_EQ(thief.call(paid).state, PayGoods::kRejected);
}

TEST_F(Store, ARepeatedOrUnfitPaymentNoticeCreditsNothing) {
    startAs(Android, PLATFORM_UC);
    const std::string buyer = fmt::format("host:1|{}", playerId());
    const std::string starter = "morvask.android.starter1";
    // An unknown product and an unknown player are both refused without using up payment "a",
    // which is credited afterwards.
    EXPECT_FALSE(post({"a", "unknown", buyer}));
    EXPECT_FALSE(post({"a", starter, "host:1|987654"}));
    EXPECT_TRUE(post({"a", starter, buyer}));
    // A repeated notice is accepted again but adds nothing. A new payment "b" for the same starter
    // pack is refused, as the pack is sold once, which leaves 60 diamonds.
    EXPECT_TRUE(post({"a", starter, buyer}));
    EXPECT_FALSE(post({"b", starter, buyer}));
    EXPECT_EQ(gained(), 60);
}

/// The server counts the growth that is due before it credits a purchase, while the client's timer may not have come
/// to it yet when the award arrives; the VIP level that the award reaches raises the oil's output from then on only.
TEST_F(Store, APurchaseThatRaisesTheVipLevelComesAfterTheGrowthThatWasDue) {
    startAs(Android, PLATFORM_UC);
    const Seconds now = clock.now() / 1000;
    change([&](devserver::Player& player) {
        player.profile().vipLevel = 2;
        player.profile().vipPoint = 490;
        player.resources().oil = 1000;
        // Puts the next growth step five seconds from now. With 490 points the player stands just
        // below VIP level 3, which the purchase reaches.
        player.city().resources.resourceTime = now + 5 - kGrowthStep;
    });
    login();
    enter();
    const double output = PlayerInstance::get().getAllTrueOutput(ResourceId::Oil);
    const double oil = PlayerInstance::get().getOil();
    // Without its timer the client leaves the step that comes due uncredited.
    UserInfoMgr::get().stopUpdateCheck();
    runFor(6);
    buy(pack());
    ASSERT_EQ(PlayerInstance::get().getVipLevel(), 3);
    ASSERT_GT(PlayerInstance::get().getAllTrueOutput(ResourceId::Oil), output);
    UserInfoMgr::get().startUpdateCheck();
    runFor(2);
    // Exactly one step at the output measured before the purchase; the new level's output would
    // give more.
    EXPECT_DOUBLE_EQ(PlayerInstance::get().getOil(), oil + output);
    expectMirrorMatchesLogin(*this);
}

/// The server credits a purchase by its own clock, which the client's runs behind by as long as its login's reply was
/// on its way: a growth step that falls between the two came before the VIP level on the server, and must on the
/// client too, whether the App Store's receipt or a store's notice brings the purchase. The built-up player's oil
/// grows by well over one a minute more at the next level.
TEST_F(Store, APurchaseThatRaisesTheVipLevelBetweenTheTwoClocksCountsTheGrowthStepAtTheOldLevel) {
    for (const Build& build : {Build{"AppStore", Ios}, Build{"Uc", Android, PLATFORM_UC}}) {
        SCOPED_TRACE(build.name);
        startAs(build.platform, build.store);
        const Seconds now = clock.now() / 1000;
        change([&](devserver::Player& player) {
            // Seeded first, since the lines after it override parts of what it fills in. The buffs
            // are cleared so that they do not affect the output compared below.
            devserver::seedFullPlayer(player);
            player.profile().vipLevel = 2;
            player.profile().vipPoint = 490;
            player.resources().oil = 1000;
            player.city().resources.resourceTime = now + 5 - kGrowthStep;
            player.city().buffQueue.list.clear();
        });
        // The step is due after 5 seconds and the reply takes 10: the server passes the step
        // before the purchase, while the client's clock reaches it afterwards. Both login messages
        // are delayed because the two builds use different ones.
        server.next<protocol::LoginWithTourist>({.delaySeconds = 10});
        server.next<protocol::LoginWithUC>({.delaySeconds = 10});
        login();
        // Drops the delay that this build did not use, so that it cannot strike a later login.
        server.forgetFaults();
        enter();
        const double output = PlayerInstance::get().getAllTrueOutput(ResourceId::Oil);
        buy(pack());
        ASSERT_EQ(PlayerInstance::get().getVipLevel(), 3);
        // The levels must differ by more than 1, or the tolerance of 1 below could not tell growth
        // at the old level from growth at the new.
        ASSERT_GT(PlayerInstance::get().getAllTrueOutput(ResourceId::Oil), output + 1);
        runFor(12);
        double oil = 0;
        onServer([&](devserver::Context player) { oil = devserver::Player{player}.resources().oil; });
        EXPECT_NEAR(PlayerInstance::get().getOil(), oil, 1);
        expectMirrorMatchesLogin(*this);
    }
}

/// An award of VIP points that reaches past the next level takes one level at once and the rest at the server's next
/// look at the player, which may grow a step that the client's clock, behind the server's, has not come to yet.
TEST_F(Store, VipLevelsThatTheServerSettlesLaterCountTheGrowthStepBeforeThemAtTheOldLevel) {
    startAs(Ios);
    const Seconds now = clock.now() / 1000;
    change([&](devserver::Player& player) {
        devserver::seedFullPlayer(player);
        player.profile().vipLevel = 3;
        player.profile().vipPoint = 0;
        player.resources().oil = 1000;
        player.city().resources.resourceTime = now + 5 - kGrowthStep;
        player.city().buffQueue.list.clear();
    });
    server.next<protocol::LoginWithTourist>({.delaySeconds = 10});
    login();
    server.forgetFaults();
    const double output = PlayerInstance::get().getAllTrueOutput(ResourceId::Oil);
    // As the biggest pack leaves it: one level up, and points enough for the next one.
    change([&](devserver::Player& player) {
        player.profile().vipLevel = 4;
        player.profile().vipPoint = 4'670;
    });
    // Long enough for the client's clock, 10 seconds behind, to pass the step due after 5, and for
    // the server to settle the second level, from 4 to 5.
    runFor(12);
    ASSERT_EQ(PlayerInstance::get().getVipLevel(), 5);
    ASSERT_GT(PlayerInstance::get().getAllTrueOutput(ResourceId::Oil), output + 1);
    double oil = 0;
    onServer([&](devserver::Context player) { oil = devserver::Player{player}.resources().oil; });
    EXPECT_NEAR(PlayerInstance::get().getOil(), oil, 1);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Store, ACardGivesTheBonusBackAndALaterPushDoesNotTakeItAgain) {
    startAs(Android, PLATFORM_HUA_WEI);
    // Without the new player's card.
    change([](devserver::Player& player) { player.spendProps(propSid::kDoubleRechargeCard, 1); });
    login();
    enter();
    buy(pack());
    EXPECT_EQ(run(UseDoubleRechargePropCommand{pack()}).state, ReturnCode::LACK_OF_ITEMS);
    onServer([](devserver::Context player) {
        devserver::Player{player}.grantAndPush({.props = {{propSid::kDoubleRechargeCard, 1}}});
    });
    // This pack's bonus is still unused, so there is nothing to give back. The refusal must not
    // cost the card, as the next use needs the only one.
    EXPECT_EQ(run(UseDoubleRechargePropCommand{pack(1)}).state, ReturnCode::CONDITIONS_NOT_MET);
    EXPECT_EQ(run(UseDoubleRechargePropCommand{pack()}).state, ReturnCode::SUCCESS);

    // An award without content: it must neither show a window nor mark the bonus as used again.
    server.push(playerId(), protocol::PurchaseAwardPush{});
    sync();
    EXPECT_FALSE(isBonusUsed(pack()));
    EXPECT_EQ(feedback.awards.size(), 1U);
    buy(pack());
    // The restored bonus triples the second purchase as well: 180 + 180 = 360.
    EXPECT_EQ(gained(), 6 * 60);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Store, VivoPaysInFenForAnOrderThatTheServerMade) {
    startAs(Android, PLATFORM_VIVO);
    enter();
    // Without an order from the server the payment must not reach the phone's store at all.
    server.next<protocol::GetIapInfo_vivo>({.refusal = ReturnCode::OTHER});
    IAPMgr::get().pay(pack());
    sync();
    EXPECT_THAT(AndroidBridge::get().callsOf("pay"), IsEmpty());
    EXPECT_EQ(run(GetIapInfoCommand_vivo{{1, pack().productId}}).state, ReturnCode::CONDITIONS_NOT_MET);

    buy(pack());
    const Json order = AndroidBridge::get().callsOf("pay").at(0).record();
    const std::string receiver = fmt::format("127.0.0.1:{}", server->httpPort());
    // The price is in fen, a hundredth of a yuan, so 600 means 6 yuan.
    EXPECT_EQ(order.get<int>("price"), 600);
    // The server's address, the player and the product, parted by bars, travel with the order so
    // that the payment notice can name whom to credit.
    EXPECT_EQ(order.get<std::string>("callBackInfo"), fmt::format("{}|{}|{}", receiver, playerId(), pack().productId));
    EXPECT_EQ(order.get<std::string>("callBackUrl"), fmt::format("http://{}/store/payment", receiver));
    EXPECT_FALSE(log.contains(order.get<std::string>("accessKey")));
}

TEST_F(Store, ThePublisherTracksNumberedPaymentsFromGooglePlayAndFromItsOwnPage) {
    startAs(Android, PLATFORM_TAVRIX);
    enter();
    buy(pack());
    // payOther() exists in this build's manager alone, hence the cast, which throws if another one
    // is running. It names no product, so buy() cannot be used and the second award is awaited by
    // hand.
    dynamic_cast<IAPMgr_android_tavrix&>(IAPMgr::get()).payOther();
    runUntil([&] { return feedback.awards.size() == 2; });
    settle();
    sync();

    // Start and success must report the same payments in the same order. The one from the
    // publisher's page carries "any" as its product.
    for (const char* step : {"traking_startPay", "traking_paySuccess"}) {
        std::vector<std::string> tracked;
        for (const AndroidCall& call : AndroidBridge::get().callsOf(step)) {
            const Json payment = call.record();
            tracked.push_back(fmt::format("{} {} {}", payment.get<std::string>("orderId"),
                                          payment.get<std::string>("iapId"), payment.get<double>("currencyAmount")));
        }
        EXPECT_THAT(tracked, ElementsAre("1 morvask.overseas.diamonds1 0.99", "2 any 4.99")) << step;
    }
    expectMirrorMatchesLogin(*this);
}

}  // namespace
}  // namespace morvask::test
