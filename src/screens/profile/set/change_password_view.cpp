/*
 * Shows the account and its server above three masked inputs, and changes the password through the
 * server. change() reads the inputs and passes them to check(), which returns the key of the first
 * failed rule or an empty view. A failure is shown by alert() and nothing is sent. Otherwise the
 * request goes out, and only a successful reply updates the device's login record and clears the
 * inputs; after an error they keep their text for another try.
 */
#include "screens/profile/set/change_password_view.h"

#include "base/string_utils.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "game/error_code.h"
#include "game/login/login_requests.h"
#include "game/login/server_list_mgr.h"
#include "rules/game_cfg.h"
#include "screens/common/held_button.h"
#include "screens/profile/profile_texts.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/input_box.h"
#include "ui/popups/mui_alter.h"
#include "ui/text/xml_decoder.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kFormTop = 60;
constexpr Size kLineSize{560, 40};
constexpr double kLineStep = 50;
constexpr double kInputsTop = 260;
constexpr double kInputStep = 130;
constexpr double kCaptionAbove = 46;
constexpr Size kInputSize{480, 56};
constexpr double kButtonBelow = 110;

// A limit is passed only for a text that has places for its two bounds; other texts are fetched
// without arguments.
void alert(std::string_view key, std::optional<LengthLimit> limit = {}) {
    MUIAlter::show({.info = limit ? Language::get(key, limit->min, limit->max) : Language::get(key)});
}

}  // namespace

// The order decides which message appears when several rules fail. With "old1" stored, a current
// password of "old2" is reported as wrong whatever the new ones are; with nothing stored, the same
// input goes on to the checks of the new password. The returned views point at constants, so they
// stay valid after the call.
std::string_view ChangePasswordView::check(std::string_view current, std::string_view fresh, std::string_view repeat,
                                           const std::optional<std::string>& stored) {
    const LengthLimit limit = GameCfg::ACCOUNT_PWD_LEN_LIMIT;
    if (current.empty()) return texts::profile::kNoCurrentPassword;
    // A device without a key ring stores no password; the server judges the current one then.
    if (stored && current != *stored) return texts::profile::kWrongCurrentPassword;
    if (fresh.empty() || repeat.empty()) return texts::profile::kNoNewPassword;
    if (!limit.allows(StringUtils::getCount(fresh))) return texts::profile::kNewPasswordLength;
    if (fresh != repeat) return texts::profile::kPasswordsDiffer;
    return {};
}

void ChangePasswordView::init() {
    setWindowTitle(Language::get(texts::profile::kChangePassword));
    REL::relParent(add<ImageView>("viewBack.png", Stretch::Nine));
    const Size area = uiContainer()->getContentSize();
    const LoginData account = DataStorage::getLoginData().value_or(LoginData{});
    const ServerListMgr& servers = ServerListMgr::get();
    // The server is looked up only when the list has entries; with an empty list the line shows an
    // empty name.
    const std::string serverName = servers.getServerList().empty() ? "" : servers.getServerData(account.serverId).name;
    const std::array lines{Language::get(texts::profile::kAccountLine, XMLDecoder::escape(account.uid)),
                           Language::get(texts::profile::kServerLine, XMLDecoder::escape(serverName))};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = add<XMLLabel>(lines[i], CssStyles::default24, kLineSize, H::Left, V::Middle);
        // Lines run downwards from the top edge: the first lies at height - 60 - 40 = height -
        // 100, the second 50 lower at height - 150.
        line->setPosition({(area.width - kLineSize.width) / 2,
                           area.height - kFormTop - kLineStep * static_cast<double>(i) - kLineSize.height});
    }
    const double top = area.height - kInputsTop;
    current_ = addInput(top, texts::profile::kCurrentPassword, "currentPassword");
    fresh_ = addInput(top - kInputStep, texts::profile::kNewPassword, "newPassword");
    repeat_ = addInput(top - 2 * kInputStep, texts::profile::kNewPasswordAgain, "repeatPassword");
    const auto button = add<Button>(Language::get(texts::profile::kConfirmChange), ButtonType::LongBlue);
    button->setName("changePassword");
    // Measured from the first input: 260 down to the third one and 110 more, so 370 below top, or
    // 630 below the upper edge of the area.
    button->setPosition({area.width / 2, top - 2 * kInputStep - kButtonBelow});
    onClickHeld(*button, {this, &ChangePasswordView::change});
}

Handle<InputBox> ChangePasswordView::addInput(double y, const char* caption, const char* name) {
    const Size area = uiContainer()->getContentSize();
    const auto label = add<XMLLabel>(Language::get(caption), CssStyles::itemTitle24, kLineSize, H::Left, V::Middle);
    // Places the caption at y + 46 - 20 = y + 26, with its left edge in line with the input's, not
    // with the wider text lines above.
    label->setPosition({(area.width - kInputSize.width) / 2, y + kCaptionAbove - kLineSize.height / 2});
    const auto input = add<InputBox>(kInputSize);
    input->setName(name);
    input->setPosition({area.width / 2, y});
    input->setPassword(true);
    // Caps the length while typing; the lower bound can only be judged in check(), once the text
    // is complete.
    input->setMaxLength(GameCfg::ACCOUNT_PWD_LEN_LIMIT.max);
    return input;
}

void ChangePasswordView::change() {
    // As typed: neither stripped nor changed.
    const std::string current = current_->getText();
    const std::string fresh = fresh_->getText();
    const std::string repeat = repeat_->getText();
    // Both a missing record and a record without a password reach check() as nullopt, which skips
    // the comparison on the device.
    const std::optional<LoginData> stored = DataStorage::getLoginData();
    const std::string_view failed = check(current, fresh, repeat, stored ? stored->pwd : std::nullopt);
    if (!failed.empty()) {
        // The comparison is by content, not by address. Only the length message receives the
        // bounds.
        return alert(failed, failed == texts::profile::kNewPasswordLength
                                 ? std::optional{GameCfg::ACCOUNT_PWD_LEN_LIMIT}
                                 : std::nullopt);
    }
    exec(ChangePasswordCommand{{current, fresh}},
         {this, [this, fresh](ReturnCode state) {
              if (state != ReturnCode::SUCCESS) return ErrorCode::popErrorCodeTip(state);
              // Read again when the reply arrives, so the update applies to the record as it is
              // then. Without a record none is created, though the password has changed on the
              // server.
              if (std::optional<LoginData> account = DataStorage::getLoginData()) {
                  account->pwd = fresh;
                  DataStorage::putLoginData(*account);
              }
              for (const auto& input : {current_, fresh_, repeat_}) input->setText("");
              alert(texts::profile::kPasswordChanged);
          }});
}

}  // namespace morvask
