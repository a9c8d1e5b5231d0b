/*
 * Checks the settings window and the pages opened from it, first through plain functions that
 * judge input, then through whole dialogues with the dev server. The fixture tests tap nodes by
 * name and let time run. They then compare the client's state singletons, the stored login data
 * and the server's own record. The settings pages send their switches as one word when they close,
 * so those tests close the page and sync before they read the server. Requests are also dropped,
 * cut off or left under another window, to show what the client keeps and when it sends again.
 */
#include "game/connection/net_manager.h"
#include "game/connection/return_to_login.h"
#include "game/login/server_list_mgr.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "net/request_layer.h"
#include "platform/phone/local_push_proxy.h"
#include "profile_screen_test.h"
#include "protocol/login/login.h"
#include "protocol/player/profile_messages.h"
#include "protocol/states/settings_messages.h"
#include "screens/profile/set/binding_account_cvs.h"
#include "screens/profile/set/change_password_view.h"
#include "screens/profile/set/exchange_pop_window.h"
#include "screens/profile/set/switch_tip_views.h"
#include "screens/profile/set/system_set_window.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "services/local_noti.h"
#include "ui/audio_manager.h"
#include "ui/buttons/button.h"
#include "ui/input_box.h"

namespace morvask::test {
namespace {

using Entry = SystemSetWindow::Entry;
using protocol::StateKey;

// Every test begins as a guest on server 1. The login data is stored before the test body runs,
// because tests read it straight through the optional and later compare serverId and isTourist
// with what they did.
class SettingsScreens : public PopupTest {
protected:
    SettingsScreens() {
        listenToReturns();
        DataStorage::putLoginData(LoginData{.uid = "device", .isTourist = true, .serverId = 1});
    }

    // Tests see the end of a stay only through this event, so it is counted here instead of being
    // followed to a new login. The lambda captures the fixture, so the registration must not be
    // used after the fixture is gone.
    void listenToReturns() {
        ReturnToLogin::get().addEventListener(ReturnToLogin::EVT_SHOW_LOADING_SCENE, &owner_,
                                              [this] { ++returnsToLogin; });
    }
    Handle<SystemSetWindow> openHub() {
        const auto hub = openWindow<SystemSetWindow>();
        rest();
        return hub;
    }
    /// Closes the window on top as its close button does.
    void closeTop() {
        tap("closeButton");
        // A settings page sends its word as it closes. A test that wants to see the word on the
        // server therefore still has to sync after this call.
        runFor(1);
    }
    // Reads the server's record and not the client's copy, by way of change() with a function that
    // changes nothing. The cast to an unsigned word lets tests compare whole bit patterns, such as
    // 32 for the music switch alone.
    std::uint32_t wordOnServer(StateKey key) {
        std::uint32_t word = 0;
        change([&](devserver::Player& player) { word = static_cast<std::uint32_t>(player.states().get(key)); });
        return word;
    }
    // Replaces the running connection by one under other credentials. The order matters: the old
    // connection is closed before init() gives the new identity, and loginServer() waits until
    // communication is set up. Each step runs inside runUntilRaised, so the event it causes can't
    // slip by before anyone waits for it.
    void loginWithPassword(const std::string& uid, const std::string& pwd) {
        NetManager& net = NetManager::get();
        net.close();
        net.init({.uid = uid, .pwd = pwd, .serverId = 1});
        runUntilRaised(net, NET_INIT_COMMUNICTION_COMPLETE, [&] { net.connect(); });
        runUntilRaised(net, NET_LOGIN_SUCC, [&] { net.loginServer(); });
        sync();
    }

    // A count and not a flag, so that a test can tell a single return from a repeated one.
    int returnsToLogin = 0;

private:
    // Declared after the counter, so it is destroyed before the counter that the listener
    // increments.
    Owner owner_;
};

TEST(SettingsGrid, EachBuildOffersItsButtonsInOrder) {
    const std::vector<Entry> all{Entry::SwitchAccount, Entry::Server,     Entry::GameSettings,
                                 Entry::Language,      Entry::PayPrompts, Entry::Notifications,
                                 Entry::Account,       Entry::Contact,    Entry::GiftCode};
    // Without an SDK type the full grid of nine is offered. Vectors are compared whole, so a
    // changed order fails just as a missing entry does.
    EXPECT_EQ(SystemSetWindow::entriesOf(std::nullopt), all);
    // Three of the nine are left out here: SwitchAccount, Contact and GiftCode. This is the one
    // SDK type in the test that keeps Account.
    EXPECT_EQ(SystemSetWindow::entriesOf(SDKType::PLATFORM_TAVRIX),
              (std::vector{Entry::Server, Entry::GameSettings, Entry::Language, Entry::PayPrompts, Entry::Notifications,
                           Entry::Account}));
    // Seven entries: Account and GiftCode are missing, while SwitchAccount and Contact are there.
    EXPECT_EQ(SystemSetWindow::entriesOf(SDKType::PLATFORM_360),
              (std::vector{Entry::SwitchAccount, Entry::Server, Entry::GameSettings, Entry::Language, Entry::PayPrompts,
                           Entry::Notifications, Entry::Contact}));
    // These four share one grid of eight, the full one without Account. The store's name in the
    // message tells which pass failed.
    for (const SDKType store :
         {SDKType::PLATFORM_KESTRAND_1, SDKType::PLATFORM_UC, SDKType::PLATFORM_VIVO, SDKType::PLATFORM_HUA_WEI}) {
        EXPECT_EQ(SystemSetWindow::entriesOf(store),
                  (std::vector{Entry::SwitchAccount, Entry::Server, Entry::GameSettings, Entry::Language,
                               Entry::PayPrompts, Entry::Notifications, Entry::Contact, Entry::GiftCode}))
            << storeName(store);
    }
}

TEST(SettingsChecks, AnAccountIsAnAddressAndAPasswordLettersAndDigits) {
    // Both loops below use this type, so uid also carries the passwords of the second one.
    struct Case {
        std::string uid;
        bool passes;
    };
    // Spaces around the address are ignored, and an underscore may stand before the @ but a dot or
    // hyphen may not. The domain needs a dot, with no empty part at either end or in between. The
    // last two rows fix the upper length: 34 letters and the six of "@m.com" make 40, which
    // passes, and 35 make 41, which does not.
    for (const auto& [uid, passes] : std::vector<Case>{{"pilot_7@mail.example.com", true},
                                                       {"  pilot@mail.com  ", true},
                                                       {"pi.lot@mail.com", false},
                                                       {"pi-lot@mail.com", false},
                                                       {"pilot@mailcom", false},
                                                       {"pilot@mail..com", false},
                                                       {"pilot@.mail.com", false},
                                                       {"pilot@mail.com.", false},
                                                       {"pilot@a.b.c.d.e", false},
                                                       {"pilot@mail.com@x", false},
                                                       {"a@b.c", false},
                                                       {std::string(34, 'a') + "@m.com", true},
                                                       {std::string(35, 'a') + "@m.com", false}}) {
        EXPECT_EQ(BindingAccountCvs::checkUidInputState(uid), passes) << uid;
    }
    // Six to twenty plain letters and digits: five characters and twenty-one are refused, six and
    // twenty pass. A space inside, a punctuation mark or an accented letter is refused whatever
    // the length.
    for (const auto& [pwd, passes] : std::vector<Case>{{"abc123", true},
                                                       {std::string(20, 'a'), true},
                                                       {std::string(21, 'a'), false},
                                                       {"abc12", false},
                                                       {"abc 123", false},
                                                       {"abc!123", false},
                                                       {"abcdé12", false}}) {
        EXPECT_EQ(BindingAccountCvs::checkPwdInputState(pwd), passes) << pwd;
    }
    // The repeat is compared without its outer spaces. Two blanks are equal after that, yet they
    // are refused, so an empty pair can't pass as a match.
    EXPECT_TRUE(BindingAccountCvs::cheackRePwdInputState("abc123", " abc123 "));
    EXPECT_FALSE(BindingAccountCvs::cheackRePwdInputState("abc123", "abc124"));
    EXPECT_FALSE(BindingAccountCvs::cheackRePwdInputState("", " "));
}

TEST(SettingsChecks, APasswordChangeSaysWhatIsWrongFirst) {
    // The password the device holds. The current password is compared with it before anything is
    // sent.
    const std::optional<std::string> stored = "secret1";
    struct Case {
        std::string current, fresh, repeat;
        std::string_view says;
    };
    // The rows go through the checks in their order: current password missing, current password
    // wrong, new one missing, new one of a bad length, repeat different. An earlier fault hides
    // the later ones, as in the second row, where the new password is empty too. Wide characters
    // weigh more than one: counted singly, three would be too short and eleven would fit, but the
    // three pass and the eleven are refused. At two each they come to 6 and 22, against limits of
    // 6 and 20.
    for (const auto& [current, fresh, repeat, says] :
         std::vector<Case>{{"", "", "", "uc858"},
                           {"wrong", "", "", "uc859"},
                           {"secret1", "", "abcdef", "uc860"},
                           {"secret1", "abcde", "abcde", "uc861"},
                           {"secret1", "密码密", "密码密", ""},
                           {"secret1", std::string(20, 'a'), std::string(20, 'a'), ""},
                           {"secret1", "密码密码密码密码密码密", "密码密码密码密码密码密", "uc861"},
                           {"secret1", "abcdef", "abcdeg", "uc862"},
                           {"secret1", "abcdef", "abcdef", ""}}) {
        EXPECT_EQ(ChangePasswordView::check(current, fresh, repeat, stored), says) << current << " " << fresh;
    }
    // Without a key ring the device holds no password; the server judges the current one.
    EXPECT_EQ(ChangePasswordView::check("anything", "abcdef", "abcdef", std::nullopt), "");
}

// Three spaces give the same answer as no input, and a code with spaces around it passes.
TEST(SettingsChecks, AGiftCodeIsNotBlankNorLongerThanTwenty) {
    EXPECT_EQ(ExchangePopWindow::check(""), "uc843");
    EXPECT_EQ(ExchangePopWindow::check("   "), "uc843");
    EXPECT_EQ(ExchangePopWindow::check(std::string(20, 'A')), "");
    EXPECT_EQ(ExchangePopWindow::check(" CODE "), "");
    // Twelve characters would be within twenty if each counted as one. The refusal shows that a
    // wide character counts for more, as in passwords.
    EXPECT_EQ(ExchangePopWindow::check("礼包码礼包码礼包码礼包码"), "uc844");
}

TEST_F(SettingsScreens, TheOwnBuildShowsNineButtons) {
    for (const LanguageRow& language : openLanguages()) {
        // The language is loaded before the stage starts, so every window of the pass is built
        // with its texts. First files come before second files.
        LanguageUtils::get().init(language);
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        for (const PixelSize screen : {kShortScreen, kTallScreen}) {
            startStage(screen);
            // Part of each picture's name and of each message, so that passes don't overwrite one
            // another and a failure names its language and screen.
            const std::string suffix = LanguageUtils::get().getCode() + (screen == kTallScreen ? "_tall" : "");
            openHub();
            EXPECT_TRUE(find("set9"));
            expectReadsWell("settings " + suffix);
            screenshot("profile/settings_" + suffix);
            // These three are pages with a close button of their own. The popups in the next loop
            // are dismissed by closePopups() instead.
            for (const char* page : {"set3", "set5", "set6"}) {
                choose(page);
                runFor(1);
                expectReadsWell(std::string{page} + " " + suffix);
                screenshot(fmt::format("profile/settings_{}_{}", page, suffix));
                closeTop();
            }
            for (const auto& [button, name] : {std::pair{"set7", "binding"},
                                               {"set9", "gift_code"},
                                               {"set8", "contact"},
                                               {"set2", "servers"},
                                               {"set4", "languages"}}) {
                choose(button);
                if (std::string_view{name} == "contact") {
                    // The size is the same in every language and on both screens, so a longer text
                    // has to fit into it.
                    EXPECT_EQ(find("contact")->getContentSize(), (Size{544, 226}));
                }
                expectReadsWell(fmt::format("{} {}", name, suffix));
                screenshot(fmt::format("profile/{}_{}", name, suffix));
                closePopups();
            }
            // Opened directly, because set7 leads a guest to the binding form. It leads to this
            // view only once an account is bound.
            openWindow<ChangePasswordView>();
            expectReadsWell("password " + suffix);
            screenshot("profile/change_password_" + suffix);
            closeTop();
        }
    }
}

TEST_F(SettingsScreens, MusicGoesOffAtOnceAndTheWordGoesOnceOnClose) {
    openHub();
    choose("set3");
    runFor(1);
    ASSERT_TRUE(find("switch32"));
    // Opening the page sends nothing; the first message may come only from closing it.
    EXPECT_EQ(server.count<protocol::SetCommon>(), 0);
    // The switch is named after its bit. One tap has three effects before anything is sent: the
    // music stops, the client's word becomes 32, and the audio setting is stored on the device.
    tap("switch32");
    EXPECT_FALSE(AudioManager::get().getEnabledMusic());
    EXPECT_EQ(SetStates::get().setCommonState.getTotalValue(), 32U);
    EXPECT_FALSE(DataStorage::getAudioStatus().value().isMusicEnabled);
    closeTop();
    sync();
    EXPECT_EQ(server.count<protocol::SetCommon>(), 1);
    EXPECT_EQ(wordOnServer(StateKey::CommonSwitches), 32U);

    // Unchanged, the page still sends its word; a flip there and back leaves the bit as it was.
    choose("set5");
    runFor(1);
    tap("switch1");
    tap("switch1");
    closeTop();
    sync();
    EXPECT_EQ(server.count<protocol::SetPayTip>(), 1);
    EXPECT_EQ(wordOnServer(StateKey::PaySwitches), 0U);

    // A new login brings the word back from the server, so the flag below no longer rests on what
    // the client set itself.
    login();
    EXPECT_TRUE(SetStates::get().setCommonState.getClosedValue(SetCommonState::CLOSE_BACKGROUND_MUSIC))
        << "the server keeps it";
}

TEST_F(SettingsScreens, AWordThatWasNotAnsweredOutlivesTheNextLogin) {
    // The login would bring the server's old word back, and with it the music.
    for (const bool isCut : {false, true}) {
        // The first pass leaves 32 behind. Without this reset the tap of the second pass would
        // clear the bit instead of setting it.
        given([](devserver::Player& player) { player.states().set(StateKey::CommonSwitches, 0); });
        openHub();
        choose("set3");
        runFor(1);
        // Set before the page closes, since closing is what sends the word that the fault has to
        // hit.
        server.next<protocol::SetCommon>(isCut ? devserver::Fault{.cut = true} : devserver::Fault{.drop = true});
        // Only the cut connection is logged as an error, and the expectation has to stand before
        // it happens.
        if (isCut) log.expectError("NetErr");
        tap("switch32");
        closeTop();
        sync();
        login();
        // Right after the login the client must still hold its own word. Only the sync that
        // follows gives it time to reach the server.
        EXPECT_TRUE(SetStates::get().setCommonState.getClosedValue(SetCommonState::CLOSE_BACKGROUND_MUSIC)) << isCut;
        sync();
        EXPECT_EQ(wordOnServer(StateKey::CommonSwitches), 32U) << isCut;
        const int sent = server.count<protocol::SetCommon>();
        // Once the word has been answered it is no longer pending, so another login must leave the
        // count alone.
        login();
        EXPECT_EQ(server.count<protocol::SetCommon>(), sent) << "sent once more, and no more";
    }
}

TEST_F(SettingsScreens, ACoveredPageSendsNothing) {
    openHub();
    choose("set6");
    runFor(1);
    // Covers the notification page without closing it. Being hidden must not count as being
    // closed, so no SetNotice may go out.
    openWindow<PayTipView>();
    EXPECT_EQ(server.count<protocol::SetNotice>(), 0);
    // Closes only the window on top, which sends its own word. The page beneath is open again and
    // still has sent nothing.
    closeTop();
    sync();
    EXPECT_EQ(server.count<protocol::SetPayTip>(), 1);
    EXPECT_EQ(server.count<protocol::SetNotice>(), 0);
}

TEST_F(SettingsScreens, AnExcludedCategoryShowsNothingInTheBackground) {
    LocalNoti& noti = LocalNoti::get();
    // The category is included explicitly, so the first background trip is empty because of the
    // switch and not because of an earlier exclusion.
    noti.includeCategory(NotiCategory::CATEGORY_BUILD);
    noti.push("Done", 100, NotiCategory::CATEGORY_BUILD, "hangar");
    openHub();
    choose("set6");
    runFor(1);
    tap("switch2");
    EXPECT_TRUE(SetStates::get().setNoticeState.getClosedValue(SetNoticeState::CLOSE_BUILD_CONSTRUCE));
    noti.app2background();
    EXPECT_TRUE(LocalPushProxy::get().scheduled().empty());
    // Each trip to the background is followed by a return, so the next one schedules afresh.
    noti.app2foreground();
    // The notification was pushed only once. That it is scheduled after this second tap shows that
    // an excluded category is held back, not deleted.
    tap("switch2");
    noti.app2background();
    EXPECT_EQ(LocalPushProxy::get().scheduled().size(), 1U);
    noti.app2foreground();

    // A switch without a category leaves every category as it is.
    noti.excludeCategory(NotiCategory::CATEGORY_BUILD);
    tap("switch1");
    tap("switch8");
    noti.app2background();
    EXPECT_TRUE(LocalPushProxy::get().scheduled().empty());
    noti.app2foreground();
}

TEST_F(SettingsScreens, AnotherServerEndsTheStayAndTheSameOneDoesNot) {
    // Server 1 is the one in the stored login data, so "Home Waters" is the present server and
    // "Far Skies" the other.
    ServerListMgr::get().serverListHandler({.serverList = {{.id = 1, .name = "Home Waters", .ip = "127.0.0.1"},
                                                           {.id = 2, .name = "Far Skies", .ip = "127.0.0.1"}}});
    openHub();
    choose("set2");
    choose("Home Waters");
    rest();
    EXPECT_EQ(returnsToLogin, 0);
    EXPECT_EQ(DataStorage::getLoginData()->serverId, 1);

    // The grid is still there after the present server was picked, so it can be used again without
    // being opened anew.
    choose("set2");
    choose("Far Skies");
    rest();
    runFor(1);
    EXPECT_EQ(DataStorage::getLoginData()->serverId, 2);
    EXPECT_EQ(returnsToLogin, 1);
}

TEST_F(SettingsScreens, AnotherLanguageEndsTheStay) {
    openHub();
    choose("set4");
    choose(Language::get("ug101"));
    runFor(1);
    EXPECT_EQ(returnsToLogin, 0) << "the present language takes no confirmation";
    // Picking a row only marks the language; the ug101 button that follows confirms it. The row is
    // found by its id, and its caption is looked up from the row's name.
    for (const LanguageRow& language : openLanguages()) {
        if (language.id == kSimplifiedChinese) choose(Language::get(language.name));
    }
    choose(Language::get("ug101"));
    rest();
    runFor(1);
    EXPECT_EQ(returnsToLogin, 1);
    EXPECT_EQ(DataStorage::getAPPLang(), kSimplifiedChinese);
}

TEST_F(SettingsScreens, AGuestBindsAnAccountChangesItsPasswordAndLogsInWithIt) {
    openHub();
    EXPECT_TRUE(shows(Language::get("uc335")));
    choose("set7");
    // The button stays disabled until the address, the password and the repeat are all filled in
    // properly.
    EXPECT_FALSE(find<Button>("bind")->isEnabled());
    fillIn("bindUid", "pilot_7@mail.example.com");
    fillIn("bindPwd", "secret1");
    fillIn("bindRepeat", "secret1");
    EXPECT_TRUE(find<Button>("bind")->isEnabled());
    screenshot("profile/binding");
    choose("bind");
    EXPECT_TRUE(shows(Language::get("ug_bindingSucc")));
    // Binding rewrites the stored login data: the account and password take the guest's place, and
    // the server stays the same.
    const LoginData bound = DataStorage::getLoginData().value();
    EXPECT_EQ(bound.uid, "pilot_7@mail.example.com");
    EXPECT_EQ(bound.pwd, "secret1");
    EXPECT_FALSE(bound.isTourist);
    EXPECT_EQ(bound.serverId, 1);
    choose("uiConfirmButton");
    rest();
    EXPECT_TRUE(shows(Language::get("uc341")));

    // The same button now opens the password form, because the player is no longer a guest.
    choose("set7");
    runFor(1);
    // Six characters, so it is refused for not matching the stored password and not for its
    // length.
    fillIn("currentPassword", "wrong1");
    fillIn("newPassword", "better2");
    fillIn("repeatPassword", "better2");
    choose("changePassword");
    EXPECT_TRUE(shows(Language::get("uc859")));
    closePopups();
    // Only this field is filled in again. The refusal left the new password and its repeat as they
    // were, and the change below succeeds with them.
    fillIn("currentPassword", "secret1");
    choose("changePassword");
    EXPECT_TRUE(shows(Language::get("uc863")));
    EXPECT_EQ(DataStorage::getLoginData()->pwd, "better2");
    EXPECT_EQ(find<InputBox>("newPassword")->getText(), "");
    screenshot("profile/change_password");
    closePopups();

    // Taken before reconnecting. The same id afterwards shows that the bound account leads to the
    // guest's player and not to a new one, and that the server took the new password.
    const std::int64_t id = playerId();
    loginWithPassword("pilot_7@mail.example.com", "better2");
    EXPECT_EQ(playerId(), id);
}

TEST_F(SettingsScreens, ACodeIsRedeemedOnceAndTheSecondTimeRefused) {
    // Both rewards are measured against what the player already holds, so the test doesn't depend
    // on how a player starts out: 300 diamonds and 3 command books more.
    const std::int64_t before = PlayerInstance::get().getDiamond();
    const int books = PropsInfoMgr::get().getPlayerPropByID(propSid::kCommandBook);
    openHub();
    choose("set9");
    fillIn("giftCodeInput", "WELCOME-ABOARD");
    screenshot("profile/gift_code");
    choose("redeem");
    rest();
    EXPECT_EQ(PlayerInstance::get().getDiamond(), before + 300);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(propSid::kCommandBook), books + 3);
    EXPECT_TRUE(findAll("giftCode").empty());
    EXPECT_TRUE(shows("You Received"));
    closePopups();

    choose("set9");
    fillIn("giftCodeInput", "WELCOME-ABOARD");
    choose("redeem");
    // The second attempt does reach the server, which is the one to refuse it. The client doesn't
    // judge by itself that a code was used.
    EXPECT_EQ(server.count<protocol::ExchangeGiftCode>(), 2);
    ASSERT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(feedback.alerts.at(0).text, Language::get("er21"));
    EXPECT_TRUE(find("giftCode")) << "the code stays for another try";
    EXPECT_EQ(find<InputBox>("giftCodeInput")->getText(), "WELCOME-ABOARD");
}

TEST_F(SettingsScreens, AnUnansweredFormKeepsItsInputsStoresNothingAndGoesOnceMeanwhile) {
    // Walks one form through a lost reply. After the timeout the mask is lifted and the button can
    // be pressed again, but the second press must not send anything while the first request still
    // waits. The counter covers the whole test, so each message type can go through here only
    // once.
    const auto waitOut = [this](const char* button, const std::function<int()>& sent) {
        choose(button);
        runFor(RequestLane::TIMEOUT_SECOND + 1);
        EXPECT_FALSE(RequestLayer::get().isMasked()) << button;
        choose(button);
        EXPECT_EQ(sent(), 1) << button << ": still waiting for its reply";
        // Runs until the waiting request is given up, so that the next form doesn't start behind
        // it.
        runFor(RequestLane::kGiveUpSeconds);
    };
    openHub();
    choose("set7");
    fillIn("bindUid", "pilot_7@mail.example.com");
    fillIn("bindPwd", "secret1");
    fillIn("bindRepeat", "secret1");
    server.next<protocol::BindingAccount>({.drop = true});
    waitOut("bind", [this] { return server.count<protocol::BindingAccount>(); });
    EXPECT_TRUE(DataStorage::getLoginData()->isTourist);
    EXPECT_EQ(find<InputBox>("bindUid")->getText(), "pilot_7@mail.example.com");
    closePopups();

    choose("set9");
    fillIn("giftCodeInput", "WELCOME-ABOARD");
    const std::int64_t gems = PlayerInstance::get().getDiamond();
    server.next<protocol::ExchangeGiftCode>({.drop = true});
    waitOut("redeem", [this] { return server.count<protocol::ExchangeGiftCode>(); });
    EXPECT_EQ(PlayerInstance::get().getDiamond(), gems);
    EXPECT_EQ(find<InputBox>("giftCodeInput")->getText(), "WELCOME-ABOARD");
    closePopups();

    // The password view compares the current password with this stored one, so it has to match
    // what is typed below or no request would go out.
    DataStorage::putLoginData(LoginData{.uid = "pilot", .pwd = "secret1", .serverId = 1});
    openWindow<ChangePasswordView>();
    fillIn("currentPassword", "secret1");
    fillIn("newPassword", "better2");
    fillIn("repeatPassword", "better2");
    server.next<protocol::ChangePassword>({.drop = true});
    waitOut("changePassword", [this] { return server.count<protocol::ChangePassword>(); });
    // The stored password changes only with the server's consent. Without a reply the old one has
    // to stay, or the next login would use a password the server may not know.
    EXPECT_EQ(DataStorage::getLoginData()->pwd, "secret1");
    EXPECT_EQ(find<InputBox>("newPassword")->getText(), "better2");
}

}  // namespace
}  // namespace morvask::test
