#include "devserver/mail/mailbox.h"
#include "game/rank/rank_manager.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/friends/player_info_social.h"
#include "screens/social/mail/mail_window.h"
#include "screens/social/mail/send_mail_window.h"
#include "screens/social/rank/rank_window.h"
#include "screens/social/social_routes.h"
#include "services/language_utils.h"
#include "support/screen_test.h"
#include "ui/popups/abstract_alter.h"

namespace morvask::test {
namespace {

class SocialGallery : public ScreenTest {
protected:
    SocialGallery() { bindSocialRoutes(routeTable); }

    void closeAll() {
        for (const auto& popup : all<AbstractAlter>()) popup->hide();
        WindowManager::popAll();
        runFor(1);
        for (const auto& node : findAll("playerInfoSocial")) node->removeFromParent();
        runFor(0.1);
    }
};

TEST_F(SocialGallery, EveryWindowInEveryLanguageOnBothScreens) {
    Peer wren{*this, server, "wren"};
    const struct {
        std::string name;
        std::function<void()> show;
        double settle;
    } windows[] = {
        {"chat", [] { WindowManager::open<ChatWindow>(ChatTab::Private, "Wren"); }, 0.8},
        {"mailbox", [] { WindowManager::open<MailWindow>(); }, 0.8},
        {"editor", [] { WindowManager::open<SendMailWindow>(SendMailWindow::Mode::New); }, 0.8},
        {"rank",
         [this] {
             run(SendRankCommand{{BoardKind::Fight, 1}});
             WindowManager::open<RankWindow>(1);
         },
         3},
        {"card",
         [&wren] {
             open(routes::PlayerCard{wren.record.profile.id, wren.record.profile.name});
         },
         0.8},
        {"friends",
         [this] {
             scene().add<PlayerInfoSocial>(Size{640, 780});
         },
         0.5},
    };
    for (const LanguageRow& language : openLanguages()) {
        LanguageUtils::get().init(language);
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        for (const PixelSize screen : {kShortScreen, kTallScreen}) {
            startStage(screen);
            for (const auto& [name, show, settle] : windows) {
                show();
                sync();
                runFor(settle);
                screenshot(fmt::format("social/{}_{}_{}", name, LanguageUtils::get().getCode(),
                                       screen == kTallScreen ? "tall" : "short"));
                expectTextsFit(name);
                closeAll();
            }
        }
    }
}

}  // namespace
}  // namespace morvask::test
