/*
 * Runs a draw for diamonds on a row of digit reels. A press sends the request; the reply stays in
 * reply_ while the reels spin, which also marks a draw as under way. The first reel takes the most
 * steps, so its stop raises the completion event, on which the window frees its controls, takes
 * over the next price and books the new diamond total. If the window goes earlier, onExit or the
 * reply's own callback books the total instead.
 */
#include "screens/activities/draws/draw_diamond_window.h"

#include "base/unit_conversion.h"
#include "engine/actions/action.h"
#include "engine/nodes/bitmap_label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/player/player_instance.h"
#include "game/player/user_info.h"
#include "screens/activities/activities_texts.h"
#include "screens/common/actions/activity_command.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/secretary_generator.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/buttons/button.h"
#include "ui/res/sound_res.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr const char* kReelFont = "res/images/activity/drawDiamond.fnt";
constexpr Size kFrameSize{636, 300};
// The hint's box ends at 10 + 44 = 54, so the reels start just above it; with their height of 206
// they end at 266, inside the frame's 300.
constexpr double kReelsAbove = 60;
constexpr Size kHintSize{600, 44};
constexpr double kHintBottom = 10;
constexpr double kBannerHeight = 200;
constexpr double kPlateHeight = 140;
constexpr double kBustScale = 0.5;
constexpr Size kPriceSize{300, 30};
/// The price stands clear of the plate's bottom frame.
constexpr double kPriceBottom = 14;

}  // namespace

// A reel

void DigitalItem::init() {
    // A digit waiting to drop is placed at 103 + 110 = 213 in a cell 206 high, and clipping hides
    // what lies outside the cell.
    setClippingEnabled(true);
    const auto back = add<Sprite>("digitalBack.png");
    REL::toParent(H::Center, V::Middle, back);
    label_ = add<BitmapLabel>(kReelFont, "1");
    label_->setName("digit");
    placeDigit(true);
}

void DigitalItem::placeDigit(bool atRest) {
    label_->setString(std::to_string(digit_));
    label_->setPosition({getWidth() / 2, atRest ? getHeight() / 2 : getHeight() / 2 + kTravel});
}

// Takes the first step at once and leaves the rest to the action chain. A total of 70 gives 1 + 68
// steps, with a move of 0.06 s before each chained one, so the reel turns for about 4.1 s; a total
// of 30 takes about 1.7 s.
void DigitalItem::spin(int endDigit, int stepTotal, Callback<> stopped) {
    endDigit_ = endDigit;
    stepTotal_ = stepTotal;
    stopped_ = std::move(stopped);
    digit_ = 1;
    steps_ = 1;
    turning_ = true;
    label_->stopAllActions();
    step();
    // A total of 2 or less is finished by that first step, and the chain would then have a count
    // of zero or below.
    if (!turning_) return;
    // One chain for the whole spin: each move takes what the frames of the one before overran, so the reel stops on
    // time and not a frame late at every step.
    label_->runAction(
        act::repeat(act::sequence({act::moveBy(kStepSeconds, {0, -kTravel}), act::call({this, &DigitalItem::step})}),
                    stepTotal_ - 2));
}

void DigitalItem::step() {
    // steps_ has not been raised yet, so this is the last step: with a total of 70 it is reached
    // at 69.
    if (steps_ >= stepTotal_ - 1) {
        AudioManager::get().playEffect(SoundRes::SOUND_LOTTERY_STOP);
    } else if (isFirst_) {
        AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON);
    }
    digit_ = (digit_ + 1) % 10;
    ++steps_;
    // The counted digit gives way to the wanted one, so the end digit need not match the number of
    // steps. turning_ is cleared before stopped_ runs, so the callback finds the reel at rest.
    if (steps_ >= stepTotal_) {
        digit_ = endDigit_;
        placeDigit(true);
        turning_ = false;
        stopped_();
        return;
    }
    placeDigit(false);
}

// The window

void DrawDiamondWindow::init() {
    setWindowTitle(Language::get(texts::activities::kDrawDiamondTitle));
    const Size area = uiContainer()->getContentSize();
    const auto banner = add<ImageView>("diamondBack.png", Stretch::Nine);
    banner->setContentSize({area.width, kBannerHeight});
    REL::toParent(H::Center, V::Top, banner);
    if (const auto bust = SecretaryGenerator::getBust("lolita", Rect{0, 0, 480, 426})) {
        bust->setFlippedX(true);
        bust->setScale(kBustScale);
        bust->setAnchorPoint({1, 1});
        bust->setPosition({area.width, area.height});
        addChild(bust);
    }

    const auto plate = add<ImageView>("digitalBottom.png", Stretch::Nine);
    plate->setContentSize({area.width, kPlateHeight});
    REL::toParent(H::Center, V::Bottom, plate);

    const auto frame = add<ImageView>("wheelBack.png", Stretch::Nine);
    frame->setContentSize(kFrameSize);
    // The frame is centred in the height that banner and plate leave: an area 700 high has 360
    // free, which puts the frame's middle at 140 + 180 = 320.
    const double free = area.height - kBannerHeight - kPlateHeight;
    frame->setPosition({area.width / 2, kPlateHeight + free / 2});
    for (int number = 1; number <= kReels; ++number) {
        const auto item = frame->add<DigitalItem>(number == 1);
        item->setName("reel" + std::to_string(number));
        item->setPosition(
            {(kFrameSize.width - kReels * DigitalItem::kSize.width) / 2 + (number - 1) * DigitalItem::kSize.width,
             kReelsAbove});
        reels_.at(static_cast<std::size_t>(number - 1)) = item;
    }
    const auto hint = frame->add<XMLLabel>(Language::get(texts::activities::kDrawDiamondHint), CssStyles::default20,
                                           kHintSize, H::Center, V::Middle);
    hint->setPosition({(kFrameSize.width - kHintSize.width) / 2, kHintBottom});

    draw_ = plate->add<Button>(Language::get(texts::activities::kDrawDiamondDraw), ButtonType::BigYellow);
    draw_->setName("diamondDraw");
    REL::toParent(H::Center, V::Top, draw_, 0, 12);
    price_ = plate->add<XMLLabel>("", CssStyles::default20, kPriceSize, H::Center, V::Middle);
    price_->setName("diamondPrice");
    price_->setPosition({(area.width - kPriceSize.width) / 2, kPriceBottom});
    noMore_ = plate->add<XMLLabel>(Language::get(texts::activities::kDrawDiamondNoMore), CssStyles::default24,
                                   Size{area.width - 40, kPlateHeight}, H::Center, V::Middle);
    noMore_->setName("diamondNoMore");
    noMore_->setPosition({20, 0});
    onClickHeld(*draw_, {this, &DrawDiamondWindow::drawPressed});

    listen(info_, AbstractActivityInfo::EVT_ACTIVTIY_OPENVALUE_REFRESH, &DrawDiamondWindow::activityChanged);
    listen(CommonBroadcast::get(), EVENT_DRAW_DIAMOND_COMPLETE, &DrawDiamondWindow::complete);
    showDrawState();
}

void DrawDiamondWindow::showDrawState() {
    draw_->setVisible(isLottery_);
    price_->setVisible(isLottery_);
    noMore_->setVisible(!isLottery_);
    price_->setString(Language::get(texts::activities::kDrawDiamondPrice, needGems_));
}

void DrawDiamondWindow::activityChanged() {
    if (!info_.getOpenValue()) close();
}

void DrawDiamondWindow::drawPressed() {
    // A stored reply means that the reels still turn; a second draw would overwrite its result
    // before it is booked.
    if (reply_) return;
    if (UserInfo::get().gems < needGems_) return MUIPop::MUIToReCharge();
    // Unowned: a reply that comes after the window has gone still brings the diamonds won.
    const Handle<DrawDiamondWindow> self{this};
    Command::joinDynamicAct(info_, info_.choose(),
                            Callback<const DrawDiamondInfo::Result&>::unowned([self](const auto& result) {
                                if (self && self->isRunning()) return self->drawn(result);
                                PlayerInstance::get().setDiamond(result.diamond);
                            }));
}

void DrawDiamondWindow::drawn(const DrawDiamondInfo::Result& result) {
    reply_ = result;
    setControlsEnabled(false);
    // Five reels can show 0 to 99999. A number outside that is replaced by 0 on the reels only;
    // the booked total still comes from result.diamond.
    const bool fits = result.showDiamond >= 0 && result.showDiamond <= 99'999;
    const auto digits = UnitConversion::getEveryBit(fits ? result.showDiamond : 0);
    for (int number = 1; number <= kReels; ++number) {
        Callback<> stopped;
        // Reel 1 takes 70 steps and each reel to its right 10 fewer, so the others are at rest
        // when it stops. The event goes through the shared broadcast, and complete() ignores it
        // when no reply is stored.
        if (number == 1)
            stopped = Callback<>::unowned([] { CommonBroadcast::get().dispatchEvent(EVENT_DRAW_DIAMOND_COMPLETE); });
        reel(number)->spin(digits.at(static_cast<std::size_t>(number - 1)), stepTotal(number), stopped);
    }
}

void DrawDiamondWindow::complete() {
    if (!reply_) return;
    // Copied because reset() destroys the value in reply_. With reply_ empty, onExit does not book
    // the same draw again.
    const DrawDiamondInfo::Result result = *reply_;
    reply_.reset();
    setControlsEnabled(true);
    isLottery_ = result.isLottery;
    if (isLottery_) needGems_ = result.needGems;
    showDrawState();
    PlayerInstance::get().setDiamond(result.diamond);
}

void DrawDiamondWindow::onExit() {
    // Leaving before the reels stop must not lose the win.
    if (!reply_) return;
    PlayerInstance::get().setDiamond(reply_->diamond);
    reply_.reset();
}

// Locks the buttons for the length of a spin. drawn() switches them off and complete() switches
// them on again, so a spin that never raised the completion event would leave them locked.
void DrawDiamondWindow::setControlsEnabled(bool enabled) {
    for (const Handle<Button>& button : {uiTopBorder()->getCloseButton(), uiTopBorder()->getDiamondButton(), draw_}) {
        if (!button) continue;
        button->setEnabled(enabled);
        button->setIsGray(!enabled);
    }
}

}  // namespace morvask
