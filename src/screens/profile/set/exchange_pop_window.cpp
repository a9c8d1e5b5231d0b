/*
 * Asks for a gift code in a popup and sends it to the server. show() wraps the form in an alert
 * without buttons of its own, so the form brings its redeem button. redeem() lets check() refuse a
 * blank or overlong code first, and closes the popup only after success.
 */
#include "screens/profile/set/exchange_pop_window.h"

#include "base/string_utils.h"
#include "game/error_code.h"
#include "game/player/profile_requests.h"
#include "rules/game_cfg.h"
#include "screens/common/held_button.h"
#include "screens/common/popups/award_views.h"
#include "screens/profile/profile_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/input_box.h"
#include "ui/popups/mui_alter.h"

namespace morvask {
namespace {

constexpr Size kCodeInput{460, 56};
constexpr double kInputY = 130;
constexpr double kRedeemY = 40;

}  // namespace

void ExchangePopWindow::show() {
    MUIAlter::show({.info = make<ExchangePopWindow>(),
                    .title = Language::get(texts::profile::kGiftCode),
                    .flag = AlterButtons::None,
                    .isShowCloseButton = true});
}

std::string_view ExchangePopWindow::check(std::string_view code) {
    // Blank is tested before the length, so a text of nothing but spaces is reported as no code,
    // however long it is.
    if (isBlank(code)) return texts::profile::kNoGiftCode;
    if (StringUtils::getCount(code) > GameCfg::EXCHANGE_LIMIT) return texts::profile::kGiftCodeTooLong;
    return {};
}

void ExchangePopWindow::init() {
    setName("giftCode");
    input_ = add<InputBox>(kCodeInput);
    input_->setName("giftCodeInput");
    // The same limit is enforced again in check(), which does not depend on the input box.
    input_->setMaxLength(GameCfg::EXCHANGE_LIMIT);
    input_->setPosition({getWidth() / 2, kInputY});
    const auto redeem = add<Button>(Language::get(texts::profile::kRedeem), ButtonType::LongYellow);
    redeem->setName("redeem");
    redeem->setPosition({getWidth() / 2, kRedeemY});
    onClickHeld(*redeem, {this, &ExchangePopWindow::redeem});
}

void ExchangePopWindow::redeem() {
    // Sent as typed: a space at either end goes with it.
    const std::string code = input_->getText();
    if (const std::string_view failed = check(code); !failed.empty()) {
        // The limit goes along with either message; it is the number that the text for an overlong
        // code shows.
        MUIAlter::show({.info = Language::get(failed, GameCfg::EXCHANGE_LIMIT)});
        return;
    }
    exec(ExchangeCommand{code}, {this, [this](ReturnCode state, const ExchangeCommand::Reply& award) {
                                     // An error leaves the popup open with the code still in it,
                                     // ready to be corrected.
                                     if (state != ReturnCode::SUCCESS) return ErrorCode::popErrorCodeTip(state);
                                     AbstractAlter::hideAround(*this);
                                     // A code can succeed with an empty award; then the popup just
                                     // closes.
                                     if (!award.isEmpty()) AwardDataDecoder::showSuccessWindow(award);
                                 }});
}

}  // namespace morvask
