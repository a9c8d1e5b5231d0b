#include "screens/login/login_input_box.h"

#include "base/log.h"
#include "base/string_utils.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "screens/login/login_texts.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/buttons/toggle_button.h"
#include "ui/input_box.h"
#include "ui/popups/mui_alter.h"
#include "ui/text/xml_decoder.h"

namespace morvask {
namespace {

// The guest's key has a row of its own at the bottom, inside the frame: below the frame it lay on the login view's
// own account caption, which the pop-up's veil only dims.
constexpr Size kLoginPanelSize{520, 350};
constexpr double kCaptionWidth = 124;
constexpr double kInputGap = 12;
constexpr Size kFieldSize{372, 60};
constexpr double kNameY = 306;
constexpr double kPasswordY = 228;
constexpr double kButtonsY = 124;
constexpr double kButtonsSpread = 120;
constexpr double kGuestY = 44;
constexpr double kLoginRowHeight = 60;
constexpr double kDropDownHeight = 190;
constexpr double kToastSeconds = 0.8;

/// One earlier account, with its delete button.
class LoginHistoryItem : public Layout {
public:
    LoginHistoryItem(const std::string& uid, Callback<> onDelete) : Layout{{kFieldSize.width, kLoginRowHeight}} {
        const auto label = add<XMLLabel>(XMLDecoder::escape(uid), CssStyles::default22, Size{}, H::Left, V::Middle);
        REL::relParent(label, kInputGap, kLoginRowHeight);
        const auto remove = add<Button>("", "deleteIcon.png");
        remove->setName("delete " + uid);
        remove->onClick(std::move(onDelete));
        REL::toParent(H::Right, V::Middle, remove);
    }
};

std::optional<LoginData> lastOwnAccount() {
    std::optional<LoginData> last = DataStorage::getLoginData();
    return last && !last->isTourist ? last : std::nullopt;
}

}  // namespace

LoginInputBox::LoginInputBox(LoginData loginData, Callback<const LoginData&> onEdit, Callback<> onDone)
    : Layout{kLoginPanelSize},
      loginData_{std::move(loginData)},
      onEdit_{std::move(onEdit)},
      onDone_{std::move(onDone)} {}

void LoginInputBox::init() {
    name_ = addField("account", "ug_loginInput_nameCap", kNameY);
    name_->setInputMode(InputMode::EmailAddress);
    password_ = addField("password", "ug_loginInput_pwdCap", kPasswordY);
    password_->setPassword(true);
    if (!loginData_.isTourist) {
        name_->setText(loginData_.uid);
        password_->setText(loginData_.pwd.value_or(""));
    }
    addButtons();
    addDnList();
}

Handle<InputBox> LoginInputBox::addField(const char* name, const char* captionKey, double y) {
    add<XMLLabel>(Language::get(captionKey), CssStyles::default24, Size{kCaptionWidth, kFieldSize.height}, H::Right,
                  V::Middle)
        ->setPosition({0, y - kFieldSize.height / 2});
    const auto field = add<InputBox>(kFieldSize, make<Scale9Sprite>("downListBack.png"));
    field->setName(name);
    field->setPosition({kCaptionWidth + kInputGap + kFieldSize.width / 2, y});
    listen(*field, EditBox::CHANGED, &LoginInputBox::takeFields);
    return field;
}

void LoginInputBox::addButtons() {
    const auto place = [this](const char* textKey, ButtonType type, Vec2 offset) {
        const auto button = add<Button>(Language::get(textKey), type);
        button->setName(textKey);
        button->setPosition(offset + Vec2{kLoginPanelSize.width / 2, 0});
        return button;
    };
    place("ug_retPWD", ButtonType::Blue, {-kButtonsSpread, kButtonsY})->onClick(this, [] {
        logInfo("<LoginInputBox>: a password cannot be retrieved from here");
    });
    place("ug_login", ButtonType::Blue, {kButtonsSpread, kButtonsY})->onClick(this, &LoginInputBox::loginHandler);
    place("ug_touristLogin", ButtonType::Yellow, {0, kGuestY})->onClick(this, &LoginInputBox::loginAsGuest);
}

void LoginInputBox::takeFields() {
    loginData_.isTourist = false;
    loginData_.uid = name_->getText();
    loginData_.pwd = password_->getText();
    onEdit_(loginData_);
}

void LoginInputBox::loginHandler() {
    for (const auto& [field, complaint] : {std::pair{name_, "ug_uidIsEmpty"}, {password_, "ug_pwdIsEmpty"}}) {
        if (!isBlank(field->getText())) continue;
        MUIAlter_singleLine::show({.info = Language::get(complaint), .showSecond = kToastSeconds});
        return;
    }
    takeFields();
    finish();
}

void LoginInputBox::loginAsGuest() {
    loginData_ = {.uid = DataStorage::getUniqueId().value_or(""), .isTourist = true, .serverId = loginData_.serverId};
    onEdit_(loginData_);
    finish();
}

void LoginInputBox::finish() {
    onDone_();
    AbstractAlter::hideAround(*this);
}

void LoginInputBox::addDnList() {
    toggle_ = add<ToggleButton>("arrow_dn.png", "arrow_up.png");
    toggle_->setName("history");
    REL::toOther(H::Right, V::Middle, toggle_, name_);
    listen(*toggle_, ToggleButton::CHANGE, [this] {
        dropDown_->setVisible(toggle_->getIsSelected());
        updateDnList();
    });

    dropDown_ = add<Layout>(Size{kFieldSize.width, kDropDownHeight});
    dropDown_->setVisible(false);
    REL::toOther(H::Left, V::Top, dropDown_, name_, 0, kFieldSize.height);
    const auto anywhereElse = dropDown_->add<Layout>(visibleSize() * 2);
    anywhereElse->setAnchorPoint(anchor::kCentre);
    anywhereElse->onClick(this, [this] { toggle_->setIsSelected(false); });
    REL::relParent(dropDown_->add<Scale9Sprite>("downListBack.png"));
    history_ = dropDown_->add<ListView>(dropDown_->getContentSize());
}

void LoginInputBox::updateDnList() {
    std::vector<LoginData> entries = DataStorage::getHistoryLoginData();
    if (const auto last = lastOwnAccount()) entries.insert(entries.begin(), *last);

    history_->removeAllItems();
    for (const LoginData& entry : entries) {
        if (entry.uid == name_->getText()) continue;
        if (history_->getItemCount() > 0) {
            const auto separator = make<Scale9Sprite>("itemSep.png");
            separator->stretchTo(kFieldSize.width, std::nullopt);
            history_->pushBackCustomItem(separator);
        }
        history_->add<LoginHistoryItem>(entry.uid, Callback<>{this, [this, entry] { deleteHistoryItem(entry.uid); }})
            ->onClick(this, [this, entry] { selectHistoryItem(entry); });
    }
}

void LoginInputBox::selectHistoryItem(const LoginData& entry) {
    name_->setText(entry.uid);
    password_->setText(entry.pwd.value_or(""));
    takeFields();
    toggle_->setIsSelected(false);
}

void LoginInputBox::deleteHistoryItem(const std::string& uid) {
    if (const auto last = lastOwnAccount(); last && last->uid == uid) {
        const auto onAnswer = [this](AlterFlag flag) {
            if (flag != FLAG_OK) return;
            DataStorage::putLoginData(std::nullopt);
            updateDnList();
        };
        MUIAlter::show({.info = Language::get(texts::login::kAccountLastPlayedRemove),
                        .flag = AlterButtons::CancelAndConfirm,
                        .callback = {this, onAnswer}});
        return;
    }
    std::vector<LoginData> entries = DataStorage::getHistoryLoginData();
    if (const auto found = std::ranges::find(entries, uid, &LoginData::uid); found != entries.end())
        entries.erase(found);
    DataStorage::putHistoryLoginData(entries);
    updateDnList();
}

}  // namespace morvask
