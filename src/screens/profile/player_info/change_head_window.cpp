/*
 * Lets the player choose a head by tapping it and then buy the change with diamonds. The layout
 * file supplies the widgets, found by name, and currentChoose_ carries the choice from a tap to
 * the purchase. It begins as the head the player wears, and a tap changes it only when that head
 * is open. The purchase passes a question, a check of the diamonds and a flag against a second
 * command before the request is sent.
 */
#include "screens/profile/player_info/change_head_window.h"

#include "game/player/player_instance.h"
#include "game/player/profile_requests.h"
#include "rules/game_cfg.h"
#include "screens/common/popups/store_pops.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/buttons/button.h"
#include "ui/layout_file.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/ui_json_mgr.h"
#include "ui/text/xml_label.h"
#include "ui/windows/buttons_in_sight.h"

namespace morvask {
namespace {

constexpr double kToastSeconds = 1.5;

void toast(const std::string& text) {
    MUIAlter_singleLine::show({.info = text, .showSecond = kToastSeconds});
}

/// A change waits for its reply; nothing goes twice meanwhile.
bool isChanging = false;

}  // namespace

void ChangeHeadWindow::show() {
    MUIAlter_noTitle::show({.info = make<ChangeHeadWindow>()});
}

// A head without a row needs level 0. With vipOpen at 3, VIP level 2 gives {false, 3} and level 3
// gives {true, 3}.
std::pair<bool, int> ChangeHeadWindow::checkHeadOpen(int head) {
    const PlayerHeadRow* row = PlayerHeadIcon_temp.find(head);
    const int needed = row ? row->vipOpen : 0;
    return {PlayerInstance::get().getVipLevel() >= needed, needed};
}

void ChangeHeadWindow::init() {
    setName("changeHead");
    const auto view = addChild(loadLayout(UIJsonMgr::changeHeadWindow));
    setContentSize(view->getContentSize());
    setTouchEnabled(true);
    view->child<XMLLabel>("vipInfoText")->setString(Language::get(texts::profile::kHeadsByVip));
    view->child<XMLLabel>("needInfoText")
        ->setString(Language::get(texts::profile::kHeadPrice, GameCfg::CHANGE_HEAD_DIAMOND));
    view->child<XMLLabel>("changHeadText")->setString(Language::get(texts::profile::kHeadCost));
    view->child<XMLLabel>("needDiamondNum")->setString(std::to_string(GameCfg::CHANGE_HEAD_DIAMOND));

    // Heads count from 1 and headContainer_ from 0. The layout must hold a widget named "head1",
    // "head2" and so on for each of them.
    for (int head = 1; head <= kLastPickableHead; ++head) {
        const auto widget = view->child<ImageView>("head" + std::to_string(head));
        widget->showInPlace(PlayerInstance::getPlayerHead(head));
        // Worked out once: the grey does not follow a VIP level reached while the picker is open.
        widget->setIsGray(!checkHeadOpen(head).first);
        BaseButton::extend(widget);
        // Grey heads get the handler too: a tap on one names the VIP level it needs, and the level
        // is checked again then, so a head that has opened meanwhile can be chosen although it is
        // still grey.
        widget->onClick(this, [this, head] { onHeadClickEvent(head); });
        headContainer_[head - 1] = widget;
    }
    currentChoose_ = PlayerInstance::get().getPlayerHeadId();
    // Reads the positions in headContainer_, so it has to come after the loop.
    markChosen();
    const auto change = view->child<Button>("changeHeadBtn");
    change->onClick(this, &ChangeHeadWindow::onChangeHeadEvent);
}

void ChangeHeadWindow::markChosen() {
    const auto tag = findChild("headChooseTag");
    // A head without a widget, as before a commander exists, has no mark.
    const bool hasWidget = currentChoose_ >= 1 && currentChoose_ <= kLastPickableHead;
    tag->setVisible(hasWidget);
    if (hasWidget) tag->setPosition(headContainer_[currentChoose_ - 1]->getPosition());
}

void ChangeHeadWindow::onHeadClickEvent(int head) {
    const auto [isOpen, needed] = checkHeadOpen(head);
    // Returns before currentChoose_ is touched, so a closed head leaves the earlier choice and its
    // mark in place.
    if (!isOpen) return toast(Language::get(texts::profile::kHeadNeedsVip, needed));
    currentChoose_ = head;
    markChosen();
    logChoice("ChangeHeadWindow", fmt::format("head{}", head), true);
}

void ChangeHeadWindow::onChangeHeadEvent() {
    // Compared at the tap, so no question is asked and no diamonds are offered for the head
    // already worn.
    if (currentChoose_ == PlayerInstance::get().getPlayerHeadId()) {
        return toast(Language::get(texts::profile::kHeadIsYours));
    }
    // Taken once, so the price in the question is also the one tested when the player agrees.
    const int price = GameCfg::CHANGE_HEAD_DIAMOND;
    MUIPop::MUIImmediate(Language::get(texts::profile::kChangeHeadForDiamonds, price),
                         {this, [this, price = price] {
                              // The diamonds are read when the player agrees, not when the
                              // question opens, as they may have changed in between. Holding
                              // exactly the price is enough.
                              if (price > PlayerInstance::get().getDiamond()) {
                                  close();
                                  return MUIPop::MUIToReCharge();
                              }
                              if (isChanging) return;
                              // Lowered again by the ending callback, which is unowned on purpose:
                              // the flag outlives the window, and if its reset were tied to a
                              // window that had closed it could stay set and block later changes.
                              isChanging = true;
                              exec(ChangeHeadCommand{currentChoose_},
                                   {this,
                                    [this](ReturnCode state) {
                                        // The window closes whatever the reply says; only success
                                        // adds a message here.
                                        close();
                                        if (state == ReturnCode::SUCCESS) {
                                            MUIPop::toast(Language::get(texts::profile::kHeadChanged));
                                        }
                                    }},
                                   Callback<Ending>::unowned([](Ending) { isChanging = false; }));
                          }});
}

// The window is the content of the popup made in show(), so it is that surrounding popup which is
// hidden.
void ChangeHeadWindow::close() {
    AbstractAlter::hideAround(*this);
}

}  // namespace morvask
