#include <gmock/gmock.h>

#include "devserver/update/package_builder.h"
#include "devserver/update/release.h"
#include "game/player/user_info.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "platform/phone/stand_in_store.h"
#include "protocol/login/login.h"
#include "screens/common/pick_lists/language_list_cvs.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "support/client_test.h"
#include "ui/popups/mui_alter.h"

namespace morvask {
namespace {

using protocol::LoginWithTourist;

constexpr double kPopUpSeconds = 0.6;

struct LoginJourney : test::ClientTest {
    void open(const Target& control) {
        tap(control);
        runFor(kPopUpSeconds);
    }

    void logInAs(const std::string& account, const std::string& password) {
        open("uiUName");
        fillIn("account", account);
        fillIn("password", password);
        open("ug_login");
        runFor(1);
    }

    /// Waits for an alert with this text, confirms it, and lets the login view come back.
    void confirmAlert(const std::string& text) {
        runUntil([&] { return !all<MUIAlter>().empty(); });
        runFor(kPopUpSeconds);
        EXPECT_TRUE(shows(text));
        open("uiConfirmButton");
        runFor(1);
    }

    void publish(const std::string& version, const std::string& text) {
        const std::string path = "res/data/lang/en/fix.json";
        std::string texts = test::readWholeFile(test::buildFolder() / path);
        texts.insert(1, fmt::format(R"("updated":"{}",)", text));
        const auto package =
            devserver::buildPackage({{path, texts}}, version, server->identity().updateKeys.privatePem);
        server.as(0, [&](devserver::Context world) { devserver::publishPackage(world, version, package); });
    }
};

TEST_F(LoginJourney, StartsInEveryLanguageOnBothScreensAndKeepsItsGuest) {
    std::set<devserver::Id> players;
    for (const auto& [locale, caption] : {std::pair{"en_GB", "Play"}, {"zh_CN", "进入游戏"}, {"zh_TW", "進入遊戲"}}) {
        for (const PixelSize screen : {test::kShortScreen, test::kTallScreen}) {
            device.locale = locale;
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
    EXPECT_EQ(players.size(), 1U);
}

TEST_F(LoginJourney, AnUpdateInstallsAtStartAndWhenALoginFindsTheClientOutdated) {
    publish("4.0.12", "first");
    start();
    waitForLoginView();
    EXPECT_TRUE(shows("]4.0.12"));

    publish("4.1", "second");
    tap("uiEnter");
    runUntil([&] { return !findAll("]4.1").empty(); });
    waitForLoginView();
    enterGame();
    EXPECT_EQ(Language::get("updated"), "second");
    EXPECT_EQ(server.count<LoginWithTourist>(), 2);
}

TEST_F(LoginJourney, AnAccountIsRememberedAndAWrongPasswordLeavesAWayOn) {
    start();
    waitForLoginView();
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
    EXPECT_EQ(playerId(), ann);
    EXPECT_FALSE(log.contains("hunter2") || log.contains("guessed"));
}

TEST_F(LoginJourney, EarlierAccountsCanBePickedAndDeleted) {
    start();
    DataStorage::putLoginData(LoginData{.uid = "last", .pwd = "secret"});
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
    EXPECT_EQ(DataStorage::getHistoryLoginData().size(), 1U);

    tap("<b>older");
    open("ug_login");
    EXPECT_TRUE(shows(Language::get("ug_pwdIsEmpty")));
}

TEST_F(LoginJourney, EveryWayALoginFailsEndsInAnAlertAndAWayOn) {
    log.expectError("channel=1001");
    start();
    waitForLoginView();

    server.stop();
    tap("uiEnter");
    confirmAlert(Language::get("ug7"));
    server.start();

    for (const auto& [fault, key] :
         {std::pair<devserver::Fault, const char*>{{.drop = true}, "ug9"}, {{.cut = true}, "ug14"}}) {
        server.next<LoginWithTourist>(fault);
        tap("uiEnter");
        confirmAlert(Language::get(key));
    }

    server.next<LoginWithTourist>({.delaySeconds = 5});
    tap("uiEnter");
    runFor(1);
    server->dropConnections();
    confirmAlert(Language::get("ug9"));
    enterGame();
}

TEST_F(LoginJourney, AServerWithAnotherCertificateGetsNoLogin) {
    const test::TempFolder strangers;
    settings.trustRootPem = devserver::Identity::in(strangers.path()).certificatePem;
    start();
    waitForLoginView();
    tap("uiEnter");
    confirmAlert(Language::get("ug9"));
    EXPECT_EQ(server.count<LoginWithTourist>(), 0);
}

TEST_F(LoginJourney, ADeadEndpointIsTriedAgain) {
    log.allowError("GetServerListErr");
    server.stop();
    start();
    settle();
    server.start();
    confirmAlert(Language::get("ug3"));
    waitForLoginView();
    enterGame();
}

TEST_F(LoginJourney, ALostServerOrALoginElsewhereLeadsBackToLogin) {
    play();
    {
        const test::Peer elsewhere{*this, server, DataStorage::getUniqueId().value()};
        confirmAlert(Language::get("ug23"));
    }
    waitForLoginView();
    enterGame();

    server.otherwise = [] { return devserver::Fault{.drop = true}; };
    runUntil([&] { return isAtLogin(); });
    server.otherwise = {};
    waitForLoginView();
    enterGame();
}

TEST_F(LoginJourney, TheServerAndLanguageListsPick) {
    start();
    waitForLoginView();
    open("uiSName");
    screenshot("login_servers");
    open(all<MUIAlter_custom>().at(0)->getContent()->convertToWorldSpace({270, 400}));
    EXPECT_TRUE(all<MUIAlter_custom>().empty());

    LanguageUtils::get().loadSecondFiles();
    MUIAlter::show({.info = make<LanguageListCvs>(), .flag = AlterButtons::None});
    runFor(kPopUpSeconds);
    screenshot("login_languages");
    const std::string confirm = Language::get("ug101");
    open(confirm);
    EXPECT_FALSE(all<LanguageListCvs>().empty());
    tap(Language::get(openLanguages().at(1).name));
    open(confirm);
    EXPECT_EQ(DataStorage::getAPPLang(), kTraditionalChinese);
    EXPECT_EQ(Language::get("ug17"), "進入遊戲");
}

struct StoreBuild {
    TargetPlatform platform;
    SDKType store;
};

struct StoreLoginJourney : LoginJourney, testing::WithParamInterface<StoreBuild> {};

TEST_P(StoreLoginJourney, AFailedStoreLoginCanBeTriedAgainAndLogsNoToken) {
    settings.platform = GetParam().platform;
    settings.store = GetParam().store;
    start();
    // The iOS SDK reports no failure: it keeps its own page open.
    if (settings.platform == TargetPlatform::Android) {
        if (settings.store == SDKType::PLATFORM_TAVRIX) screenshot("login_welcome");
        StandInStore::get().setOutcome(StandInStore::Outcome::Fail);
        waitForLoginView();
        EXPECT_EQ(textOf("uiEnter"), Language::get("ug_tvx_startGame"));
        StandInStore::get().setOutcome(StandInStore::Outcome::Succeed);
        tap("uiEnter");
    }
    waitForLoginView();
    runUntil([&] { return textOf("uiEnter") == Language::get("ug17"); });
    waitForLoginView();
    enterGame();
    EXPECT_TRUE(UserInfo::get().isComplete);
    EXPECT_FALSE(log.contains(SDK_Delegate()->getAccessToken()));
}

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
