/*
 * Turns a build order into a percentage and shows it as a bar with the remaining time below. The
 * owner passes the result of upgradePercent to setProgress, which sets the text at once and lets
 * an action move the bar to the new value.
 */
#include "screens/base/building/building_lv_up_progress_bar.h"

#include "base/unit_conversion.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "game/player/player_instance.h"

namespace morvask {
namespace {

constexpr Vec2 kTimePlace{0, -18};
constexpr double kTimeWidth = 84;
constexpr double kTimeFontSize = 18;
constexpr double kFillSeconds = 1;

}  // namespace

double upgradePercent(int location, const BuildQueueItem& item) {
    const double total = PlayerInstance::get().getBuildingCurrentUpgradeTime(location);
    // With 200 seconds in total and 50 left this gives 75. With 250 left it gives -25, for which
    // setProgress hides the bar.
    return (total - item.remainingSec()) / total * 100;
}

Handle<ProgressTimer> addLevelUpBar(Node& parent) {
    parent.add<Sprite>("homePageBldLevelUpFrame.png");
    return parent.add<ProgressTimer>("homePageBldLevelupBar.png");
}

void BuildingLvUpProgressBar::init() {
    const auto timeBack = add<Scale9Sprite>("timeBack.png", Stretch::H3);
    timeBack->stretchTo(kTimeWidth, {});
    timeBack->setPosition(kTimePlace);
    uiProgressBar_ = addLevelUpBar(*this);
    uiRemainingTime_ = add<Label>("", kTimeFontSize);
    uiRemainingTime_->enableOutline(Color::rgb(0x06121c), 1);
    uiRemainingTime_->setPosition(kTimePlace);
}

void BuildingLvUpProgressBar::setProgress(double percent, double remainingSec) {
    setVisible(percent > 0 && percent < 100);
    if (!isVisible()) return;
    uiRemainingTime_->setString(UnitConversion::handleTime4(remainingSec));

    // The bar never runs backwards: a later upgrade refills it from the left.
    const double shown = uiProgressBar_->getPercentage();
    // From 40 to 42 the bar moves on from 40. If the next value is 5, it starts again at 0.
    const double from = shown > percent ? 0 : shown;
    const auto fill = [this, from, percent](double share) {
        uiProgressBar_->setPercentage(std::lerp(from, percent, share));
    };
    fill(0);
    // A fill that is still running would go on writing its own values to the same bar.
    stopAllActions();
    runAction(act::progress(kFillSeconds, {this, fill}));
}

}  // namespace morvask
