/*
 * Sets up the tabbed windows for players with and without an alliance and moves between them as
 * membership changes. The manager's join event and the user-info reset both lead to becomeMember,
 * which fetches the alliance's record and only then replaces the window, because the member pages
 * read that record while they are built. The two event paths share joinHeard_, so that they start
 * one fetch between them; a direct call to becomeMember does not consult it. The member window
 * goes the other way and closes on expulsion, or when a reset finds no alliance.
 */
#include "screens/alliance/alliance_windows.h"

#include <utility>

#include "game/alliance/alliance_requests.h"
#include "game/player/user_info_mgr.h"
#include "screens/alliance/alliance_texts.h"
#include "screens/alliance/alliance_ui.h"
#include "screens/alliance/create/create_alliance_view.h"
#include "screens/alliance/info/alliance_info_view.h"
#include "screens/alliance/invite/alliance_invite_view.h"
#include "screens/alliance/list/alliance_list_view.h"
#include "screens/alliance/member/alliance_member_view.h"
#include "screens/alliance/other/alliance_other_view.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/res/sound_res.h"

namespace morvask {
namespace {

// Folds any other number onto the founding tab: 0 or 7 gives 3, while 1 and 2 stay as they are.
int knownTab(int tab) {
    return tab == AllianceHasNotWindow::kListTab || tab == AllianceHasNotWindow::kInvitationsTab
               ? tab
               : AllianceHasNotWindow::kCreateTab;
}

}  // namespace

// On the game's window background, as the tab strip's pages are: without it the row of tabs stands on black at its
// right end.
AllianceHasNotWindow::AllianceHasNotWindow(int tab)
    : TabbedWindow{"AllianceHasNotWindow", 1}, switchButtonIndex_{knownTab(tab)} {}

void AllianceHasNotWindow::init() {
    setWindowTitle(Language::get(texts::alliance::kAllianceTitle));
    // The pages must stand in the order of kListTab, kInvitationsTab and kCreateTab, which count
    // from 1, since callers choose the first page by those numbers.
    initTabs({{Language::get(texts::alliance::kAlliancesTab), pageOf<AllianceListView>()},
              {Language::get(texts::alliance::kInvitationsTab), pageOf<AllianceInviteView>()},
              {Language::get(texts::alliance::kFoundTab), pageOf<CreateAllianceView>()}},
             switchButtonIndex_);
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_JOINED_ALLIANCE, &AllianceHasNotWindow::joined);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AllianceHasNotWindow::reset);
}

void AllianceHasNotWindow::onEnter() {
    AudioManager::get().playEffect(SoundRes::OPEN_ALLIANCE);
}

void AllianceHasNotWindow::joined() {
    // The server may announce the membership more than once.
    if (std::exchange(joinHeard_, true)) return;
    becomeMember();
}

void AllianceHasNotWindow::becomeMember() {
    exec(GetMyAllianceInfoCommand{}, {this, [this](ReturnCode state) {
                                          if (state != ReturnCode::SUCCESS) return alliance::showFailure(state);
                                          replaceWith(make<AllianceWindow>());
                                      }});
}

// Membership is tested before the flag is exchanged, so a reset without an alliance leaves
// joinHeard_ false and a join that follows is still acted on.
void AllianceHasNotWindow::reset() {
    // A login brings the alliance's id, name and level, not its record: the member window would show no leader, no
    // members and no notice.
    if (alliance::isMember() && !std::exchange(joinHeard_, true)) becomeMember();
}

void AllianceWindow::init() {
    setWindowTitle(Language::get(texts::alliance::kAllianceTitle));
    initTabs({{Language::get(texts::alliance::kInformationTab), pageOf<AllianceInfoView>()},
              {Language::get(texts::alliance::kMembersTab), pageOf<AllianceMemberView>()},
              {Language::get(texts::alliance::kOtherTab), pageOf<AllianceOtherView>()}});
    listen(AllianceManager::get(), AllianceManager::EVT_TYPE_BY_KICK_OUT, &AllianceWindow::close);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AllianceWindow::reset);
}

void AllianceWindow::onEnter() {
    AudioManager::get().playEffect(SoundRes::OPEN_ALLIANCE);
}

void AllianceWindow::reset() {
    if (!alliance::isMember()) close();
}

void AllianceDonationWindow::init() {
    setWindowTitle(Language::get(texts::alliance::kAllianceTitle));
}

}  // namespace morvask
