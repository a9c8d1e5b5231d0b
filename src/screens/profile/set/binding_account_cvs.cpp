/*
 * Builds a form of three rows, address, password and repeated password, and sends the first two to
 * bind an account. Each edit of a row runs updateBindingButtonState(), which judges the rows
 * through the static checks, sets their marks and enables the button only when all three pass.
 * binding() checks nothing itself and relies on that button state. Once the server accepts, the
 * device's login record is updated and the popup around the form closes after the notice is
 * answered; after a refusal a notice appears and the form stays filled in.
 */
#include "screens/profile/set/binding_account_cvs.h"

#include "base/string_utils.h"
#include "game/error_code.h"
#include "game/login/login_requests.h"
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

constexpr double kCaptionLeft = 20;
constexpr Size kFieldCaption{140, 50};
constexpr Size kFieldSize{300, 50};
constexpr double kFieldX = 320;
constexpr double kStateX = 510;
constexpr Size kTipSize{400, 30};
constexpr double kTipBelow = 44;
constexpr double kUidRow = 560;
constexpr double kPwdRow = 430;
constexpr double kRepeatRow = 300;
constexpr Vec2 kBindAt{280, 110};
constexpr double kFullToastSeconds = 0.8;

constexpr const char* kPasses = "needEnoughIcon.png";
constexpr const char* kFails = "needNotEnoughIcon.png";

// Explicit ranges keep the answer independent of the locale and defined for negative char values,
// which std::isalnum is not. The bytes of a UTF-8 letter such as é (0xC3 0xA9) lie outside all
// three ranges, so it fails.
bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void mark(const Handle<ImageView>& state, bool passes) {
    state->showInPlace(passes ? kPasses : kFails);
}

}  // namespace

bool BindingAccountCvs::checkUidInputState(std::string_view uid) {
    const std::string stripped = trim(uid);
    return GameCfg::ACCOUNT_NAME_LEN_LIMIT.allows(StringUtils::getWCharCount(stripped)) &&
           StringUtils::isEMailUrl(stripped);
}

// all_of() holds for an empty text, so refusing an empty password rests on the minimum of the
// length limit. A space inside the text fails: "ab 1" is refused for its characters, while " ab1 "
// is judged as "ab1".
bool BindingAccountCvs::checkPwdInputState(std::string_view pwd) {
    const std::string stripped = trim(pwd);
    return GameCfg::ACCOUNT_PWD_LEN_LIMIT.allows(StringUtils::getWCharCount(stripped)) &&
           std::ranges::all_of(stripped, isAsciiLetterOrDigit);
}

bool BindingAccountCvs::cheackRePwdInputState(std::string_view pwd, std::string_view repeat) {
    const std::string stripped = trim(repeat);
    // Both sides are stripped, so "abc1 " matches "abc1". Two empty texts are equal but do not
    // pass.
    return !stripped.empty() && stripped == trim(pwd);
}

void BindingAccountCvs::init() {
    setName("bindingAccount");
    uid_ = addField(kUidRow, texts::profile::kAccountCaption, texts::profile::kAccountPlaceholder,
                    texts::profile::kAccountTip, false);
    uid_.input->setInputMode(InputMode::EmailAddress);
    pwd_ = addField(kPwdRow, texts::profile::kPasswordCaption, texts::profile::kPasswordPlaceholder,
                    texts::profile::kPasswordTip, true);
    // No tip here: the repeated password has no bounds of its own, it only has to match the row
    // above.
    repeat_ = addField(kRepeatRow, texts::profile::kRepeatCaption, texts::profile::kRepeatPlaceholder, nullptr, true);
    uid_.input->setName("bindUid");
    pwd_.input->setName("bindPwd");
    repeat_.input->setName("bindRepeat");

    bind_ = add<Button>(Language::get(texts::profile::kBind), ButtonType::LongBlue);
    bind_->setName("bind");
    bind_->setPosition(kBindAt);
    onClickHeld(*bind_, {this, &BindingAccountCvs::binding});
    // All three rows share one handler, because an edit of the password can also break its match
    // with a repeat typed earlier.
    for (const Field* field : {&uid_, &pwd_, &repeat_}) {
        listen(*field->input, EditBox::CHANGED, &BindingAccountCvs::updateBindingButtonState);
    }
    // Sets the button's first state before any edit. It reads all three inputs and bind_, so it
    // must come after they exist.
    updateBindingButtonState();
}

BindingAccountCvs::Field BindingAccountCvs::addField(double y, const char* caption, const char* placeholder,
                                                     const char* tip, bool isMasked) {
    const auto label = add<XMLLabel>(Language::get(caption), CssStyles::itemTitle24, kFieldCaption, H::Left, V::Middle);
    label->setPosition({kCaptionLeft, y - kFieldCaption.height / 2});
    Field field;
    field.input = add<InputBox>(kFieldSize);
    field.input->setPosition({kFieldX, y});
    field.input->setPlaceHolder(Language::get(placeholder));
    field.input->setPassword(isMasked);
    // Starts as failing: while the address does not pass, the two password rows are not judged and
    // show this first mark.
    field.state = add<ImageView>(kFails);
    field.state->setPosition({kStateX, y});
    if (tip) {
        // Masking also selects the bounds shown in the tip: a masked row quotes the password
        // limit, an open one the account name limit.
        const LengthLimit limit = isMasked ? GameCfg::ACCOUNT_PWD_LEN_LIMIT : GameCfg::ACCOUNT_NAME_LEN_LIMIT;
        const auto hint =
            add<XMLLabel>(Language::get(tip, limit.min, limit.max), CssStyles::gray20, kTipSize, H::Left, V::Middle);
        // The tip starts at the input's left edge, 320 - 150 = 170. For the address row its y is
        // 560 - 44 - 15 = 501.
        hint->setPosition({kFieldX - kFieldSize.width / 2, y - kTipBelow - kTipSize.height / 2});
    }
    return field;
}

void BindingAccountCvs::updateBindingButtonState() {
    // In order, up to the first that fails; a row that was not judged keeps its mark.
    bool passes = checkUidInputState(uid_.input->getText());
    mark(uid_.state, passes);
    if (passes) {
        passes = checkPwdInputState(pwd_.input->getText());
        mark(pwd_.state, passes);
    }
    if (passes) {
        passes = cheackRePwdInputState(pwd_.input->getText(), repeat_.input->getText());
        mark(repeat_.state, passes);
    }
    bind_->setEnabled(passes);
    bind_->setIsGray(!passes);
}

void BindingAccountCvs::binding() {
    // Copied into the callback, so that the record stored later holds what was sent even if the
    // fields are edited before the reply.
    const std::string uid = uid_.input->getText();
    const std::string pwd = pwd_.input->getText();
    using Failure = protocol::BindingAccount::Failure;
    exec(BindingAccountCommand{{uid, pwd}},
         {this, [this, uid, pwd](ReturnCode, const BindingAccountCommand::Reply& reply) {
              if (reply.state == ReturnCode::SUCCESS) {
                  // Starts from the stored record, so that fields not set below, such as serverId,
                  // keep their values.
                  LoginData account = DataStorage::getLoginData().value_or(LoginData{});
                  account.uid = uid;
                  account.pwd = pwd;
                  account.isTourist = false;
                  DataStorage::putLoginData(account);
                  MUIAlter::show({.info = Language::get(texts::profile::kBound),
                                  .callback = {this, [this](AlterFlag) { AbstractAlter::hideAround(*this); }}});
                  return;
              }
              // Must come before the general REGISTER_FAIL branch, which reports each remaining
              // failure of that state as an account already taken.
              if (reply.state == ReturnCode::REGISTER_FAIL && reply.failure == Failure::REGISTER_COUNT_FULL) {
                  std::string lines;
                  // Escaped because the notice's text is markup, in which the <br/> tags are meant
                  // to act but an address is not.
                  for (const std::string& bound : reply.boundAccounts) lines += "<br/>" + XMLDecoder::escape(bound);
                  MUIAlter::show({.info = Language::get(texts::profile::kDeviceFull, lines)});
                  return;
              }
              if (reply.state == ReturnCode::REGISTER_FAIL) {
                  MUIAlter_singleLine::show(
                      {.info = Language::get(texts::profile::kAccountTaken), .showSecond = kFullToastSeconds});
                  return;
              }
              MUIAlter_singleLine::show({.info = ErrorCode::getErrInfo(reply.state)});
          }});
}

}  // namespace morvask
