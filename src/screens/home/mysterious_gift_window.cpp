/*
 * Builds the gift's pop-up in code and leaves its course to TimedAwardView. The init method lays
 * out the award area, picture, countdown and claim button; start then shows the award or calls
 * check to ask for it. Both a check that brings no gift and a refused claim are told to the
 * player.
 */
#include "screens/home/mysterious_gift_window.h"

#include "engine/scene/rel.h"
#include "game/activities/fixed_requests.h"
#include "game/error_code.h"
#include "game/states/set_states.h"
#include "screens/home/bar/bar_parts.h"
#include "screens/home/home_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"
#include "ui/popups/popup_parts.h"

namespace morvask {
namespace {

constexpr Size kGiftSize{520, 400};
constexpr Size kAwardBackSize{520, 124};
constexpr double kAwardMargin = 12;
constexpr Vec2 kPicturePlace{260, 196};
// Centred on the picture: 185 + 150 / 2 is 260, which is also half the panel's width.
constexpr Rect kGiftCountdownBox{185, 100, 150, 27};

}  // namespace

void MysteriousGiftWindow::show() {
    MUIPop::panel(Language::get(texts::home::kMysteryGift), make<MysteriousGiftWindow>());
}

MysteriousGiftWindow::MysteriousGiftWindow() : TimedAwardView{SetStates::get().giftState} {}

void MysteriousGiftWindow::init() {
    setContentSize(kGiftSize);
    const auto awardBack = add<ImageView>("canvasBack.png", Stretch::Nine);
    awardBack->setContentSize(kAwardBackSize);
    REL::toParent(H::Center, V::Top, awardBack, 0, kAwardMargin);
    const auto awardArea = awardBack->add<Layout>();
    REL::relParent(awardArea, kAwardMargin, kAwardMargin);

    popup::addPicture(*this, "mysteriousGift.png", kPicturePlace);
    // Must exist before start, which has the first time written into it through showTimeLeft.
    countdown_ = popup::addText(*this, {}, kGiftCountdownBox, H::Center, CssStyles::yellow26);
    const auto claimButton = add<Button>(Language::get(texts::home::kClaim), ButtonType::Green);
    claimButton->setName("claim");
    REL::toParent(H::Center, V::Bottom, claimButton);
    start(awardArea, claimButton);
}

void MysteriousGiftWindow::check() {
    exec(CheckMysteriousGiftCommand{},
         {this, [this] {
              // The reply is judged by the state: if that still holds no gift, a message opens;
              // otherwise showAward has already placed the row.
              if (!showAward()) MUIAlter_noTitle::show({.info = Language::get(texts::home::kGiftCouldntLoadedTry)});
          }});
}

void MysteriousGiftWindow::claim() {
    // Unowned: it captures nothing; a refusal is told after the window has closed too.
    exec(GetMysteriousGiftCommand{}, GetMysteriousGiftCommand::Done::unowned([](ReturnCode state) {
             // Success gives no toast here.
             if (state != ReturnCode::SUCCESS) MUIPop::toast(ErrorCode::getErrInfo(state));
         }));
}

void MysteriousGiftWindow::showTimeLeft(double seconds) {
    countdown_->setString(countdownText(seconds));
}

}  // namespace morvask
