/*
 * Takes a picture of the mail, report and ranking windows in each open language on a short and a
 * tall screen, and runs expectReadsWell on each. The test first fills the mailboxes with letters,
 * fight reports and scout records, and notes the ids it needs. A table of named openers then runs
 * inside loops over language and screen. The openers draw on the same mailbox and the same locals,
 * so all data must be in place before the first one runs, and each window is closed before the
 * next opens.
 */
#include "devserver/mail/mailbox.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"
#include "game/player/user_info.h"
#include "game/rank/rank_manager.h"
#include "protocol/arena/arena_records.h"
#include "protocol/world/scout_info.h"
#include "screens/social/mail/mail_window.h"
#include "screens/social/mail/send_mail_window.h"
#include "screens/social/rank/rank_window.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_routes.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "support/peer.h"
#include "support/screen_test.h"
#include "ui/popups/abstract_alter.h"

namespace morvask::test {
namespace {

using protocol::FightMailInfo;
using protocol::MailFightReportContent;

// The figures are mixed on purpose of layout: a negative, a zero and a seven-digit resource, a
// name in two scripts, and loss lists of different length. Without spoils the report differs only
// in that awardData keeps its default.
MailFightReportContent fought(bool spoils) {
    MailFightReportContent report{.attackerName = "Raider",
                                  .defenderName = "飞鹰 Keeper",
                                  .attackerHead = 2,
                                  .defenderHead = 5,
                                  .battleField = "Keeper's city",
                                  .battleFieldX = 312,
                                  .battleFieldY = 288,
                                  .honor = 12,
                                  .revenge = 3,
                                  .resources = {120000, -3500, 0, 48000, 2000000},
                                  .attackerLose = {{1, 7}, {6, 12}, {11, 0}},
                                  .defenderLose = {{3, 20}},
                                  .isplayBack = true};
    if (spoils) report.awardData = protocol::AwardData{.exp = 40, .money = 120000, .oil = 48000, .props = {{1001, 2}}};
    return report;
}

// Builds a report source directly, without going through the mailbox. Header and source carry the
// same fixed time, so it does not change from run to run. The title defaults to the defender's
// short name and has to be passed for a resource point.
FightReportSource mailed(int result, MailFightReportContent report, std::string title = "Keeper") {
    return {.header =
                FightMailInfo{
                    {.type = protocol::MailType::Player, .id = 7, .time = 1'766'000'000}, result, std::move(title)},
            .time = 1'766'000'000,
            .content = std::move(report)};
}

class MailGallery : public ScreenTest {
protected:
    MailGallery() { bindSocialRoutes(routeTable); }

    // Popups go first, then the window stack. The second that follows gives both time to leave, so
    // they do not show in the next picture.
    void closeAll() {
        for (const auto& popup : all<AbstractAlter>()) popup->hide();
        WindowManager::popAll();
        runFor(1);
    }

    // Returns the manager's own box, not a copy, so reports and scout records added later are seen
    // through it.
    static const MailBox& box(MailBoxIndex index) { return MailManager::get().getMailBoxByIndex(index); }
};

TEST_F(MailGallery, EveryMailReportAndBoardInEveryLanguageOnBothScreens) {
    Peer wren{*this, server, "wren"};
    // The angle brackets, the ampersand and the line break put characters in the mail that markup
    // would treat specially. The assert stops the test here on failure, since the letter's id is
    // looked up further down.
    ASSERT_EQ(wren.call(protocol::SendMail{UserInfo::get().name, "Supplies <ready> at north hangar",
                                           "Come & see: 40 fuel drums, 12 engines.\nBring escorts."})
                  .state,
              ReturnCode::SUCCESS);
    // Mail in the other direction gives the sent tab something to show.
    run(SendMailCommand{{wren.record.profile.name, "Thanks", "On my way."}});
    onServer([](devserver::Context player) {
        // The title names the other side: Keeper when the player attacks, Raider when the player
        // defends. The last row adds the resource point flag to a won attack with a bitwise or,
        // and its title is then the point's key.
        const struct {
            int result;
            std::string title;
        } reports[] = {{FightMailInfo::kAttackWon, "Keeper"},
                       {FightMailInfo::kAttackLost, "Keeper"},
                       {FightMailInfo::kDefenceWon, "Raider"},
                       {FightMailInfo::kDefenceLost, "Raider"},
                       {FightMailInfo::kAttackInvalid, "Keeper"},
                       {FightMailInfo::kAttackWon | FightMailInfo::kResourcePoint, "oil_mine.17"}};
        for (const auto& [result, title] : reports)
            devserver::sendReport(
                player, FightMailInfo{{.type = protocol::MailType::Player, .time = player.now()}, result, title},
                fought(true), {});
    });
    sync();
    // Scouted after the last report, a city and a point head the reports, on the server's clock like the reports.
    const auto scouted = [this](std::int64_t id, ScoutType kind, std::string target) {
        protocol::ScoutInfo seen;
        seen.type = protocol::MailType::System;
        seen.id = id;
        // The callback writes into the local seen, so the time has to be set before the record is
        // handed to the manager below.
        onServer([&seen](devserver::Context player) { seen.time = player.now(); });
        seen.isRead = true;
        seen.scoutType = kind;
        seen.targetName2 = std::move(target);
        MailManager::get().addScoutInfo({seen, {312, 288}});
    };
    // The infos are ordered by id, so the last entry is the newest. If it is 9, the two scout
    // records get 10 and 11 and sort after it without a clash. The box must not be empty here,
    // which is why the sync comes first.
    const std::int64_t lastReport = box(MailBoxIndex::Reports).infos.rbegin()->first;
    scouted(lastReport + 1, ScoutType::City, "飞鹰 Keeper <b>");
    scouted(lastReport + 2, ScoutType::ResourcePoint, "oil_mine.17");
    // The newest common mail is wren's letter and the oldest is the welcome mail.
    const std::int64_t letter = box(MailBoxIndex::Common).infos.rbegin()->first;
    const std::int64_t welcome = box(MailBoxIndex::Common).infos.begin()->first;
    run(ReadMailCommand{MailBoxIndex::Common, letter});
    run(ReadMailCommand{MailBoxIndex::Common, welcome});
    // Returns a copy of the entry. An unknown id or an entry of another kind throws.
    const auto header = [](std::int64_t id) {
        return std::get<protocol::CommonAndSendMailInfo>(box(MailBoxIndex::Common).infos.at(id));
    };

    MailFightReportContent invalid = fought(false);
    invalid.invalidType = protocol::InvalidAttack::TargetProtected;
    MailFightReportContent point = fought(true);
    point.defenderName = point.battleField = "oil_mine.17";
    // The openers run once per language and screen, so they must be repeatable; those that use
    // invalid or point pass a copy and leave the local as it was. The name becomes part of the
    // picture's name and also decides the waiting time.
    const struct {
        std::string name;
        std::function<void()> show;
    } windows[] = {
        {"mail_common", [] { WindowManager::open<MailWindow>(); }},
        {"mail_reports",
         [this] {
             // The window needs a moment before its tab can be tapped. The label is looked up on
             // each run, so it follows the language of the round.
             WindowManager::open<MailWindow>();
             runFor(0.5);
             tap(Language::get(texts::social::kReportsTab));
         }},
        {"mail_sent",
         [this] {
             WindowManager::open<MailWindow>();
             runFor(0.5);
             tap(Language::get(texts::social::kSentTab));
         }},
        {"reader_letter", [&] { WindowManager::open<ReadMailWindow>(MailBoxIndex::Common, header(letter)); }},
        {"reader_gift", [&] { WindowManager::open<ReadMailWindow>(MailBoxIndex::Common, header(welcome)); }},
        {"editor_reply",
         [&] {
             WindowManager::open<SendMailWindow>(SendMailWindow::Mode::Reply, header(letter).sourceName,
                                                 header(letter).title);
         }},
        {"editor_alliance", [] { WindowManager::open<SendMailWindow>(SendMailWindow::Mode::Alliance); }},
        {"report_attack_won",
         [] { WindowManager::open<FightReportWindow>(mailed(FightMailInfo::kAttackWon, fought(true))); }},
        {"report_attack_lost",
         [] { WindowManager::open<FightReportWindow>(mailed(FightMailInfo::kAttackLost, fought(false))); }},
        {"report_defence_won",
         [] { WindowManager::open<FightReportWindow>(mailed(FightMailInfo::kDefenceWon, fought(false))); }},
        {"report_defence_lost",
         [] { WindowManager::open<FightReportWindow>(mailed(FightMailInfo::kDefenceLost, fought(true))); }},
        {"report_invalid",
         [&] { WindowManager::open<FightReportWindow>(mailed(FightMailInfo::kAttackInvalid, invalid)); }},
        {"report_arena",
         [] {
             // Only the FightMailInfo part is assigned through the cast; the empty content passed
             // to mailed is dropped. The two old ranks belong to the arena type and are set
             // afterwards.
             protocol::ArenaFightMailInfo header;
             static_cast<FightMailInfo&>(header) = mailed(FightMailInfo::kDefenceLost, {}).header;
             header.attackOldRank = 14;
             header.defenceOldRank = 9;
             MailFightReport report{fought(false)};
             WindowManager::open<FightReportWindow>(FightReportSource::fromArena(header, report));
         }},
        {"report_point",
         [&] {
             WindowManager::open<FightReportWindow>(
                 mailed(FightMailInfo::kAttackWon | FightMailInfo::kResourcePoint, point, "oil_mine.17"));
         }},
        {"rank_power",
         [this] {
             run(SendRankCommand{{BoardKind::Fight, 1}});
             WindowManager::open<RankWindow>(1);
         }},
        {"rank_campaign",
         [this] {
             run(SendRankCommand{{BoardKind::Fight, 1}});
             WindowManager::open<RankWindow>(2);
         }},
        {"rank_honour",
         [this] {
             run(SendRankCommand{{BoardKind::Fight, 1}});
             WindowManager::open<RankWindow>(3);
         }},
    };
    // Texts are loaded before the stage starts, and the openers look up labels in them. The table
    // holds 17 windows, so each language gives 34 pictures.
    for (const LanguageRow& language : openLanguages()) {
        LanguageUtils::get().init(language);
        LanguageUtils::get().loadFirstFiles();
        LanguageUtils::get().loadSecondFiles();
        for (const PixelSize screen : {kShortScreen, kTallScreen}) {
            startStage(screen);
            for (const auto& [name, show] : windows) {
                show();
                sync();
                // Names that begin with "rank" get 3 seconds, the others 0.8. A new entry with
                // that prefix gets the long wait too.
                runFor(name.starts_with("rank") ? 3 : 0.8);
                screenshot(fmt::format("social/gallery/{}_{}_{}", name, LanguageUtils::get().getCode(),
                                       screen == kTallScreen ? "tall" : "short"));
                expectReadsWell(name);
                closeAll();
            }
        }
    }
}

}  // namespace
}  // namespace morvask::test
