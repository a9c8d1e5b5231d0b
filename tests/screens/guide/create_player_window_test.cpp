/*
 * Tests the window in which a new player picks a name and a look, together with the development
 * server that accepts or refuses them. Each test opens the window, fills in the name field and
 * taps the confirm button, then compares three things: what the window shows, what the server's
 * profile holds and what the client's player data says. Several tests set up the server's next
 * answer to be refused, cut or delayed, and this has to happen before the name is sent. The last
 * test takes screenshots in each open language on a short and a tall screen.
 */
#include "screens/guide/create_player_window.h"

#include <gmock/gmock.h>

#include "devserver/player/player.h"
#include "game/player/player_instance.h"
#include "game/player/user_info_mgr.h"
#include "protocol/player/profile_messages.h"
#include "screens/guide/guide_steps.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "support/screen_test.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_alter.h"

namespace morvask::test {
namespace {

class CreatePlayerWindowTest : public ScreenTest {
protected:
    Handle<CreatePlayerWindow> openNameWindow() {
        const auto window = openWindow<CreatePlayerWindow>();
        runFor(0.5);
        return window;
    }
    // Types, confirms, lets client and server exchange their messages, then runs half a second so
    // that the window can close or show its refusal. Tests that need to act before the answer
    // arrives do these steps by hand.
    void send(const std::string& name) {
        fillIn("roleNameInput", name);
        tap("roleOk");
        sync();
        runFor(0.5);
    }
    // Copies the profile on the server's side and returns the copy. The result is filled in by
    // reference, so onServer has to be finished when it returns.
    protocol::PlayerProfile profile() {
        protocol::PlayerProfile seen;
        onServer([&](devserver::Context player) { seen = devserver::Player{player}.profile(); });
        return seen;
    }
    // Pop-ups are hidden one by one because they are closed separately from the windows that
    // popAll takes down. Without this, a text left from one round could satisfy the check of the
    // next.
    void closeAll() {
        for (const auto& popup : all<AbstractAlter>()) popup->hide();
        WindowManager::popAll();
        runFor(1);
    }
};

TEST_F(CreatePlayerWindowTest, RefusesANameByItsRulesAndSendsWhatPassesAsTyped) {
    // The rule counts a Latin letter as one unit and a Chinese character as two, and accepts 4 to
    // 12 units. The field itself limits characters, so twelve Chinese characters can be typed but
    // make 24 units and are refused.
    const std::string length = Language::get("ug1207", 4, 12);
    const struct {
        std::string typed;
        std::string refusal;  // what the window says instead of closing
        std::string named;    // the name that the server then holds
        // True unless a row says otherwise, so only names that the client itself stops have to
        // spell it out.
        bool isSent = true;
    } names[] = {
        {"", Language::get("ug1206"), "", false},
        {"    ", Language::get("ug1206"), "", false},
        {"Ace", length, "", false},                       // 3 units
        {"七个汉字七个字", length, "", false},            // 14 units
        {"十二个字十二个字十二个字", length, "", false},  // 12 characters, 24 units
        {"客服中心号", Language::get("er4")},   // a listed word, which the server refuses where the client does not
        {"Aces", "", "Aces"},                   // 4 units
        {"两个", "", "两个"},                   // 4 units
        {" <b>Ace</b> ", "", " <b>Ace</b> "},   // as typed, spaces and markup kept
        {"Thirteen-Char", "", "Thirteen-Cha"},  // the field holds 12 characters
    };
    // Counts over all rows, as the server's own count does. A name stopped by the client must
    // leave both unchanged; the table sends five names in all.
    int sent = 0;
    for (const auto& [typed, refusal, named, isSent] : names) {
        SCOPED_TRACE(typed);
        // The server keeps the first name it accepts, so the flag is cleared before each row;
        // otherwise the second accepted name in the table could not take effect.
        onServer([](devserver::Context player) { devserver::Player{player}.profile().isChangeName = false; });
        const std::string before = profile().name;
        feedback.toasts.clear();
        openNameWindow();
        send(typed);
        if (isSent) ++sent;
        EXPECT_EQ(server.count<protocol::ChangePlayerName>(), sent);
        if (!refusal.empty()) {
            // A refusal may appear in the window or as a toast. The toasts were cleared before
            // this try, so a count of one belongs to it.
            EXPECT_TRUE(shows(refusal) || std::ranges::count(feedback.toasts, refusal) == 1);
            EXPECT_EQ(profile().name, before);
            EXPECT_EQ(WindowManager::getLength(), 1) << "the window stays for another try";
        } else {
            EXPECT_EQ(profile().name, named);
            EXPECT_EQ(PlayerInstance::get().getPlayerName(), named);
            // Its own toast, a step above the pop-ups, rather than the common one.
            EXPECT_TRUE(shows(Language::get("ug1208")));
            EXPECT_TRUE(feedback.toasts.empty());
            EXPECT_EQ(WindowManager::getLength(), 0);
        }
        closeAll();
    }
}

TEST_F(CreatePlayerWindowTest, TheChosenLookComesForwardAndIsSentAsThePhoto) {
    const auto window = openNameWindow();
    const auto first = find<RoleItem>("roleItem1");
    const auto second = find<RoleItem>("roleItem2");
    // The first look is chosen from the start, at full size and brightness, while the other stands
    // back at three quarters.
    EXPECT_EQ(window->selectedRole(), first);
    EXPECT_EQ(first->getScaleX(), 1);
    EXPECT_EQ(first->tint, 255);
    EXPECT_EQ(second->getScaleX(), 0.75);

    tap(first);
    runFor(0.5);
    EXPECT_EQ(first->getScaleX(), 1) << "the chosen one stays";
    tap(second);
    // A tenth of a second in, the tint must lie strictly between 255 and 150, which shows that it
    // fades and does not jump.
    runFor(0.1);
    const int halfway = *first->tint;
    EXPECT_LT(halfway, 255);
    EXPECT_GT(halfway, 150);
    // Two taps with no time between them change the choice while the fade is still running. The
    // final values must follow the last tap, with nothing left over from the interrupted fades.
    tap(first);
    tap(second);
    runFor(0.5);
    EXPECT_EQ(first->tint, 150);
    EXPECT_EQ(first->getScaleX(), 0.75);
    EXPECT_EQ(second->tint, 255);
    EXPECT_EQ(second->getScaleX(), 1);

    send("Quillwing");
    EXPECT_EQ(profile().photoId, 2);
    EXPECT_EQ(PlayerInstance::get().getPlayerHeadId(), 2);
}

TEST_F(CreatePlayerWindowTest, ANameTakenByAnEarlierTryThatWasNotAnsweredClosesTheWindowAsNamed) {
    openNameWindow();
    server.next<protocol::ChangePlayerName>({.refusal = ReturnCode::ALREADY_CLAIMED});
    send("Quillwing");
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_TRUE(UserInfoMgr::get().getIsChangeName());
}

TEST_F(CreatePlayerWindowTest, AnAnswerLostOnTheWayShowsTheNameTheServerTookWhenTheRetryIsRefused) {
    openNameWindow();
    // The server names the commander, but its answer cannot be read.
    log.expectError("<解析数据器返回的数据出错>");
    // The name is stored on the server, but the client cannot read the reply and so still shows
    // its old name.
    server.next<protocol::ChangePlayerName>({.cut = true});
    send("Quillwing");
    ASSERT_EQ(WindowManager::getLength(), 1) << "the window waits for another try";
    EXPECT_NE(PlayerInstance::get().getPlayerName(), "Quillwing");

    fillIn("roleNameInput", "Skyrunner");
    // The second try differs in both name and look. Ending with Quillwing and look 1 is therefore
    // only possible if the client takes over what the server stored at the first try.
    tap(find<RoleItem>("roleItem2"));
    send("Skyrunner");
    EXPECT_EQ(server.count<protocol::ChangePlayerName>(), 2);
    EXPECT_EQ(profile().name, "Quillwing") << "the server keeps the first name";
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_EQ(PlayerInstance::get().getPlayerName(), "Quillwing") << "the name shown is the one the server took";
    EXPECT_EQ(PlayerInstance::get().getPlayerHeadId(), 1);
}

TEST_F(CreatePlayerWindowTest, ANameTakenBeforeTheConnectionDroppedIsNotSentAgain) {
    openNameWindow();
    server.next<protocol::ChangePlayerName>({.delaySeconds = 5});
    // send() is not used here, as the connection has to drop while the answer is still held back
    // for 5 seconds.
    fillIn("roleNameInput", "Quillwing");
    tap("roleOk");
    sync();
    server->dropConnections();
    runFor(1);
    login();
    EXPECT_EQ(PlayerInstance::get().getPlayerName(), "Quillwing") << "the next login brings the name";
    ASSERT_EQ(WindowManager::getLength(), 1);

    // The login has already brought the name, so this tap must close the window without a second
    // message.
    tap("roleOk");
    runFor(1);
    EXPECT_EQ(server.count<protocol::ChangePlayerName>(), 1);
    EXPECT_EQ(WindowManager::getLength(), 0) << "it closes as named";
}

TEST_F(CreatePlayerWindowTest, ASlowAnswerIsWaitedForPastTheInputMask) {
    openNameWindow();
    server.next<protocol::ChangePlayerName>({.delaySeconds = 20});
    fillIn("roleNameInput", "Quillwing");
    tap("roleOk");
    // At 16 seconds the button can be tapped again, but the answer is not due until 20. The second
    // tap must not send the name twice.
    runFor(16);
    tap("roleOk");
    runUntil("the answer", [] { return WindowManager::getLength() == 0; });
    EXPECT_EQ(server.count<protocol::ChangePlayerName>(), 1);
    EXPECT_EQ(PlayerInstance::get().getPlayerName(), "Quillwing");
}

TEST_F(CreatePlayerWindowTest, LooksRightInEveryLanguageOnBothScreens) {
    for (const LanguageRow& language : openLanguages()) {
        for (const PixelSize screen : {kShortScreen, kTallScreen}) {
            // The language and both sets of files are loaded before the stage starts, so that
            // everything built on it uses the new texts.
            LanguageUtils::get().init(language);
            LanguageUtils::get().loadFirstFiles();
            LanguageUtils::get().loadSecondFiles();
            startStage(screen);
            const std::string tongue = language.longCode_android.empty() ? language.code : language.longCode_android;
            const std::string where = fmt::format("{}_{}", tongue, screen == kTallScreen ? "tall" : "short");
            openNameWindow();
            // Mixes both scripts to show their glyphs side by side; at 2 × 2 + 4 = 8 units the
            // name is valid and the confirm below goes through.
            fillIn("roleNameInput", "两个Aces");
            expectReadsWell(where);
            screenshot("guide/create_player_" + where);
            tap("roleOk");
            sync();
            runFor(0.3);
            screenshot("guide/named_" + where);
            closeAll();

            GuideTipBox::show(Language::get("ug1202"));
            runFor(0.5);
            expectReadsWell(where);
            screenshot("guide/tip_campaign_" + where);
            closeAll();
        }
    }
}

}  // namespace
}  // namespace morvask::test
