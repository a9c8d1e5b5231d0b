/*
 * Shows the reinforcements in a pop-up whose layout is loaded from a UI file. The init method
 * looks up named children there and hands two of them to TimedAwardView::start, which leads to
 * check, claim and showTimeLeft from then on.
 */
#include "screens/home/home_page_reinforce_window.h"

#include "game/activities/fixed_requests.h"
#include "game/player/player_instance.h"
#include "game/states/set_states.h"
#include "screens/common/common_method.h"
#include "screens/home/home_texts.h"
#include "services/language.h"
#include "ui/layout_file.h"
#include "ui/popups/mui_alter.h"
#include "ui/res/ui_json_mgr.h"

namespace morvask {

void HomePageReinforceWindow::show() {
    MUIAlter_custom::show({.info = make<HomePageReinforceWindow>()});
}

HomePageReinforceWindow::HomePageReinforceWindow() : TimedAwardView{SetStates::get().reinforceState} {}

void HomePageReinforceWindow::init() {
    setContentSize(addChild(loadLayout(UIJsonMgr::homePageReinforceWindow))->getContentSize());
    child<Widget>("close")->onClick(this, [this] { AbstractAlter::hideAround(*this); });
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::fighting, &CommonMethod::fightRefresh);
    // Comes last, because start calls showTimeLeft at once, and that needs the "content" label of
    // the loaded layout.
    start(child("planeContainer"), child<Widget>("receive"));
}

void HomePageReinforceWindow::check() {
    // The result of showAward is not used: a reply without an award adds no row and no message.
    exec(CheckReinforceCommand{}, {this, [this] { showAward(); }});
}

void HomePageReinforceWindow::claim() {
    exec(GetReinforceCommand{});
}

void HomePageReinforceWindow::showTimeLeft(double seconds) {
    // Exactly 0 picks the text for the arrival; with time left the other one shows.
    child<XMLLabel>("content")->setString(Language::get(seconds == 0 ? texts::home::kCommanderReinforcementsLandedAwait
                                                                     : texts::home::kReinforcementsTheirWayCommander));
}

}  // namespace morvask
