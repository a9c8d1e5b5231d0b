#pragma once

#include "devserver/player/player.h"
#include "screens/common/guide/bg_mgr.h"
#include "services/language.h"
#include "support/client_test.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {

/// A new commander led by the beginners' guide over the whole client.
class GuideJourney : public ClientTest {
protected:
    /// A new guest whose guide begins at that step.
    void playFromStep(int step, PixelSize screen = kShortScreen) {
        server.newPlayersMeetTheGuide(step);
        play(screen);
    }

    /// Where the next login would resume.
    int savedStep() {
        sync();
        int step = -1;
        onServer([&](devserver::Context player) { step = devserver::Player{player}.profile().guideIndex; });
        return step;
    }

    /// Waits for the adviser's word, checks it and taps it away.
    void closeTip(std::string_view key) {
        runUntil(fmt::format("the tip {}", key), [this] { return !findAll("guideTipBox").empty(); });
        runFor(0.5);
        EXPECT_TRUE(shows(Language::get(key))) << key;
        tap(Vec2{320, 300});
        runFor(0.5);
    }

    Handle<Node> pointed(guide::Trigger trigger) { return BGMgr::get().getRegedObj(trigger); }

    /// Waits for the arrow over the control, then taps the middle of the control, as the opening lets through.
    void tapPointed(guide::Trigger trigger) {
        runUntil(fmt::format("the pointer at {}", trigger.id), [&] {
            const auto mask = BGMgr::get().getHollowMask();
            return mask && mask->getParent() && pointed(trigger) && mask->followed() == pointed(trigger) &&
                   !findAll("guideArrow").empty();
        });
        runFor(0.5);
        tap(pointed(trigger)->getWorldBox().centre());
        runFor(0.5);
    }

    /// The connection drops: the guide asks to log in again, and the player does.
    void loseConnectionAndLogInAgain() {
        server->dropConnections();
        runUntil("the alert of the lost connection", [this] { return !all<MUIAlter>().empty(); });
        runFor(0.5);
        tap("uiConfirmButton");
        runUntil("the login", [this] { return isAtLogin(); });
        waitForLoginView();
        enterGame();
    }

    bool isRunning() const { return guide::isRunning(); }
};

}  // namespace morvask::test
