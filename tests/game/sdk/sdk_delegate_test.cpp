#include <gmock/gmock.h>

#include "game/sdk/aggregator_delegate.h"
#include "game/sdk/platform_embedded_in.h"
#include "game/sdk/store_delegates.h"
#include "game/sdk/tavrix_delegates.h"
#include "game/sdk/weixin_delegate.h"
#include "platform/phone/android_bridge.h"
#include "platform/phone/ios_bridge.h"
#include "platform/phone/stand_in_store.h"
#include "services/language.h"
#include "support/recorded_feedback.h"
#include "support/services_test.h"
#include "support/web_host.h"

namespace morvask::test {
namespace {

using enum SDKType;
using enum SdkEvent;
using enum TargetPlatform;
using testing::ElementsAre;
using Delegate = AbstractSDKDelegate;
using Outcome = StandInStore::Outcome;
namespace channel = SDK1PlatformContrast;

// Player 7, named Ace, level 12, in zone 1, named One. The expected call texts below spell out
// these values.
const RoleData kRole{7, "Ace", 12, 1, "One"};

class SdkDelegateTest : public ServicesTest {
protected:
    /// Starts a build, and lets its SDK initialise.
    void start(TargetPlatform platform, SDKType store, std::string_view channelId = "") {
        // The old delegates go before the platform and the store change, and the new ones are made
        // only once the channel and the build are set.
        delegates_.reset();
        settings.storeChannel = channelId;
        restartAs(platform, store);
        delegates_.emplace();
        // Alerts raised during the start are dropped, so tests count only those that they cause
        // themselves.
        feedback.alerts.clear();
        // Some builds have no delegate, such as the desktop one, and then there is nothing to
        // watch.
        if (SDK_Delegate()) {
            for (const auto& event :
                 {Delegate::EVT_TYPE_LOGIN_SUCCESS, Delegate::EVT_TYPE_LOGIN_FAILURE, Delegate::EVT_TYPE_LOGINOUT,
                  Delegate::EVT_TYPE_SWITCH_ACCOUNT_START, Delegate::EVT_TYPE_ACCOUNT_REPLACED,
                  Delegate::EVT_TYPE_PAY_SUCCESS, Delegate::EVT_TYPE_PAY_FAILURE, Delegate::EVT_TYPE_SHARE_SUCCESS,
                  Delegate::EVT_TYPE_SHARE_FAILURE}) {
                watch(*SDK_Delegate(), event);
            }
        }
        step();
    }

    void watch(EventDispatcher& source, const Event<>& event) {
        // The event is captured by value because the listener outlives this call. Its key's text
        // is what the tests compare.
        source.addEventListener(event, this, [this, event] { events_.emplace_back(event.key().text); });
    }

    /// The events since the last call, once all that is under way has ended.
    std::vector<std::string> events() {
        settle();
        // The exchange leaves an empty list behind, so each call reports only what is new.
        return std::exchange(events_, {});
    }

    /// The latest call as "method argument argument".
    static std::string lastCall() {
        // At least one call must have been made, since back() on an empty list is undefined.
        const AndroidCall& call = AndroidBridge::get().calls().back();
        std::string text = call.method;
        for (const Json& argument : call.arguments) {
            // Strings are added bare and all else as JSON, so a payload passed as a string reads
            // as pay {...} and a boolean as false.
            text += " " + (argument.isString() ? argument.as<std::string>() : argument.dump());
        }
        return text;
    }

    static void pressBack() {
        // A full key stroke is a press and a release. Sending both shows that a delegate reacts
        // once to the pair.
        CommonBroadcast::get().dispatchEvent(EVT_TYPE_KEY_PRESSED, KeyCode::Back);
        CommonBroadcast::get().dispatchEvent(EVT_TYPE_KEY_RELEASED, KeyCode::Back);
    }

    stand_in::Payment lastPayment() const {
        // Reads the newest request that reached the host, so a payment must have been posted
        // before.
        return stand_in::Payment::fromJson(Json::parse(host.requests.back().body));
    }

    WebHost host;
    RecordedFeedback feedback;

private:
    // Members are destroyed in reverse order, so the delegates go before the host and the feedback
    // declared above them.
    std::optional<PlatformEmbeddedIn> delegates_;
    std::vector<std::string> events_;
};

TEST_F(SdkDelegateTest, OnlyAStoreWithAnSdkForTheDeviceGetsADelegate) {
    // The same store can differ by device: 360 has no delegate on the desktop but has one on iOS,
    // where UC has none.
    for (const auto& [platform, store, hasDelegate] :
         {std::tuple{Desktop, PLATFORM_360, false}, {Ios, PLATFORM_UC, false}, {Ios, PLATFORM_360, true}}) {
        start(platform, store);
        EXPECT_EQ(SDK_Delegate() != nullptr, hasDelegate);
    }
    EXPECT_FALSE(SDK_Android_weixin_Delegate::find());
}

TEST_F(SdkDelegateTest, EveryStoreLogsInWithAStableTokenThatIsNeverLogged) {
    const std::pair<TargetPlatform, SDKType> builds[]{
        {Android, PLATFORM_360}, {Android, PLATFORM_TAVRIX}, {Ios, PLATFORM_TAVRIX},     {Android, PLATFORM_KESTRAND_1},
        {Android, PLATFORM_UC},  {Android, PLATFORM_VIVO},   {Android, PLATFORM_HUA_WEI}};
    for (const auto& [platform, store] : builds) {
        SCOPED_TRACE(storeName(store));
        start(platform, store);
        SDK_Delegate()->doLogin();
        // Right after doLogin() the token is still empty, because the store's answer arrives only
        // while events() settles.
        EXPECT_EQ(SDK_Delegate()->getAccessToken(), "");
        EXPECT_THAT(events(), ElementsAre("evt_type_login_success"));

        const std::string token = SDK_Delegate()->getAccessToken();
        // value() throws when the token does not belong to this store, which ends the test at the
        // cause.
        const std::string userId = stand_in::userIdOf(store, token).value();
        // UC gives the token itself as the user id, while the other stores give the id that the
        // token stands for.
        EXPECT_EQ(SDK_Delegate()->getUid(), store == PLATFORM_UC ? token : userId);
        EXPECT_FALSE(SDK_Delegate()->getUserName().empty());
        // Another store must not accept the token. The probe is UC, except for UC itself, which is
        // tried against VIVO.
        EXPECT_FALSE(stand_in::userIdOf(store == PLATFORM_UC ? PLATFORM_VIVO : PLATFORM_UC, token));

        // After a restart, switching the account serves as a login, and the token must equal the
        // one from before.
        start(platform, store);
        SDK_Delegate()->doSwitchAccount();
        EXPECT_THAT(events(), ElementsAre("evt_type_login_success"));
        EXPECT_EQ(SDK_Delegate()->getAccessToken(), token);
        EXPECT_FALSE(log.contains(token));
        // The rest sends its messages through the Android bridge, so the iOS builds stop here.
        if (platform == Ios) continue;

        StandInStore::get().setOutcome(Outcome::Cancel);
        SDK_Delegate()->doLogin();
        AndroidBridge::get().sendStoreMessage(SDK_EVT_TYPE_LOGINOUT);
        EXPECT_THAT(events(), ElementsAre("evt_type_login_failure", "evt_type_loginout"));
        // Neither a cancelled login nor a logout message clears the token that the delegate holds.
        EXPECT_EQ(SDK_Delegate()->getAccessToken(), token);
    }
}

TEST_F(SdkDelegateTest, BadMessagesChangeNothing) {
    start(Android, PLATFORM_VIVO);
    // The malformed texts are expected to log an error, which would otherwise count against the
    // test.
    log.expectError("malformed JSON");
    // The texts are empty, lack a type, are not an object, carry an unknown type, or break off
    // inside a string. The last holds a token, so the logged error must not quote the text.
    for (const char* text : {"", "{}", "[1]", R"({"evtType": 77})", R"({"evtType": 1, "data": {"authToken": "tok-1)"}) {
        AndroidBridge::get().sendStoreText(text);
    }
    EXPECT_THAT(events(), ElementsAre());
    EXPECT_FALSE(log.contains("tok-1"));
}

TEST_F(SdkDelegateTest, EachStoreTakesAnOrderItsOwnWayAndTellsTheGameServer) {
    // The callback info names the payment host, the player and the product, separated by bars. The
    // payment that reaches the host is checked against the last two.
    const std::string info = host.hostAndPort() + "|7|gems60";
    const StoreOrder order{"60 gems", 6, 1, 60, info, host.url("/verify"), "gems60", "o1", "key-1"};
    // The text goes through fmt, where a doubled brace stands for a single one, so the closing
    // pair ends the JSON with one brace.
    const auto tail = fmt::format(R"("callBackInfo":"{}","callBackUrl":"{}"}})", info, order.callBackUrl);
    // The stores differ in field names, in the method called and in the unit of price: 360 and the
    // KESTRAND_1 channels get 6 as 600, while UC, VIVO and HUA_WEI get it as 6.
    const std::tuple<SDKType, std::string_view, std::string> cases[]{
        {PLATFORM_360, "", R"(pay {"itemName":"60 gems","unitPrice":600,"count":1,)" + tail},
        {PLATFORM_KESTRAND_1, channel::PLT_OPPO, R"(pay {"itemName":"60 gems","unitPrice":600,"count":1,)" + tail},
        {PLATFORM_KESTRAND_1, channel::PLT_SOU_GOU,
         R"(payExtend {"itemCode":"gems60","unitPrice":600,"unitName":"Diamond","remain":10,"count":1,)" + tail},
        {PLATFORM_UC, "", R"(pay {"roleId":7,"roleName":"Ace","itemName":"60 gems","unitPrice":6,"count":1,)" + tail},
        {PLATFORM_VIVO, "",
         R"(pay {"orderId":"o1","accessKey":"key-1","productName":"60 gems","productDes":"60 gems","price":6,)"
         R"("roleId":7,"roleName":"Ace","level":12,)" +
             tail},
        {PLATFORM_HUA_WEI, "",
         fmt::format(R"(pay {{"productName":"60 gems","price":6,"productDesc":"60 gems","callbackInfo":"{}",)"
                     R"("callbackUrl":"{}"}})",
                     info, order.callBackUrl)}};
    for (const auto& [store, channelId, call] : cases) {
        start(Android, store, channelId);
        // Requests left from the start or the previous store are dropped, so exactly one must
        // remain after the payment.
        host.requests.clear();
        SDK_Delegate<ChannelStoreDelegate>()->pay(order, kRole);
        // The call is made within pay() itself, so it is compared before events() lets the store
        // answer.
        EXPECT_EQ(lastCall(), call);
        // A successful payment raises no event in these stores. The only sign of it is the request
        // that reaches the host.
        EXPECT_THAT(events(), ElementsAre());
        ASSERT_EQ(host.requests.size(), 1U);
        EXPECT_EQ(host.requests.back().target, "/verify");
        EXPECT_EQ(lastPayment().playerId(), 7);
        EXPECT_EQ(lastPayment().productId, "gems60");
    }
    // VIVO's call carries the access key, which must stay out of the log.
    EXPECT_FALSE(log.contains("key-1"));
}

TEST_F(SdkDelegateTest, RolesAreReportedWhereTheStoreAsksForThem) {
    const std::string roleData = R"(setRoleData {"roleId":7,"roleName":"Ace","roleLv":12,"zoneId":1,"zoneName":"One"})";
    const std::string leWan = R"( {"roleId":7,"roleName":"Ace","roleLevel":12,"zoneId":1,"zoneName":"One"})";
    // An empty text means that no call may be made. HUA_WEI hears only of entering the game, and
    // the PLT_LE_WAN channel wants setData with a purpose and the key roleLevel where others use
    // roleLv.
    const std::tuple<SDKType, std::string_view, std::string, std::string> cases[]{
        {PLATFORM_360, "", "", ""},
        {PLATFORM_HUA_WEI, "", roleData, ""},
        {PLATFORM_UC, "", roleData, roleData},
        {PLATFORM_VIVO, "", roleData, roleData},
        {PLATFORM_KESTRAND_1, channel::PLT_OPPO, roleData, roleData},
        {PLATFORM_KESTRAND_1, channel::PLT_LE_WAN, "setData enterServer" + leWan, "setData gameinfo" + leWan},
        {PLATFORM_TAVRIX, "", "traking_roleLevel 12", "traking_roleLevel 12"}};
    // Compares the number of calls before and after, since the latest call alone could be one left
    // over from the start.
    const auto callMadeBy = [](auto report) {
        const auto before = AndroidBridge::get().calls().size();
        (SDK_Delegate()->*report)(kRole);
        return AndroidBridge::get().calls().size() > before ? lastCall() : "";
    };
    for (const auto& [store, channelId, onEnter, onLevel] : cases) {
        start(Android, store, channelId);
        EXPECT_EQ(callMadeBy(&Delegate::trakingEnterGame), onEnter);
        EXPECT_EQ(callMadeBy(&Delegate::trakingUpdateUserInfo), onLevel);
    }
}

TEST_F(SdkDelegateTest, TheBackKeyAsksOnceUnlessTheStoreAsksItself) {
    watch(CommonBroadcast::get(), APP_QUIT);
    start(Android, PLATFORM_KESTRAND_1, channel::PLT_OPPO);
    // A key other than Back must not raise the question.
    CommonBroadcast::get().dispatchEvent(EVT_TYPE_KEY_PRESSED, KeyCode::Other);
    EXPECT_TRUE(feedback.alerts.empty());
    pressBack();
    // The press and the release together lead to one question, not two.
    ASSERT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(feedback.alerts.back().text, Language::get("ug_quitTip"));
    // Declining leaves the game running, and a later Back must ask again. That second question is
    // the one at index 1.
    feedback.alerts.back().onClosed(false);
    EXPECT_THAT(events(), ElementsAre());
    pressBack();
    feedback.alerts.at(1).onClosed(true);
    EXPECT_THAT(events(), ElementsAre("app_quit"));

    // Here the game asks nothing itself. The number counts every watched event that follows the
    // key, and on iOS the key has no effect.
    for (const auto& [platform, store, quits] :
         {std::tuple{Android, PLATFORM_UC, 2U}, {Android, PLATFORM_KESTRAND_1, 2U}, {Ios, PLATFORM_360, 0U}}) {
        start(platform, store, channel::PLT_LENOVO);
        pressBack();
        EXPECT_EQ(events().size(), quits);
        EXPECT_TRUE(feedback.alerts.empty());
    }
}

TEST_F(SdkDelegateTest, TheAggregatorLearnsItsChannelAtInitialisation) {
    restartAs(Android, PLATFORM_KESTRAND_1);
    // With no answer from the store the delegate stays uninitialised, so the test can send the
    // completion message itself and choose the channel in it.
    StandInStore::get().setOutcome(Outcome::NoAnswer);
    // Built by hand instead of through start(), because the completion event has to be watched
    // before any answer arrives. The object must live until the end of the test.
    const PlatformEmbeddedIn delegates;
    watch(*SDK_Delegate(), Delegate::EVT_TYPE_INIT_COMPLETE);
    EXPECT_THAT(events(), ElementsAre());
    EXPECT_FALSE(SDK_Delegate()->getIsInited());

    // This channel has no platform code and demands no word filter. The second message names
    // another channel, and both answers must change with it.
    AndroidBridge::get().sendStoreMessage(SDK_EVT_TYPE_INIT_COMPLETE, Json::Object{{"channelId", channel::PLT_LENOVO}});
    EXPECT_THAT(events(), ElementsAre("evt_type_init_complete"));
    EXPECT_TRUE(SDK_Delegate()->getIsInited());
    EXPECT_EQ(SDK_Delegate()->getPlatformCode(), std::nullopt);
    EXPECT_FALSE(storeDemandsWordFilter());

    AndroidBridge::get().sendStoreMessage(SDK_EVT_TYPE_INIT_COMPLETE, Json::Object{{"channelId", channel::PLT_BAI_DU}});
    step();
    EXPECT_EQ(SDK_Delegate()->getPlatformCode(), 3);
    EXPECT_EQ(lastCall(), "setData showInfo {}");
    // This is the JNI signature of the Java method: two strings in, nothing returned. It has to
    // fit the arguments of the call.
    EXPECT_EQ(AndroidBridge::get().calls().back().descriptor, "(Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_TRUE(storeDemandsWordFilter());
}

TEST_F(SdkDelegateTest, AnotherAggregatorAccountEndsOnlyThePlay) {
    start(Android, PLATFORM_KESTRAND_1);
    const auto loginAs = [&](int account) {
        StandInStore::get().chooseAccount(account);
        SDK_Delegate()->doSwitchAccount();
        return events();
    };
    loginAs(0);
    // Before the main scene there is no play to end, so changing from account 0 to 1 is a plain
    // login.
    EXPECT_THAT(loginAs(1), ElementsAre("evt_type_login_success"));
    CommonBroadcast::get().dispatchEvent(MAINSCENE_ENTER);
    // In the main scene the same account may log in again without ending the play. Only a
    // different one raises the replaced event, and it comes after the login event.
    EXPECT_THAT(loginAs(1), ElementsAre("evt_type_login_success"));
    EXPECT_THAT(loginAs(0), ElementsAre("evt_type_login_success", "evt_type_account_replaced"));
    // Back at the login scene the check is off again, and another account counts as a plain login.
    CommonBroadcast::get().dispatchEvent(BACK_2_LOGIN_SCENCE);
    EXPECT_THAT(loginAs(1), ElementsAre("evt_type_login_success"));
}

TEST_F(SdkDelegateTest, The360SdkKnowsAnAgeAfterRegistration) {
    start(Android, PLATFORM_360);
    auto& sdk = *SDK_Delegate<SDK_360_Delegate>();
    sdk.doAntiAddictionQuery();
    step();
    EXPECT_TRUE(sdk.isGetAnitAddictionDataSuccess());
    // The query itself succeeds before registration, but the answer is that no data exists.
    // Success and a known age are separate things.
    EXPECT_EQ(sdk.getAgeState(), AgeState::USER_AGE_STATE_NO_DATA);

    watch(sdk, SDK_360_Delegate::EVT_TYPE_REAL_NAME_REGISTER_SUCCESS);
    sdk.doRealNameRegister();
    // The registration and the second query are issued back to back, and events() below settles
    // both.
    sdk.doAntiAddictionQuery();
    EXPECT_THAT(events(), ElementsAre("evt_type_real_name_register_success"));
    EXPECT_EQ(sdk.getAgeState(), AgeState::USER_AGE_STATE_ADULT);
}

TEST_F(SdkDelegateTest, OverseasAndroidKnowsGuestsAndHowAPaymentEnded) {
    start(Android, PLATFORM_TAVRIX);
    auto& sdk = *SDK_Delegate<SDK_Android_tavrix_Delegate>();
    AndroidBridge::get().sendStoreMessage(SDK_EVT_TYPE_REGISTER_SUCCESS,
                                          Json::Object{{"userName", "Ace"}, {"uid", "1"}});
    // A blank name in the quick login does not overwrite the earlier one, so the player is still
    // Ace. The uid comes as the number 42 and must reach the payment call as a string.
    AndroidBridge::get().sendStoreMessage(SDK_EVT_TYPE_QUICKLY_LOGIN_SUCCESS,
                                          Json::Object{{"userName", "  "}, {"uid", 42}});
    // The events of these two logins are discarded, as only the payments below are compared.
    events();
    EXPECT_TRUE(sdk.getIsTourist());
    EXPECT_EQ(sdk.getUserName(), "Ace");

    const std::string extra = host.hostAndPort() + "|7";
    watch(CommonBroadcast::get(), EVENT_IAP_BUY_GOODS_COMPLETE);
    watch(CommonBroadcast::get(), EVENT_IAP_BUY_NEW_RECHARGE_COMPLETE);
    sdk.doPay(7, extra);
    EXPECT_EQ(lastCall(), R"(pay {"uid":"42","productName":"gems","roleId":7,"extraData":")" + extra + R"("} false)");
    // The host has no payment page yet, so the payment fails. The two purchase events still
    // follow, so they mean that the attempt has ended and not that it succeeded.
    EXPECT_THAT(events(), ElementsAre("evt_type_pay_failure", "event_iap_buy_goods_complete",
                                      "event_iap_buy_new_recharge_complete"));

    // An empty page is enough for the host to accept the payment.
    host.pages["/store/payment"] = "";
    sdk.doPayGG("gems60", extra);
    // The signature takes a string and a boolean and returns nothing. The boolean is the bare
    // false at the end of the call text above.
    EXPECT_EQ(AndroidBridge::get().calls().back().descriptor, "(Ljava/lang/String;Z)V");
    EXPECT_THAT(events(), ElementsAre("evt_type_pay_success"));
    EXPECT_EQ(lastPayment().productId, "gems60");

    sdk.doShare_facebook("Title", "Text");
    EXPECT_THAT(events(), ElementsAre("evt_type_share_success"));
}

TEST_F(SdkDelegateTest, OverseasIosMasksTheGameWhileItsPagesAreOpen) {
    start(Ios, PLATFORM_TAVRIX);
    auto& sdk = *SDK_Delegate<SDK_IOS_tavrix_Delegate>();
    sdk.doOpenUserCenter();
    // The mask must be up as soon as the page is asked for, before the store has answered. The
    // answer, one step later, takes it down.
    EXPECT_TRUE(feedback.isGuardMaskShown);
    step();
    EXPECT_FALSE(feedback.isGuardMaskShown);

    // A binding of 0, as a string or as a number, marks a guest. A 1 or an empty value does not.
    for (const auto& [binding, isTourist] : {std::pair<Json, bool>{"0", true}, {0, true}, {1, false}, {{}, false}}) {
        IosBridge::get().sendMessage(IosSdkEvent::SwitchAccountStart);
        EXPECT_THAT(events(), ElementsAre("evt_type_switch_account_start"));
        // The mask stays up between the start of the switch and the login that ends it, even after
        // everything else has settled.
        EXPECT_TRUE(feedback.isGuardMaskShown);
        IosBridge::get().sendMessage(IosSdkEvent::QuickLogin, Json::Object{{"binding", binding}, {"uid", "9"}});
        EXPECT_THAT(events(), ElementsAre("evt_type_login_success"));
        EXPECT_FALSE(feedback.isGuardMaskShown);
        EXPECT_EQ(sdk.getIsTourist(), isTourist);
    }

    // The description carries the host and the player. As in the other stores' orders, the payment
    // shows at the host and not as an event.
    sdk.doAppstorePay({.productId = "gems60", .description = host.hostAndPort() + "|7"});
    EXPECT_THAT(events(), ElementsAre());
    EXPECT_EQ(lastPayment().playerId(), 7);

    StandInStore::get().setOutcome(Outcome::Cancel);
    sdk.doShare_facebook("Title", "Text");
    sdk.doLogin();
    // The cancelled share reports a failure, but the cancelled login raises no event and leaves
    // the mask up. Returning to the login scene is what removes it.
    EXPECT_THAT(events(), ElementsAre("evt_type_share_failure"));
    EXPECT_TRUE(feedback.isGuardMaskShown);
    CommonBroadcast::get().dispatchEvent(BACK_2_LOGIN_SCENCE);
    EXPECT_FALSE(feedback.isGuardMaskShown);
}

TEST_F(SdkDelegateTest, WeChatRaisesOnlyItsOwnResults) {
    // Set before the start, because the delegate is looked up right after it and get() relies on
    // its being there.
    settings.weChatShare = true;
    start(Android, PLATFORM_UC);
    auto& weChat = SDK_Android_weixin_Delegate::get();
    // A value outside the named results stands for a message that the game does not know.
    const auto unknown = static_cast<WeChatEvent>(7);
    watch(weChat, weChat.eventOf(WeChatEvent::SHARE_SUCCESS));
    // Watching the unknown event as well proves that its message is dropped, not merely unheard.
    watch(weChat, weChat.eventOf(unknown));

    AndroidBridge::get().sendWeChatMessage(unknown);
    // The failure has an event of its own that is not watched here, so it must not turn up as a
    // success.
    AndroidBridge::get().sendWeChatMessage(WeChatEvent::SHARE_FAIL);
    EXPECT_THAT(events(), ElementsAre());
    weChat.sendMsgToFriend("a", "b", "c");
    EXPECT_EQ(lastCall(), R"(sendMsgToFriend {"text":"a","title":"b","description":"c"})");
    // The one event is the success, since the unknown result is the only other WeChat event
    // watched.
    EXPECT_EQ(events().size(), 1U);
}

}  // namespace
}  // namespace morvask::test
