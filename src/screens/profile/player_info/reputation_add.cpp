/*
 * Shows a pop-up with two ways to gain reputation: a free portion and one bought for diamonds.
 * init builds both rows and then calls setData, which decides from the reputation limit and
 * today's free portion which button is active. Each button sends its own command through exec, and
 * setData runs again after the reply to bring the buttons in line with the new state.
 */
#include "screens/profile/player_info/reputation_add.h"

#include "game/player/player_instance.h"
#include "game/player/profile_requests.h"
#include "game/states/set_states.h"
#include "rules/player/player_tables.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/store_pops.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"
#include "ui/res/icon_manager.h"

namespace morvask {
namespace {

constexpr double kFreeRow = 135;
constexpr double kPaidRow = 45;
constexpr double kIconX = 50;
constexpr double kReputationIconSide = 55;
constexpr Size kLabelSize{220, 40};
constexpr double kLabelX = 95;
constexpr double kButtonX = 446;
constexpr Size kPriceSize{90, 40};
// This is the right edge of the price; its label starts at 370 - 90 = 280 and is aligned to the
// right.
constexpr double kPriceRight = 370;

void setActive(Button& button, bool isActive) {
    button.setEnabled(isActive);
    button.setIsGray(!isActive);
}

}  // namespace

void ReputationAdd::show() {
    const auto content = make<ReputationAdd>();
    MUIAlter::show({.info = content,
                    .title = Language::get(texts::profile::kReputationTitle),
                    .flag = AlterButtons::None,
                    .isShowCloseButton = true});
}

void ReputationAdd::init() {
    setName("reputationGain");
    free_ = add<Button>(Language::get(texts::profile::kFree), "button_green_normal.png", "button_general_down.png");
    free_->setName("reputationFree");
    paid_ = add<Button>(Language::get(texts::profile::kBuy), ButtonType::Yellow);
    paid_->setName("reputationPaid");
    const auto price = add<XMLLabel>(
        "<img src='diamond.png' width=28 height=28/>" + std::to_string(GameCfg::COST_ADD_REPUTATION_DIAMOND),
        CssStyles::popGems24, kPriceSize, H::Right, V::Middle);
    price->setName("reputationPrice");
    price->setPosition({kPriceRight - kPriceSize.width, kPaidRow - kPriceSize.height / 2});
    // Both buttons must exist by now: addRow places them, and setData below dereferences them.
    addRow(kFreeRow, GameCfg::FREE_ADD_REPUTATION, free_);
    addRow(kPaidRow, GameCfg::ADD_REPUTATION, paid_);
    onClickHeld(*free_, {this, &ReputationAdd::takeFree});
    paid_->onClick(this, &ReputationAdd::buy);
    setData();
}

// y is the middle line of the row, while a label is placed by its lower edge. For the free row at
// 135 and a label 40 high, that edge lies at 115.
void ReputationAdd::addRow(double y, int amount, const Handle<Button>& button) {
    // Without a table entry for reputation the row simply has no icon.
    if (const PlayerAttributeRow* row = PlayerAddAttributeIcon_temp.find(PlayerAttribute::Reputation)) {
        popup::addIcon(*this, IconManager::pathOf(row->icon), {kIconX, y}, kReputationIconSide);
    }
    popup::addText(*this, Language::get(texts::profile::kReputationGain, amount),
                   {{kLabelX, y - kLabelSize.height / 2}, kLabelSize});
    button->setPosition({kButtonX, y});
}

void ReputationAdd::setData() {
    // At the limit neither way is open, whatever is left of today's free portion.
    if (PlayerInstance::get().isReputationAtLimit()) {
        setActive(*free_, false);
        setActive(*paid_, false);
        return;
    }
    // Below the limit exactly one button is active: the free one while today's portion is left,
    // the paid one afterwards.
    const bool isFreeLeft = SetStates::get().reputationState.isAvailableToday();
    setActive(*free_, isFreeLeft);
    setActive(*paid_, !isFreeLeft);
}

void ReputationAdd::takeFree() {
    exec(ReputationAddCommand{},
         {this, [this](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) return;
              MUIPop::toast(Language::get(texts::profile::kReputationGained, GameCfg::FREE_ADD_REPUTATION));
              // Run after a success, this hands over from the free button to the paid one, or
              // turns both off at the limit.
              setData();
          }});
}

void ReputationAdd::buy() {
    const int price = GameCfg::COST_ADD_REPUTATION_DIAMOND;
    MUIPop::MUIImmediate(
        Language::get(texts::profile::kBuyReputation, price, GameCfg::ADD_REPUTATION),
        {this, [this, price = price] {
             // The diamonds are compared when the player confirms, not when the question opens, so
             // what was spent or gained in between counts.
             if (price > PlayerInstance::get().getDiamond()) {
                 // This pop-up closes first, so that the recharge prompt does not appear on top of
                 // it.
                 AbstractAlter::hideAround(*this);
                 return MUIPop::MUIToReCharge();
             }
             // The button stays away until the reply, so that one question sends one purchase.
             setActive(*paid_, false);
             // The toast depends on success, but setData hangs on the ending, so a failed purchase
             // also gets its button state worked out anew instead of staying disabled.
             exec(BuyReputationCommand{},
                  {this,
                   [](ReturnCode state) {
                       if (state != ReturnCode::SUCCESS) return;
                       MUIPop::toast(Language::get(texts::profile::kReputationGained, GameCfg::ADD_REPUTATION));
                   }},
                  {this, [this](Ending) { setData(); }});
         }});
}

}  // namespace morvask
