/*
 * Draws one row in three modes and sends its button taps to the subclass. The subclass chooses the
 * look by calling showDuration, showNotice or showOrder, and each of these goes through setMode.
 * The mode stored there later decides whether the left button informs or cancels, and whether the
 * right one starts, speeds up or finishes for free.
 */
#include "screens/buildings/parts/order_row.h"

#include "base/unit_conversion.h"
#include "engine/scene/rel.h"
#include "game/city/building_diamond_calculation.h"
#include "game/player/vip_manager.h"
#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/parts/effects.h"
#include "services/language.h"
#include "ui/popups/popup_parts.h"

namespace morvask {
namespace {

constexpr Vec2 kOrderTimePlace{120, 48};
constexpr Rect kHintBox{120, 12, 320, 32};
/// From the row's left and top.
constexpr Vec2 kBarPlace{120, 88};
constexpr const char* kOrderPressed = "iconButton_general_down.png";

// The limit itself counts as free: with 300 free seconds, 300 left is free and 301 is paid.
bool isFree(double seconds) {
    return seconds <= static_cast<double>(VipManager::getVipFreeTime());
}

}  // namespace

OrderRow::OrderRow() {
    setListItemAttribute(Arrangement::Vertical, {},
                         {{"infoButton_normal.png", kOrderPressed}, {"upgrade.png", kOrderPressed}});
    time_ = add<DurationLabel>();
    time_->setPosition(kOrderTimePlace);
    freeHint_ = popup::addText(*this, Language::get(texts::buildings::kFinishesFree), kHintBox);
    addLoadingBar(kBarPlace);
    price_ = PriceTag::attachTo(*button2);

    button1->setName("Button_info");
    button1->onClick(this, [this] { mode_ == Mode::Idle ? showInformation() : cancel(); });
    button2->setName("Button_upgrade");
    button2->onClick(this, &OrderRow::onRightButton);
}

void OrderRow::onRightButton() {
    switch (mode_) {
        case Mode::Idle: return start();
        case Mode::Paid: return speedUp();
        case Mode::Free: return finishFree();
    }
}

// Resets everything that an earlier look may have changed, including hidden, grey or disabled
// buttons. Callers must therefore make their own changes after it.
void OrderRow::setMode(Mode mode) {
    mode_ = mode;
    const bool isIdle = mode == Mode::Idle;
    const char* finishImage = mode == Mode::Free ? "speeButton_normal.png" : "addSpeedButton_normal.png";
    button1->setTextures(isIdle ? "infoButton_normal.png" : "canelButton2_normal.png", kOrderPressed);
    button2->setTextures(isIdle ? "upgrade.png" : finishImage, kOrderPressed);
    button1->setVisible(true);
    button2->setVisible(true);
    button2->setIsGray(false);
    button2->setEnabled(true);
    price_->setVisible(!isIdle);
    backImg->setVisible(!isIdle);
    loadingBar->setVisible(!isIdle);
    freeHint_->setVisible(false);
}

void OrderRow::showDuration(std::string_view key, double actual, double usual) {
    setMode(Mode::Idle);
    time_->showDuration(key, actual, usual);
    freeHint_->setVisible(isFree(actual));
}

void OrderRow::showNotice(const std::string& text) {
    setMode(Mode::Idle);
    time_->showText(text);
}

void OrderRow::showOrder(double remaining, double total) {
    const double percent = percentDone(remaining, total);
    // A bar that was hidden starts at its true value instead of sliding up from an old one. This
    // has to be tested before setMode leaves Idle.
    if (mode_ == Mode::Idle) loadingBar->setPercentage(percent);
    runProgress(*loadingBar, percent);
    setMode(isFree(remaining) ? Mode::Free : Mode::Paid);
    // An order past its end has negative time left and reads as zero.
    time_->showText(
        Language::get(texts::buildings::kDefault22Duration, UnitConversion::handleTime4(std::max(remaining, 0.0))));
    price_->setPrice(BuildingDiamondCalculation::FreeTimeGetSpeedFinishDiamond(remaining));
}

// Lasts only until the next setMode, so call it after showNotice.
void OrderRow::hideButtons() {
    button1->setVisible(false);
    button2->setVisible(false);
}

}  // namespace morvask
