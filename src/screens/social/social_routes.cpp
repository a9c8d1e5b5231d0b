/*
 * Connects the social routes to the windows they open, so that other screens can ask for a route
 * without knowing the window class. Most bindings just pass the route's fields on. An arena report
 * takes a longer path: ArenaInfoMgr is asked for the record and the report, a missing report is
 * fetched, and both are looked up again before the window opens.
 */
#include "screens/social/social_routes.h"

#include "game/arena/arena_info_mgr.h"
#include "game/arena/arena_requests.h"
#include "screens/common/actions/perform.h"
#include "screens/common/player_info_pages.h"
#include "screens/common/routes/social_routes.h"
#include "screens/social/chat/chat_window.h"
#include "screens/social/friends/player_card.h"
#include "screens/social/friends/player_info_social.h"
#include "screens/social/mail/mail_window.h"
#include "screens/social/mail/send_mail_window.h"
#include "screens/social/rank/rank_window.h"
#include "screens/social/report/fight_report_window.h"
#include "screens/social/social_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/windows/route_table.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

// False also while there is no record list at all, so callers need no separate test for that.
bool holdsArenaRecord(std::int64_t recordId) {
    const auto& records = ArenaInfoMgr::get().getFightRecordList();
    return records && records->contains(recordId);
}

/// Opens the report of a fight whose record the arena holds, or says that it cannot be opened: the record has left
/// the list (deleted, or the list was fetched anew) while its report was on its way.
void openArenaReport(std::int64_t recordId) {
    // Both lookups must succeed before at() is reached, which needs the id to be in the list.
    // fromArena() copies what it gets, so the window is untouched by later changes to the list.
    ArenaInfoMgr& arena = ArenaInfoMgr::get();
    const MailFightReport* report = arena.getFightReport(recordId);
    if (!holdsArenaRecord(recordId) || !report) return MUIPop::toast(Language::get(texts::social::kArenaReportGone));
    WindowManager::open<FightReportWindow>(
        FightReportSource::fromArena(arena.getFightRecordList()->at(recordId), *report));
}

}  // namespace

void bindSocialRoutes(RouteTable& table) {
    table.bind<routes::Chat>([](const routes::Chat& chat) {
        // World is the fallback: a tab value that matches neither constant opens it too.
        ChatTab tab = ChatTab::World;
        if (chat.tab == routes::Chat::kAllianceTab) tab = ChatTab::Alliance;
        if (chat.tab == routes::Chat::kPrivateTab) tab = ChatTab::Private;
        WindowManager::open<ChatWindow>(tab, chat.privateTarget);
    });
    table.bind<routes::Mail>([](const routes::Mail&) { WindowManager::open<MailWindow>(); });
    table.bind<routes::MailTo>([](const routes::MailTo& mail) {
        WindowManager::open<SendMailWindow>(SendMailWindow::Mode::ToPlayer, mail.playerName);
    });
    table.bind<routes::AllianceMail>(
        [](const routes::AllianceMail&) { WindowManager::open<SendMailWindow>(SendMailWindow::Mode::Alliance); });
    table.bind<routes::Rank>([](const routes::Rank& rank) { WindowManager::open<RankWindow>(rank.tab); });
    table.bind<routes::PlayerCard>(
        [](const routes::PlayerCard& card) { ChatInfoPopView::open(card.playerId, card.name); });
    table.bind<routes::ArenaReport>([](const routes::ArenaReport& report) {
        const std::int64_t id = report.recordId;
        // Only a record of the list has a report to ask for.
        if (!holdsArenaRecord(id) || ArenaInfoMgr::get().getFightReport(id)) return openArenaReport(id);
        // The id is captured by value, as the route object need not last until the answer.
        // openArenaReport() then checks everything afresh.
        perform(GetChallengeFightReportCommand{{id}}, [id] { openArenaReport(id); });
    });
}

player_info_pages::PageMaker socialPageMaker() {
    return [](Size size) -> NodePtr { return make<PlayerInfoSocial>(size); };
}

}  // namespace morvask
