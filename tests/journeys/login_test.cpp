/*
 * Plays whole login sessions of the client against a development server and checks what the player
 * sees, what is stored and what reaches the log. A test sets up settings, server or store, calls
 * start(), waits for the login view and then taps controls while runFor and runUntil move time on.
 * Calling start() again within a test begins a new session on the data already stored, which is
 * how remembered accounts are checked. Expected alert texts mostly come from Language::get, so
 * they follow the language in use. The tests at the end run once for each pairing of platform and
 * store.
 */
#include <gmock/gmock.h>

#include "devserver/update/package_builder.h"
#include "devserver/update/release.h"
#include "game/player/user_info.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "platform/phone/android_bridge.h"
#include "platform/phone/ios_bridge.h"
#include "platform/phone/stand_in_store.h"
#include "protocol/login/login.h"
#include "screens/common/pick_lists/language_list_cvs.h"
#include "screens/login/login_input_box.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "support/client_test.h"
#include "support/web_host.h"
#include "ui/popups/mui_alter.h"

namespace morvask {
namespace {

using protocol::LoginWithTourist;

// Time given to a popup to finish opening or closing before a test touches what is on it.
constexpr double kPopUpSeconds = 0.6;

// Steps shared by the login tests. They act on whatever view is up, so a test has to reach the
// login view first.
struct LoginJourney : test::ClientTest {
    // Use this when the next step needs the popup settled, and plain tap() when the test means to
    // act while things are still moving.
    void open(const Target& control) {
        tap(control);
        runFor(kPopUpSeconds);
    }

    // Needs the account box closed, because it opens the box itself. It returns about a second
    // after the login tap without checking the outcome, so the caller waits for either an alert or
    // the game.
    void logInAs(const std::string& account, const std::string& password) {
        open("uiUName");
        fillIn("account", account);
        fillIn("password", password);
        open("ug_login");
        runFor(1);
    }

    /// Waits for an alert with this text, confirms it, and lets the login view come back.
    void confirmAlert(const std::string& text) {
        // The alert exists before it has finished opening, hence the further wait before its text
        // is read and its button tapped. A different text fails the test but is still confirmed,
        // so the journey goes on.
        runUntil([&] { return !all<MUIAlter>().empty(); });
        runFor(kPopUpSeconds);
        EXPECT_TRUE(shows(text));
        open("uiConfirmButton");
        runFor(1);
    }

    // Offers the client an update whose only change is one more language text, which a test can
    // read back with Language::get("updated"). Each call starts from the file in the build folder,
    // so a second package does not carry the first one's entry.
    void publish(const std::string& version, const std::string& text) {
        const std::string path = "res/data/lang/en/fix.json";
        std::string texts = test::readWholeFile(test::buildFolder() / path);
        // Position 1 is just behind the opening brace: {"a":"b"} becomes
        // {"updated":"first","a":"b"}. The trailing comma relies on the file having at least one
        // entry, and the text goes in unescaped, so it must hold no quotes or backslashes.
        texts.insert(1, fmt::format(R"("updated":"{}",)", text));
        const auto package =
            devserver::buildPackage({{path, texts}}, version, server->identity().updateKeys.privatePem);
        server.as(0, [&](devserver::Context world) { devserver::publishPackage(world, version, package); });
    }
};

TEST_F(LoginJourney, StartsInEveryLanguageOnBothScreensAndKeepsItsGuest) {
    std::set<devserver::Id> players;
    // The first element spells out std::pair because the element type is deduced from it; the
    // braced ones after it are then converted.
    for (const auto& [locale, caption] : {std::pair{"en_GB", "Play"}, {"zh_CN", "进入游戏"}, {"zh_TW", "進入遊戲"}}) {
        for (const PixelSize screen : {test::kShortScreen, test::kTallScreen}) {
            device.locale = locale;
            // Each of the six rounds begins without stored data, so nothing saved by the round
            // before can supply the login.
            std::filesystem::remove_all(dataFolder.path());
            start(screen);
            if (players.empty()) screenshot("login_loading");
            waitForLoginView();
            EXPECT_TRUE(shows(caption));
            screenshot(fmt::format("login_{}_{}", locale, screen.height));
            enterGame();
            players.insert(playerId());
        }
    }
    // Six starts with emptied data folders gave the same player id, so the guest does not depend
    // on what that folder held.
    EXPECT_EQ(players.size(), 1U);
}

TEST_F(LoginJourney, AnUpdateInstallsAtStartAndWhenALoginFindsTheClientOutdated) {
    publish("4.0.12", "first");
    start();
    waitForLoginView();
    EXPECT_TRUE(shows("]4.0.12"));

    // Published while the login view is already up, so this version is met only through the login
    // that follows, unlike the first one.
    publish("4.1", "second");
    tap("uiEnter");
    runUntil([&] { return !findAll("]4.1").empty(); });
    waitForLoginView();
    enterGame();
    EXPECT_EQ(Language::get("updated"), "second");
    // One login was sent by the tap that met the newer version, the other by enterGame() after the
    // update.
    EXPECT_EQ(server.count<LoginWithTourist>(), 2);
}

TEST_F(LoginJourney, AnAccountIsRememberedAndAWrongPasswordLeavesAWayOn) {
    start();
    waitForLoginView();
    // A blank account name raises an alert and leaves the box open, so the fields are filled in
    // again without reopening it.
    logInAs(" ", "x");
    EXPECT_FALSE(all<MUIAlter>().empty());
    fillIn("account", "ann@example.org");
    fillIn("password", "hunter2");
    screenshot("login_account");
    open("ug_login");
    runUntil([&] { return !isAtLogin(); });
    const devserver::Id ann = playerId();

    start();
    waitForLoginView();
    EXPECT_TRUE(shows("ann@example.org"));
    logInAs("ann@example.org", "guessed");
    confirmAlert("Wrong account name or password.");
    logInAs("ann@example.org", "hunter2");
    runUntil([&] { return !isAtLogin(); });
    // The refused attempt in between changed nothing: the right password leads to the same player
    // as before.
    EXPECT_EQ(playerId(), ann);
    EXPECT_FALSE(log.contains("hunter2") || log.contains("guessed"));

    start();
    waitForLoginView();
    open("uiUName");
    tap("ug_touristLogin");
    runUntil([&] { return !isAtLogin(); });
    EXPECT_NE(playerId(), ann);
    // Playing as a guest gives another player, yet the account stays first in the history.
    EXPECT_EQ(DataStorage::getHistoryLoginData().at(0).uid, "ann@example.org");
    EXPECT_FALSE(log.contains(DataStorage::getUniqueId().value()));
}

TEST_F(LoginJourney, TheAccountCannotBeChangedUnderALoginOnItsWay) {
    start();
    waitForLoginView();
    // A plain tap, since waiting here would let the buttons finish sliding and miss the moment
    // under test.
    tap("uiEnter");
    // While the buttons slide away: an account typed now would be taken up by the next silent login.
    tap("uiUName");
    const bool isBoxOpen = !all<LoginInputBox>().empty();
    EXPECT_FALSE(isBoxOpen);
    // Reached only if the expectation above failed. The typed password then lets the relogin below
    // show what an open box would lead to.
    if (isBoxOpen) fillIn("password", "typed");
    runUntil([&] { return !isAtLogin(); });
    relogin();
    EXPECT_FALSE(isAtLogin());
}

TEST_F(LoginJourney, TheEnterButtonLogsInWithWhatABoxThatIsStillClosingHolds) {
    start();
    waitForLoginView();
    logInAs("ann@example.org", "hunter2");
    runUntil([&] { return !isAtLogin(); });

    start();
    waitForLoginView();
    open("uiUName");
    fillIn("password", "typed");
    // A tap beside the box closes it, and the enter button takes a tap while it goes.
    tap(Vec2{20, 20});
    tap("uiEnter");
    confirmAlert("Wrong account name or password.");
    // The refused "typed" must not replace the stored password, or the next login with the
    // remembered account would fail too.
    EXPECT_EQ(DataStorage::getLoginData()->pwd, "hunter2");
}

TEST_F(LoginJourney, EarlierAccountsCanBePickedAndDeleted) {
    start();
    DataStorage::putLoginData(LoginData{.uid = "last", .pwd = "secret"});
    // The name with a tag in it is later tapped by its literal text, so the list has to show it as
    // written and not read it as markup.
    DataStorage::putHistoryLoginData({{.uid = "<b>older"}, {.uid = "oldest"}});
    waitForLoginView();
    open("uiUName");
    fillIn("account", "");
    tap("history");
    screenshot("login_history");

    tap("delete oldest");
    open("delete last");
    open("uiConfirmButton");
    EXPECT_FALSE(DataStorage::getLoginData());
    // Of "last", "<b>older" and "oldest" only "<b>older" remains: the login data is gone and the
    // history is down from two entries to one.
    EXPECT_EQ(DataStorage::getHistoryLoginData().size(), 1U);

    tap("<b>older");
    open("ug_login");
    // The picked entry was stored without a password, so logging in with it stops at this message.
    EXPECT_TRUE(shows(Language::get("ug_pwdIsEmpty")));
}

TEST_F(LoginJourney, TheAccountBoxKeepsItsKeysInsideItsFrame) {
    // Below the frame a key lies on the login view's own captions, which the veil only dims.
    const auto inside = [](const Rect& inner, const Rect& outer) {
        // Touching edges count as inside, and y is the lower edge, with top() above it.
        return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y && inner.top() <= outer.top();
    };
    for (const PixelSize screen : {test::kShortScreen, test::kTallScreen}) {
        SCOPED_TRACE(screen.height);
        start(screen);
        waitForLoginView();
        open("uiUName");
        const Rect box = all<LoginInputBox>().at(0)->getWorldBox();
        for (const char* key : {"ug_retPWD", "ug_login", "ug_touristLogin"})
            EXPECT_TRUE(inside(find(key)->getWorldBox(), box)) << key;
        screenshot(fmt::format("login_account_{}", screen.height));
        tap("ug_touristLogin");
        runUntil([&] { return !isAtLogin(); });
    }
}

TEST_F(LoginJourney, EveryWayALoginFailsEndsInAnAlertAndAWayOn) {
    log.expectError("channel=1001");
    start();
    waitForLoginView();

    server.stop();
    tap("uiEnter");
    confirmAlert(Language::get("ug7"));
    server.start();

    // Both faults hit the login message itself, on a connection that could be made, and each has
    // its own text. The stopped server above covers the case where no connection comes about.
    for (const auto& [fault, key] :
         {std::pair<devserver::Fault, const char*>{{.drop = true}, "ug9"}, {{.cut = true}, "ug14"}}) {
        server.next<LoginWithTourist>(fault);
        tap("uiEnter");
        confirmAlert(Language::get(key));
    }

    // The five seconds hold the answer back, so dropping the connections after one second catches
    // the client while it is still waiting.
    server.next<LoginWithTourist>({.delaySeconds = 5});
    tap("uiEnter");
    runFor(1);
    server->dropConnections();
    confirmAlert(Language::get("ug9"));
    // After four failed attempts in one session, an ordinary login still gets through.
    enterGame();
}

TEST_F(LoginJourney, AServerWithAnotherCertificateGetsNoLogin) {
    const test::TempFolder strangers;
    // The client is told to trust the certificate of a different identity, so the one its server
    // presents does not match.
    settings.trustRootPem = devserver::Identity::in(strangers.path()).certificatePem;
    start();
    waitForLoginView();
    tap("uiEnter");
    confirmAlert(Language::get("ug9"));
    // The alert alone would not prove this: the login message must not have been sent before the
    // connection was given up.
    EXPECT_EQ(server.count<LoginWithTourist>(), 0);
}

TEST_F(LoginJourney, ADeadEndpointIsTriedAgain) {
    log.allowError("GetServerListErr");
    server.stop();
    start();
    settle();
    // The server has to be back before the alert is confirmed, because confirming is what asks for
    // the list again.
    server.start();
    confirmAlert(Language::get("ug3"));
    waitForLoginView();
    enterGame();
}

TEST_F(LoginJourney, AnEndpointThatTalksNonsenseIsTriedAgain) {
    constexpr const char* kPath = "/action/servers_info";
    log.expectError("DecodeServerListErr");
    log.expectError("get server list is empty");
    test::WebHost endpoint;
    settings.serverListHost = endpoint.url();
    endpoint.pages[kPath] = "<html>Sign in to this network</html>";
    start();

    // Doubled braces come out as single ones; the lone pair after "port" takes the server's port.
    const std::string sound =
        fmt::format(R"({{"sign": "phone", "servers": [{{"id": 1, "name": "A", "ip": "127.0.0.1", "port": {}}}]}})",
                    server->gamePort());
    for (const std::string& next : {std::string{"[1, 2]"}, std::string{R"({"servers": [{"id": "x"}]})"}, sound}) {
        // The alert shows that the previous answer has been used up. Only then is the page
        // exchanged, and confirming fetches the new one.
        runUntil([&] { return !all<MUIAlter>().empty(); });
        endpoint.pages[kPath] = next;
        confirmAlert(Language::get("ug_getServerListErr1"));
    }
    waitForLoginView();
    enterGame();
    // One request from the start, answered with HTML, and one for each of the three confirmed
    // alerts, the last of which gets the sound list.
    EXPECT_EQ(endpoint.requests.size(), 4U);
}

TEST_F(LoginJourney, ALostServerOrALoginElsewhereLeadsBackToLogin) {
    play();
    {
        // Logs in with this client's own unique id, which pushes the client out. The block ends
        // the peer before the client enters again.
        const test::Peer elsewhere{*this, server, DataStorage::getUniqueId().value()};
        confirmAlert(Language::get("ug23"));
    }
    waitForLoginView();
    enterGame();

    server.otherwise = [](ChannelIds) { return devserver::Fault{.drop = true}; };
    runUntil([&] { return isAtLogin(); });
    // Without this reset the next login would be dropped as well.
    server.otherwise = {};
    waitForLoginView();
    enterGame();
}

TEST_F(LoginJourney, TheServerAndLanguageListsPick) {
    start();
    waitForLoginView();
    open("uiSName");
    screenshot("login_servers");
    // The entry is tapped by its place within the popup's content, converted to world coordinates,
    // so a changed layout of the list needs a new point.
    open(all<MUIAlter_custom>().at(0)->getContent()->convertToWorldSpace({270, 400}));
    EXPECT_TRUE(all<MUIAlter_custom>().empty());

    LanguageUtils::get().loadSecondFiles();
    MUIAlter::show({.info = make<LanguageListCvs>(), .flag = AlterButtons::None});
    runFor(kPopUpSeconds);
    screenshot("login_languages");
    const std::string confirm = Language::get("ug101");
    // Confirming before anything is picked must leave the list open.
    open(confirm);
    EXPECT_FALSE(all<LanguageListCvs>().empty());
    tap(Language::get(openLanguages().at(1).name));
    open(confirm);
    EXPECT_EQ(DataStorage::getAPPLang(), kTraditionalChinese);
    // The texts change at once, without another start.
    EXPECT_EQ(Language::get("ug17"), "進入遊戲");
}

struct StoreBuild {
    TargetPlatform platform;
    SDKType store;
};

struct StoreLoginJourney : LoginJourney, testing::WithParamInterface<StoreBuild> {
    // The settings are made here so that they are in place before a test body calls start().
    StoreLoginJourney() {
        settings.platform = GetParam().platform;
        settings.store = GetParam().store;
    }

    static bool isStore(SDKType store) { return GetParam().store == store; }
    static bool isIos() { return GetParam().platform == TargetPlatform::Ios; }

    /// The SDK reports a login that the server will not believe, under every name that a store has for a token.
    void forgeToken() {
        Json::Object login{{"userName", "Mallory"}, {"name", "Mallory"}};
        for (const char* key : {"token", "sid", "accessToken", "authToken"}) login.emplace_back(key, "forged");
        if (isIos()) {
            IosBridge::get().sendMessage(IosSdkEvent::Login, login);
        } else {
            AndroidBridge::get().sendStoreMessage(SdkEvent::SDK_EVT_TYPE_LOGIN_SUCCESS, login);
        }
        runFor(1);
    }
};

TEST_P(StoreLoginJourney, AFailedStoreLoginCanBeTriedAgainAndLogsNoToken) {
    start();
    // The iOS SDK reports no failure: it keeps its own page open.
    if (settings.platform == TargetPlatform::Android) {
        if (settings.store == SDKType::PLATFORM_TAVRIX) screenshot("login_welcome");
        // Set before the login view is awaited, so the store login made on the way there fails. It
        // is turned back to success before the tap that tries again.
        StandInStore::get().setOutcome(StandInStore::Outcome::Fail);
        waitForLoginView();
        EXPECT_EQ(textOf("uiEnter"), Language::get("ug_tvx_startGame"));
        StandInStore::get().setOutcome(StandInStore::Outcome::Succeed);
        tap("uiEnter");
    }
    waitForLoginView();
    // The login view can be up before the store has reported its login; the caption changes to
    // this text once it has.
    runUntil([&] { return textOf("uiEnter") == Language::get("ug17"); });
    waitForLoginView();
    enterGame();
    EXPECT_TRUE(UserInfo::get().isComplete);
    EXPECT_FALSE(log.contains(SDK_Delegate()->getAccessToken()));
}

TEST_P(StoreLoginJourney, ARefusalIsShownOnceAndLeadsToAnotherAccount) {
    start();
    waitForLoginView();
    forgeToken();
    tap("uiEnter");
    // Waits on the log and not on an alert, because one store shows none. The extra second gives a
    // second alert time to appear before they are counted.
    runUntil([&] { return log.contains("the login was refused"); });
    runFor(1);
    ASSERT_EQ(all<MUIAlter>().size(), isStore(SDKType::PLATFORM_TAVRIX) ? 0U : 1U);
    if (!isStore(SDKType::PLATFORM_TAVRIX)) confirmAlert("Wrong account name or password.");

    // The other views open the SDK's account switch by themselves.
    if (isStore(SDKType::PLATFORM_360)) tap("uiUName");
    if (isStore(SDKType::PLATFORM_KESTRAND_1)) tap(Language::get("ug_tvx_startGame"));
    runFor(2);
    enterGame();
    EXPECT_FALSE(log.contains("forged"));
}

TEST_P(StoreLoginJourney, AForcedUpdateOpensItsPageWhereTheLoginCanDemandOne) {
    // The server names no page, so the build's own is opened.
    settings.nativeUpdateUrl = "https://store.example/morvask";
    server.as(0, [](devserver::Context world) { world.state<devserver::Release>().oldestStoreClient = "99"; });
    start();
    waitForLoginView();
    // For these two stores the login goes through despite the demanded version, so entering the
    // game is the whole check.
    if (isStore(SDKType::PLATFORM_360) || isStore(SDKType::PLATFORM_TAVRIX)) return enterGame();

    tap("uiEnter");
    confirmAlert(Language::get("ug_needUpdateCpp"));
    EXPECT_THAT(openedLinks, testing::ElementsAre(settings.nativeUpdateUrl));
    EXPECT_EQ(find<Button>("uiEnter")->isEnabled(), isStore(SDKType::PLATFORM_VIVO));
}

TEST_P(StoreLoginJourney, LeavingTheStoresAccountEndsThePlay) {
    play();
    const devserver::Id first = playerId();
    // Chosen before the logout is reported, so that the login after it already gets the other
    // account.
    StandInStore::get().chooseAccount(1);
    if (isIos()) {
        IosBridge::get().sendMessage(IosSdkEvent::SwitchAccountStart);
    } else {
        AndroidBridge::get().sendStoreMessage(SdkEvent::SDK_EVT_TYPE_LOGINOUT);
    }
    sync();
    // One store stays in the game after this message, and its run ends here; the rest must be back
    // at the login view.
    ASSERT_EQ(isAtLogin(), !isStore(SDKType::PLATFORM_360));
    if (!isAtLogin()) return;

    EXPECT_EQ(SDK_Delegate()->getLoginState() == LoginState::LOGIN_STATE_SWITCH, !isIos());
    waitForLoginView();
    enterGame();
    EXPECT_NE(playerId(), first);
}

// One store appears on both platforms, which is why the tests ask isIos() separately from
// isStore(). Seven builds and four tests make 28 runs.
INSTANTIATE_TEST_SUITE_P(Stores, StoreLoginJourney,
                         testing::Values(StoreBuild{TargetPlatform::Android, SDKType::PLATFORM_360},
                                         StoreBuild{TargetPlatform::Ios, SDKType::PLATFORM_TAVRIX},
                                         StoreBuild{TargetPlatform::Android, SDKType::PLATFORM_TAVRIX},
                                         StoreBuild{TargetPlatform::Android, SDKType::PLATFORM_KESTRAND_1},
                                         StoreBuild{TargetPlatform::Android, SDKType::PLATFORM_UC},
                                         StoreBuild{TargetPlatform::Android, SDKType::PLATFORM_VIVO},
                                         StoreBuild{TargetPlatform::Android, SDKType::PLATFORM_HUA_WEI}));

}  // namespace
}  // namespace morvask
