/*
 * Opens a table of social windows and pop-ups in the open languages, on a short and a tall stage,
 * and for each one takes a screenshot and runs expectReadsWell. The server side is prepared first:
 * two peers, two alliances and a won fight, then a single login. A table entry knows how to bring
 * up its window and how long that takes to settle. The loops nest language, then screen, then
 * entry, and closeAll() empties the stage before the next entry, because the entries share one
 * client and its managers.
 */
#include "devserver/alliance/alliance.h"
#include "devserver/mail/mailbox.h"
#include "devserver/player/player.h"
#include "game/rank/rank_manager.h"
#include "game/social/social_manager.h"
#include "screens/common/player_info_pages.h"
#include "screens/common/routes/profile_routes.h"
#include "screens/common/routes/social_routes.h"
#include "screens/profile/player_info/player_info_window.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/friends/friend_picker.h"
#include "screens/social/friends/player_card.h"
#include "screens/social/friends/player_info_social.h"
#include "screens/social/mail/mail_window.h"
#include "screens/social/mail/send_mail_window.h"
#include "screens/social/rank/rank_window.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_routes.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "support/screen_test.h"
#include "ui/popups/abstract_alter.h"
#include "ui/popups/mui_alter.h"

namespace morvask::test {
namespace {

// The route table belongs to the fixture, but the social page maker sits in player_info_pages
// outside it. The destructor therefore puts an empty maker back, so that later tests in the same
// process do not find this one.
class SocialGallery : public ScreenTest {
protected:
    SocialGallery() {
        bindSocialRoutes(routeTable);
        player_info_pages::setSocialPage(socialPageMaker());
    }
    ~SocialGallery() override { player_info_pages::setSocialPage({}); }

    // Pop-ups are hidden before the windows are popped, and the second that follows gives both
    // time to go. Social pages still in the scene after that are removed by hand, or the next
    // entry could find an old page by the same name.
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
    Peer kite{*this, server, "kite"};
    // Filled through the reference by the callback below. The card_alliance entry copies it when
    // the table is built, so the alliance has to be founded before that.
    AllianceId eagles;
    server.as(kite.record.profile.id.number(),
              [&eagles](devserver::Context other) { eagles = devserver::Alliance::found(other, "Eagles <b>").id(); });
    // Runs before login(). The report sent here is the one that the report_share entry later looks
    // up in the mailbox.
    onServer([](devserver::Context me) {
        devserver::Alliance::found(me, "Wings");
        // A won attack on a player's city, as a march brings it back.
        devserver::sendReport(
            me, protocol::FightMailInfo{{.type = protocol::MailType::Player, .time = me.now()}, 1, "Keeper"},
            {.attackerName = devserver::Player{me}.profile().name,
             .defenderName = "Keeper",
             .attackerHead = 2,
             .defenderHead = 5,
             .battleField = "Keeper",
             .battleFieldX = 312,
             .battleFieldY = 288,
             .honor = 12,
             .awardData = protocol::AwardData{.money = 5200, .steel = 1900, .props = {{1001, 1}}},
             .resources = {5200, 1900, 0, 350, 0},
             .attackerLose = {{1, 7}, {6, 12}},
             .defenderLose = {{3, 20}},
             .isplayBack = true},
            {});
    });
    login();
    // A list filled to its limit, with ids from 900001 up and names that mix Latin and Chinese
    // letters, shows the longest page with both kinds of glyph.
    protocol::ContactList full;
    for (int index = 1; index <= protocol::ContactList::kMost; ++index)
        full.contacts.push_back({PlayerId{900000 + index}, "Pilot_" + std::to_string(index) + " 飞行员"});
    // Writes straight into the manager without asking the server. Both arguments get the same
    // list, so the friends and the blacklist entries can share it. The manager keeps what it was
    // given last, so an entry that depends on the lists sets them before it opens its window.
    const auto lists = [full](bool filled) {
        SocialManager::get().decode(filled ? full : protocol::ContactList{}, filled ? full : protocol::ContactList{});
    };
    // The name goes into the screenshot's file name and into the check, show brings the window up,
    // and settle is the number of seconds to run before the picture is taken. The lambdas run once
    // per language and screen, so they must work when repeated.
    const struct {
        std::string name;
        std::function<void()> show;
        double settle;
    } windows[] = {
        {"chat", [] { WindowManager::open<ChatWindow>(ChatTab::Private, "Wren"); }, 0.8},
        {"chat_world",
         [this] {
             // A seasoned rival's line, whose rank badge stands beside the name.
             server.push(playerId(), protocol::WorldChatPush{{{{.id = 5000,
                                                                .sourceId = PlayerId{7},
                                                                .sourceName = "Wren",
                                                                .militaryRank = 9,
                                                                .content = "Anyone for the oil fields? 油田见"}}}});
             // The pushed line has to reach the client before the window opens, so that it is
             // there when the chat is first built.
             sync();
             WindowManager::open<ChatWindow>();
         },
         0.8},
        {"report_share",
         [this] {
             // Opened from the mailbox, as a player opens it.
             WindowManager::open<MailWindow>();
             runFor(0.5);
             // The text is looked up when the entry runs, not when the table is built, so it
             // matches the tab in the language loaded at that moment.
             tap(Language::get(texts::social::kReportsTab));
             runFor(0.2);
             // Rows are named "mail" plus the id. rbegin() takes the last report and needs a box
             // that is not empty, which the fight report sent before login ensures.
             tap("mail" +
                 std::to_string(MailManager::get().getMailBoxByIndex(MailBoxIndex::Reports).infos.rbegin()->first));
             sync();
             runFor(0.8);
             tap("btnSendChat");
         },
         0.5},
        {"mailbox", [] { WindowManager::open<MailWindow>(); }, 0.8},
        {"editor", [] { WindowManager::open<SendMailWindow>(SendMailWindow::Mode::New); }, 0.8},
        {"rank",
         [this] {
             // The board is requested before the window opens on it.
             run(SendRankCommand{{BoardKind::Fight, 1}});
             WindowManager::open<RankWindow>(1);
         },
         3},
        {"card",
         [&wren] {
             open(routes::PlayerCard{wren.record.profile.id, wren.record.profile.name});
         },
         0.8},
        {"card_alliance",
         [&kite, eagles] {
             // A rank and a large power, as the server would send them for a seasoned rival.
             const auto card = make<ChatInfoPopView>(protocol::OtherPlayerData{.playerId = kite.record.profile.id,
                                                                               .playerLevel = 42,
                                                                               .head = 3,
                                                                               .name = kite.record.profile.name,
                                                                               .allianceId = eagles,
                                                                               .allianceName = "Eagles <b>",
                                                                               .combatEffectiveness = 12345678,
                                                                               .militaryRank = 9,
                                                                               .honor = 250000},
                                                     Handle<ChatWindow>{}, kite.record.profile.name);
             // The card must exist before the pop-up that shows it, and is then handed that
             // pop-up, so the link can only be made in this second step.
             card->setMUIAlter2(
                 MUIAlter::show({.info = card, .title = kite.record.profile.name, .flag = AlterButtons::None}));
         },
         0.8},
        {"friends_empty",
         [lists] {
             lists(false);
             WindowManager::open<PlayerInfoWindow>(routes::PlayerInfo::kSocialTab);
         },
         0.8},
        {"friends",
         [lists] {
             lists(true);
             WindowManager::open<PlayerInfoWindow>(routes::PlayerInfo::kSocialTab);
         },
         0.8},
        {"blacklist_empty",
         [this, lists] {
             lists(false);
             WindowManager::open<PlayerInfoWindow>(routes::PlayerInfo::kSocialTab);
             // The tab can be tapped only once the window is in. The entry's own settle time then
             // covers the change of tab.
             runFor(0.8);
             tap(Language::get(texts::social::kBlackListTab));
         },
         0.5},
        {"blacklist",
         [this, lists] {
             lists(true);
             WindowManager::open<PlayerInfoWindow>(routes::PlayerInfo::kSocialTab);
             runFor(0.8);
             tap(Language::get(texts::social::kBlackListTab));
         },
         0.5},
        {"picker",
         [lists] {
             lists(true);
             FriendLsitView::open();
         },
         0.8},
        {"picker_empty",
         [lists] {
             lists(false);
             FriendLsitView::open();
         },
         0.8},
    };
    for (const LanguageRow& language : openLanguages()) {
        // The language is chosen first, then its two sets of files are loaded, all before a stage
        // starts, so that the windows are built with the new texts.
        LanguageUtils::get().init(language);
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        for (const PixelSize screen : {kShortScreen, kTallScreen}) {
            startStage(screen);
            for (const auto& [name, show, settle] : windows) {
                show();
                // Replies to what show() asked for come in first; only then does the settle time
                // run, so the picture holds the data as well as the finished animation.
                sync();
                runFor(settle);
                // For friends_empty on the tall screen this gives "social/friends_empty_", the
                // language code, then "_tall". The code and the screen keep the pictures of one
                // entry apart.
                screenshot(fmt::format("social/{}_{}_{}", name, LanguageUtils::get().getCode(),
                                       screen == kTallScreen ? "tall" : "short"));
                expectReadsWell(name);
                closeAll();
            }
        }
    }
}

}  // namespace
}  // namespace morvask::test
