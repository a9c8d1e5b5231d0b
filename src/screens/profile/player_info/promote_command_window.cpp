/*
 * Shows the pop-up for raising the command level and sends the attempts. init fills the fixed
 * texts, binds the button and the listeners, then draws the changing parts once; after that,
 * notices from PlayerInstance and the luck state redraw them. A tap goes through the checks of
 * onEventNormalBtnClick, which pays with a book, asks about diamonds or offers the recharge. A
 * request sets isAttempting, shared by all windows of this kind, and its ending callback clears
 * it. The guide is told of the window's entry, the tap and the reply.
 */
#include "screens/profile/player_info/promote_command_window.h"

#include "engine/nodes/progress_timer.h"
#include "game/player/player_instance.h"
#include "game/player/profile_requests.h"
#include "game/player/vip_manager.h"
#include "game/states/set_states.h"
#include "screens/common/actions/profile_command.h"
#include "screens/common/guide/profile_guide.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/popups/store_pops.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/effect_sprites.h"
#include "ui/layout_file.h"
#include "ui/popups/mui_alter.h"
#include "ui/res/icon_manager.h"
#include "ui/res/ui_json_mgr.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr const char* kBookPicture = "propIcon/governingbook.png";
constexpr double kRiseEffectScale = 0.76;
constexpr double kArmyExtraGap = 2;

// Used for the look of the button and again on the tap, so that both follow the same condition.
bool canAttempt() {
    return PlayerInstance::get().canRaiseDominance();
}

/// An attempt waits for its reply; nothing goes twice meanwhile.
bool isAttempting = false;

}  // namespace

void PromoteCommandWindow::show() {
    AlterOptions options{.info = make<PromoteCommandWindow>()};
    // While the guide runs, a stray touch must not close the pop-up, for the guide offers a button
    // inside it.
    if (guide::isRunning()) options.triggerCloseMethod = CloseMethod::Buttons;
    MUIAlter_custom::show(std::move(options));
}

void PromoteCommandWindow::init() {
    setName("promoteCommand");
    view_ = addChild(loadLayout(UIJsonMgr::promoteCommand));
    setContentSize(view_->getContentSize());
    const auto setText = [this](const char* name, const std::string& text) {
        view_->child<XMLLabel>(name)->setString(text);
    };
    setText("head", Language::get(texts::profile::kRaiseCommand));
    setText("info", Language::get(texts::profile::kRaiseCommandExplained));
    setText("luckyInfo", Language::get(texts::profile::kLuck));
    setText("haveText", Language::get(texts::profile::kOwned));
    setText("costText", Language::get(texts::profile::kCost));
    setText("costNum", "1");
    setText("normalText", Language::get(texts::profile::kRaise));
    setText("currentText", Language::get(texts::profile::kCommandNow));
    setText("maxText", Language::get(texts::profile::kCommandHighest));
    setText("armyNumText", Language::get(texts::profile::kAircraftPerPositionCaption));
    const std::string book = IconManager::pathOf(kBookPicture);
    for (const char* picture : {"dominanceHead", "haveHead", "costHead"})
        view_->child<ImageView>(picture)->showInPlace(book);

    const auto button = view_->child<Button>("normalBtn");
    // The button is offered to the guide under the same trigger that the click handler later
    // reports as tapped.
    guide::offer(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON, button);
    button->onClick(this, &PromoteCommandWindow::onEventNormalBtnClick);

    listen(SetStates::get().dominanceLuckyState, DominanceLuckyState::CHANGE, &PromoteCommandWindow::updateLucky);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::dominanceNum, &PromoteCommandWindow::updateBooks);
    // The highest command level shown is the player's own level, so a new player level changes
    // that text and may also free the button.
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::playerLvl, [this] {
        updateMax();
        updateUpgradeBtn();
    });
    // A new command level changes the level and aircraft numbers, and may use up the room for a
    // further attempt.
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::dominanceLvl, [this] {
        updateCurrent();
        updateUpgradeBtn();
    });
    // The listeners bring later changes only; these calls draw the state at opening.
    updateLucky();
    updateBooks();
    updateMax();
    updateCurrent();
    updateUpgradeBtn();
}

void PromoteCommandWindow::onEnter() {
    guide::report(guide::EVT_LV_UP_DOMINANCE_VIEW_CREATED);
}

void PromoteCommandWindow::updateLucky() {
    const int lucky = SetStates::get().dominanceLuckyState.getDominanceLucky();
    const int need = PlayerInstance::get().getDominanceLucky();
    // The text shows both numbers as they are, even where the needed luck is 0 and the meter below
    // takes its special case.
    view_->child<XMLLabel>("luckyNum")->setString(std::to_string(lucky) + "/" + std::to_string(need));
    // At the top there is nothing to be lucky for: the meter stands full.
    view_->child<ProgressTimer>("barLucky")->setPercentage(need > 0 ? 100.0 * lucky / need : 100);
}

void PromoteCommandWindow::updateBooks() {
    view_->child<XMLLabel>("haveNum")->setString(std::to_string(PlayerInstance::get().getDominanceBook()));
}

void PromoteCommandWindow::updateMax() {
    view_->child<XMLLabel>("maxNum")->setString(
        Language::get(texts::profile::kLevel, PlayerInstance::get().getPlayerLevel()));
}

void PromoteCommandWindow::updateCurrent() {
    const PlayerInstance& player = PlayerInstance::get();
    view_->child<XMLLabel>("currentNum")->setString(Language::get(texts::profile::kLevel, player.getDominanceLevel()));
    const auto army = view_->child<XMLLabel>("armyNum");
    army->setString(std::to_string(player.getPlayerOwnPlane()));
    // The view is brought up to date before getTextWidth is read, so that the bonus is placed by
    // the width of the new number.
    army->updateView();
    const auto extra = view_->child<XMLLabel>("armyNumExtra");
    extra->setString("+" + std::to_string(player.getDominanceExtraPlane()));
    // The bonus follows the number with a small gap: with the number at x 100 and 60 wide, it
    // starts at 162.
    extra->setPositionX(army->getPosition().x + army->getTextWidth() + kArmyExtraGap);
}

void PromoteCommandWindow::updateUpgradeBtn() {
    const auto button = view_->child<Button>("normalBtn");
    button->setEnabled(canAttempt());
    // Here gray and disabled go together, so a gray button takes no touches.
    button->setIsGray(!canAttempt());
}

void PromoteCommandWindow::onEventNormalBtnClick() {
    // The guide learns of the tap before the checks, so it is told even when no attempt follows.
    guide::tapped(guide::TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON);
    if (!canAttempt() || isAttempting) return;
    PlayerInstance& player = PlayerInstance::get();
    // A book is used before diamonds and without a question.
    if (player.checkDominanceLevelupBookNeed()) return sendDominanceUpgradeCommand();

    const int price = player.getDominanceLevelUpDiamond();
    // Having exactly the price is enough. With less, the player is asked whether to top up, and
    // nothing is sent from this branch.
    if (player.getDiamond() < price) {
        MUIAlter::show({.info = Language::get(texts::profile::kAttemptTopUp, price),
                        .flag = AlterButtons::CancelAndConfirm,
                        .confirmText = Language::get(texts::profile::kGo),
                        .cancelText = Language::get(texts::profile::kNotNow),
                        .callback = {this, [this](AlterFlag flag) {
                                         if (flag != FLAG_OK) return;
                                         // The pop-up closes before the recharge window is
                                         // entered; any answer but OK leaves it open.
                                         AbstractAlter::hideAround(*this);
                                         VipManager::enterIapWindow();
                                     }}});
        return;
    }
    // Ticking the box switches the question off, here and on the settings page.
    askPrice(SetPayState::CLOSE_UPGRADE_COMMAND, Language::get(texts::profile::kAttemptWithDiamonds, price),
             {this, &PromoteCommandWindow::sendDominanceUpgradeCommand});
}

void PromoteCommandWindow::sendDominanceUpgradeCommand() {
    // The price question may stand between the tap and this call, so an attempt already under way
    // is checked for again.
    if (isAttempting) return;
    // Set before exec, so that the ending callback cannot clear the flag ahead of time and leave
    // it set for good.
    isAttempting = true;
    exec(DominanceLevelUpCommand{},
         {this,
          [this](ReturnCode state, const DominanceLevelUpCommand::Reply& reply) {
              // The report comes before the state is looked at, so the guide moves on after a
              // failed attempt too. The pop-up closes when report returns true.
              if (guide::report(guide::EVT_LV_UP_DOMINANCE_COMPLETE)) AbstractAlter::hideAround(*this);
              // A request can succeed without the level rising; the effect plays only for a real
              // rise.
              if (state != ReturnCode::SUCCESS || !reply.hasRisen) return;
              const auto picture = view_->child<ImageView>("dominanceHead");
              if (const auto effect = Effects::getEffWithDelete("upGradeEff", 1)) {
                  effect->setScale(kRiseEffectScale);
                  effect->setPosition(picture->getPosition());
                  // The effect joins the picture's parent, because the position copied from the
                  // picture is given in that parent's coordinates.
                  picture->getParent()->addChild(effect);
              }
          }},
         Callback<Ending>::unowned([](Ending) { isAttempting = false; }));
}

}  // namespace morvask
