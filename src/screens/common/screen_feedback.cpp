/*
 * Turns requests for feedback into toasts, pop-ups, windows and masks. The pop-up calls fill in
 * options, wrap the caller's callback and keep nothing afterwards. The waiting text and the guard
 * mask outlast their call, so the object holds handles to them for the matching hide. `makeMask`
 * hands out a separate mask per call, which blocks first, may be revealed later and is lifted at
 * the end.
 */
#include "screens/common/screen_feedback.h"

#include "base/log.h"
#include "engine/scene/director.h"
#include "screens/common/popups/award_views.h"
#include "screens/common/popups/player_lvl_up_pop_window.h"
#include "screens/common/popups/vip_tips_info.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/texts/common_texts.h"
#include "services/language.h"
#include "ui/popups/communication_waiting_mask.h"
#include "ui/popups/mui_alter.h"
#include "ui/popups/waiting_message_text.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr double kLongToastSeconds = 1.5;
constexpr Color kGuardColor = Color::rgb(0x000000, 80);

/// The spinner stays clear of the player's sight until the wait has grown long.
class WaitingMask final : public InputMask {
public:
    // A mask destroyed in the middle of a wait must not stay on the screen. The class is final, so
    // the virtual call here reaches this `lift`.
    ~WaitingMask() override { lift(); }

    // The mask is up from the start to take touches, but fully transparent until `reveal`.
    void block() override {
        mask_ = CommunicationWaitingMask::show();
        mask_->setOpacity(0);
        // A touch taken here reaches nothing else: the log is its only trace.
        mask_->addTouchEventListener({mask_.get(), [mask = mask_.get()](TouchPhase phase) {
                                          // Logs one line per touch, not one for each move or
                                          // release.
                                          if (phase != TouchPhase::Began) return;
                                          const Vec2 point = mask->getTouch().location;
                                          logInfo("<InputMask>: the wait for a reply takes a touch at {:.0f},{:.0f}",
                                                  point.x, point.y);
                                      }});
    }
    void reveal() override {
        if (mask_) mask_->setOpacity(255);
    }
    // This may run twice, once for the end of the wait and once from the destructor, or without
    // any `block` before it.
    void lift() override {
        if (mask_) mask_->hide();
    }

private:
    Handle<CommunicationWaitingMask> mask_;
};

}  // namespace

void ScreenFeedback::toast(const std::string& text) {
    MUIAlter_singleLine::show({.info = text});
}

void ScreenFeedback::longToast(const std::string& text) {
    MUIAlter_singleLine::show({.info = text, .showSecond = kLongToastSeconds});
}

void ScreenFeedback::warningToast(const std::string& text) {
    MUIAlter_singleLine::show({.info = text, .popSnd = SoundRes::SOUND_WARNING});
}

void ScreenFeedback::awardToast(const std::string& text) {
    MUIAlter_singleLine::show({.info = text, .popSnd = SoundRes::SND_SND_GET_AWARD});
}

void ScreenFeedback::showAward(const protocol::AwardData& award) {
    AwardDataDecoder::showSuccessWindow(award);
}

void ScreenFeedback::openStore(StoreView view) {
    // This view has a route of its own; the others share StoreWindow and differ in whether it
    // replaces the top window. The route Store would go by way of VipManager again.
    if (view == StoreView::ResetDoubleRecharge) return open(routes::ResetDoubleRecharge{});
    open(routes::StoreWindow{.replacesTop = view == StoreView::WindowInPlaceOfTop});
}

// Takes finished lines and adds no way to the VIP window, unlike `VipTipsInfo::show`.
void ScreenFeedback::vipTips(const std::vector<std::string>& lines) {
    MUIAlter::show({.info = make<VipTipsInfo>(lines)});
}

void ScreenFeedback::offerVip(const std::string& text) {
    // Unowned: it captures nothing.
    MUIAlter::show({.info = text,
                    .confirmText = Language::get(texts::common::kViewVip),
                    .isShowCloseButton = true,
                    .triggerCloseMethod = CloseMethod::Buttons,
                    .callback = Callback<AlterFlag>::unowned([](AlterFlag flag) {
                        // The close button ends the pop-up with no further step.
                        if (flag == FLAG_OK) open(routes::Vip{});
                    })});
}

// The alert comes by value, so its text can be wrapped in place: a size of 24 gives "<span
// size='24'>...</span>". Options that the alert leaves unset keep the defaults of AlterOptions.
// `onClosed` receives true for the confirm button and false for every other way of closing.
void ScreenFeedback::alert(Alert alert) {
    if (alert.textSize) alert.text = fmt::format("<span size='{}'>{}</span>", *alert.textSize, alert.text);
    // Unowned: it holds only the caller's callback, which checks its own owner.
    AlterOptions options{.info = alert.text,
                         .callback = Callback<AlterFlag>::unowned(
                             [onClosed = alert.onClosed](AlterFlag flag) { onClosed(flag == FLAG_OK); })};
    if (alert.hasCancelButton) options.flag = AlterButtons::CancelAndConfirm;
    if (alert.closesOnlyByButton) options.triggerCloseMethod = CloseMethod::Buttons;
    // An offset of 0 still sets the order to TOP_ORDER; only an absent one keeps the default.
    if (alert.aboveTopOrder) options.zOrder = TOP_ORDER + *alert.aboveTopOrder;
    // The style must be the value of a ButtonType, since the cast checks no range.
    if (alert.confirmButtonStyle) options.confirTtype = static_cast<ButtonType>(*alert.confirmButtonStyle);
    if (alert.cancelButtonStyle) options.cancelType = static_cast<ButtonType>(*alert.cancelButtonStyle);
    if (alert.hasTitle) {
        MUIAlter::show(std::move(options));
    } else {
        MUIAlter_noTitle::show(std::move(options));
    }
}

// The callback takes no flag, so `onClosed` runs however the sheet is closed.
void ScreenFeedback::showTaskAward(const AwardData& award, Callback<> onClosed) {
    // Unowned: it holds only the caller's callback, which checks its own owner.
    MUIAlter_noTitle::show({.info = AwardDataDecoder::awardSheet(award),
                            .callback = Callback<AlterFlag>::unowned([onClosed] { onClosed(); }),
                            .popSnd = SoundRes::SND_SND_GET_AWARD});
}

void ScreenFeedback::showLevelUp() {
    PlayerLvlUpPopWindow::showIfDue();
}

void ScreenFeedback::showWaitingText(const std::string& text) {
    // The old text goes first: once its handle is overwritten, nothing here could hide it.
    hideWaitingText();
    waitingText_ = WaitingMessageText::show(text);
}

void ScreenFeedback::hideWaitingText() {
    // The field is emptied before `hide` runs, so a repeated call finds nothing to do.
    if (const auto shown = std::exchange(waitingText_, {})) shown->hide();
}

void ScreenFeedback::showGuardMask() {
    // Calls are not counted: a second show keeps the mask that stands, and one hide removes it.
    if (guardMask_) return;
    const auto mask = runningScene().addChild(make<Layout>(visibleSize()), kPopUpOrder);
    mask->setBackGroundColor(kGuardColor);
    // Without this the plate would darken the screen but let touches through.
    mask->setTouchEnabled(true);
    guardMask_ = mask;
}

// The handle is not reset here; `showGuardMask` relies on it testing false once the node is gone.
void ScreenFeedback::hideGuardMask() {
    if (guardMask_) guardMask_->removeFromParent();
}

std::unique_ptr<InputMask> ScreenFeedback::makeMask() {
    return std::make_unique<WaitingMask>();
}

}  // namespace morvask
