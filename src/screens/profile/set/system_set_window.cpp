/*
 * Lays out the settings as a two-column grid and sends a press on any of its buttons through act,
 * which opens a window or pop-up or goes back to the login. The build's store, empty when there is
 * none, decides which buttons exist and who handles the account. The account button is kept in a
 * member, because its label depends on whether the player is a guest and can change while the
 * window is open. Login data is read from storage at each use, never held by the window.
 */
#include "screens/profile/set/system_set_window.h"

#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/connection/return_to_login.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "game/sdk/tavrix_delegates.h"
#include "platform/deployment.h"
#include "screens/common/pick_lists/language_list_cvs.h"
#include "screens/common/pick_lists/server_list_cvs.h"
#include "screens/profile/profile_texts.h"
#include "screens/profile/set/binding_account_cvs.h"
#include "screens/profile/set/change_password_view.h"
#include "screens/profile/set/exchange_pop_window.h"
#include "screens/profile/set/switch_tip_views.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

namespace morvask {
namespace {

constexpr double kPanelTop = 80;
constexpr double kSlotTop = 80;
constexpr double kSlotStep = 120;
constexpr double kColumnOffset = 140;
constexpr Size kContactPanel{544, 226};
constexpr double kContactMargin = 24;

// For the account entry this is only the label the button is built with; init replaces it once the
// grid stands.
const char* labelOf(SystemSetWindow::Entry entry) {
    using Entry = SystemSetWindow::Entry;
    switch (entry) {
        case Entry::SwitchAccount: return texts::profile::kSwitchAccount;
        case Entry::Server: return texts::profile::kServer;
        case Entry::GameSettings: return texts::profile::kGameSettings;
        case Entry::Language: return texts::profile::kLanguage;
        case Entry::PayPrompts: return texts::profile::kPayPrompts;
        case Entry::Notifications: return texts::profile::kNotifications;
        case Entry::Account: return texts::profile::kLinkAccount;
        case Entry::Contact: return texts::profile::kContact;
        case Entry::GiftCode: return texts::profile::kGiftCode;
    }
    return "";
}

// With no login data stored the answer is false, so the account button then speaks of the password
// and opens the password page.
bool isGuest() {
    const std::optional<LoginData> account = DataStorage::getLoginData();
    return account && account->isTourist;
}

}  // namespace

// Without a store the grid has nine buttons. Tavrix has six, the five common ones and the account;
// PLATFORM_360 has seven, with neither account nor gift code; another store has eight, lacking
// only the account.
std::vector<SystemSetWindow::Entry> SystemSetWindow::entriesOf(std::optional<SDKType> store) {
    // An empty store compares unequal to any value, so a build without a store counts as not
    // Tavrix.
    const bool isTavrix = store == SDKType::PLATFORM_TAVRIX;
    std::vector<Entry> entries;
    if (!isTavrix) entries.push_back(Entry::SwitchAccount);
    for (const Entry entry :
         {Entry::Server, Entry::GameSettings, Entry::Language, Entry::PayPrompts, Entry::Notifications}) {
        entries.push_back(entry);
    }
    if (!store || isTavrix) entries.push_back(Entry::Account);
    if (!isTavrix) entries.push_back(Entry::Contact);
    if (!store || (store != SDKType::PLATFORM_360 && !isTavrix)) entries.push_back(Entry::GiftCode);
    return entries;
}

void SystemSetWindow::init() {
    setWindowTitle(Language::get(texts::profile::kSettings));
    REL::relParent(add<ImageView>("viewBack.png", Stretch::Nine));
    const auto panel = add<ImageView>("setBottom.png");
    panel->setName("setBottom");
    REL::toParent(H::Center, V::Top, panel, 0, kPanelTop);

    const std::vector<Entry> entries = entriesOf(CUR_SDK());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry entry = entries[index];
        const auto button = panel->add<Button>(Language::get(labelOf(entry)), "button_set.png", "button_set.png");
        // The name follows the place in the grid, not the entry: set1 is the account switch
        // without a store but the server choice on Tavrix.
        button->setName("set" + std::to_string(index + 1));
        // Two buttons to a row: index 5 lands in row 2, right column, 240 below the first row.
        const int row = static_cast<int>(index) / 2;
        const double x = panel->getWidth() / 2 + (index % 2 == 0 ? -kColumnOffset : kColumnOffset);
        button->setPosition({x, panel->getHeight() - kSlotTop - kSlotStep * row - button->getHeight() / 2});
        button->onClick(this, [this, entry] { act(entry); });
        if (entry == Entry::Account) accountButton_ = button;
    }
    // Empty on stores other than Tavrix, whose grid has no account button.
    if (accountButton_) {
        // On Tavrix the delegate knows whether the player is a guest, not the stored login;
        // without a delegate the label is that of an existing account.
        if (CUR_SDK() == SDKType::PLATFORM_TAVRIX) {
            const auto* sdk = SDK_Delegate();
            accountButton_->setString(
                Language::get(sdk && sdk->getIsTourist() ? texts::profile::kLinkAccount : texts::profile::kMyAccount));
        } else {
            updateBindingAccountBtnState();
        }
    }
}

// Does nothing on a store's build, so the label that init chose for Tavrix stays.
void SystemSetWindow::updateBindingAccountBtnState() {
    if (!accountButton_ || CUR_SDK()) return;
    accountButton_->setString(Language::get(isGuest() ? texts::profile::kLinkAccount : texts::profile::kPassword));
}

void SystemSetWindow::act(Entry entry) {
    switch (entry) {
        case Entry::SwitchAccount: return switchAccount();
        case Entry::Server: return chooseServer();
        case Entry::GameSettings: WindowManager::open<CommonTipView>(); return;
        case Entry::Language: return enterLanguageSelectView();
        case Entry::PayPrompts: WindowManager::open<PayTipView>(); return;
        case Entry::Notifications: WindowManager::open<NoticeTipView>(); return;
        case Entry::Account: return account();
        case Entry::Contact: {
            auto contact = make<Layout>(kContactPanel);
            contact->setName("contact");
            // The margin is taken off both sides, which leaves the text 496 by 178.
            const auto text = contact->add<XMLLabel>(
                Language::get(texts::profile::kContactText), CssStyles::default24,
                Size{kContactPanel.width - 2 * kContactMargin, kContactPanel.height - 2 * kContactMargin}, H::Left,
                V::Top);
            REL::toParent(H::Center, V::Middle, text);
            MUIAlter_noTitle::show({.info = std::move(contact)});
            return;
        }
        case Entry::GiftCode: ExchangePopWindow::show(); return;
    }
}

void SystemSetWindow::switchAccount() {
    // On a store's build the next press of the login's enter button asks the store for another account.
    if (CUR_SDK()) {
        // Without a delegate the request is skipped, but the return to the login still follows.
        if (auto* sdk = SDK_Delegate()) sdk->setLoginState(LoginState::LOGIN_STATE_SWITCH);
    }
    Back2LoginScenceCommand();
}

void SystemSetWindow::chooseServer() {
    const std::optional<LoginData> stored = DataStorage::getLoginData();
    if (!stored) return;
    // Shared by both callbacks: the list writes the chosen id into the copy, and the pop-up's
    // callback reads it from there. Storage stays untouched until then.
    auto copy = std::make_shared<LoginData>(*stored);
    // Unowned: the choice stands once the pop-up has gone; it holds only the copy.
    MUIAlter_custom::show(
        {.info = make<ServerListCvs>(copy->serverId, Callback<int>::unowned([copy](int id) { copy->serverId = id; })),
         .triggerCloseMethod = CloseMethod::Outside,
         .callback = Callback<AlterFlag>::unowned([copy](AlterFlag) {
             const std::optional<LoginData> now = DataStorage::getLoginData();
             // Compared with what is stored now: going from server 3 to 5 and back to 3 leaves
             // everything as it was, and the player stays in the game.
             if (now && now->serverId == copy->serverId) return;
             // Stored before the return, so the login already finds the new server.
             DataStorage::putLoginData(*copy);
             Back2LoginScenceCommand();
         })});
}

void SystemSetWindow::enterLanguageSelectView() {
    // Unowned: the new language ends the stay in the game however the window fares.
    MUIAlter::show({.info = make<LanguageListCvs>(Callback<>::unowned([] { Back2LoginScenceCommand(); })),
                    .title = Language::get(texts::profile::kLanguage),
                    .flag = AlterButtons::None});
}

// Tavrix opens its own user centre; otherwise a guest is offered linking and anyone else the
// password page.
void SystemSetWindow::account() {
    if (CUR_SDK() == SDKType::PLATFORM_TAVRIX) {
        if (auto* sdk = SDK_Delegate<TavrixDelegate>()) sdk->doOpenUserCenter();
        return;
    }
    if (!isGuest()) {
        WindowManager::open<ChangePasswordView>();
        return;
    }
    // This callback belongs to the window, since it touches the window's button. It ignores the
    // flag and reads the stored login again, so the label is right whether or not the account was
    // linked.
    MUIAlter::show({.info = make<BindingAccountCvs>(),
                    .flag = AlterButtons::None,
                    .callback = {this, [this](AlterFlag) { updateBindingAccountBtnState(); }}});
}

}  // namespace morvask
