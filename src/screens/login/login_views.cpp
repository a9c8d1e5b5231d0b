/*
 * Chooses the view through which the player logs in, and holds one view for the game's own
 * accounts and several for store SDKs. A view fills loginData_, calls getLoginDataComplete() and
 * from then on answers the enter button through enterGame(). The game's own view has its data at
 * once in init(), while the SDK views wait for an event. The SDK views share one flow in
 * SdkLoginView and override only the steps where their store differs.
 */
#include "screens/login/login_views.h"

#include "base/log.h"
#include "game/connection/sdk_state_detector.h"
#include "game/login/server_list_mgr.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "platform/deployment.h"
#include "screens/login/abstract_login_view.h"
#include "screens/login/login_input_box.h"
#include "screens/login/login_texts.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"

namespace morvask {
namespace {

/// The game's own accounts: the last login, or else the device's guest.
class LoginView_normal : public AbstractLoginView {
    void init() override {
        const ServerListMgr& servers = ServerListMgr::get();
        // value_or() evaluates its argument first, so the unique id and the default server are
        // asked for even when a stored login is found.
        loginData_ = DataStorage::getLoginData().value_or(LoginData{.uid = servers.getUniqueId().value_or(""),
                                                                    .isTourist = true,
                                                                    .serverId = servers.getDefaultServerData().id});
        getLoginDataComplete();
    }

    void enterGame() override {
        // Where no key ring answers, the device keeps the account's name but not its password.
        if (!loginData_->isTourist && !loginData_->pwd) return enterUNameInputView();
        AbstractLoginView::enterGame();
    }

    // The dialog takes its own copy of the data and reports each edit, which replaces loginData_
    // here. confirm() therefore needs no arguments: the edited account is already in place.
    void enterUNameInputView() override {
        const Callback<const LoginData&> onEdit{this, [this](const LoginData& edited) { loginData_ = edited; }};
        MUIAlter::show({.info = make<LoginInputBox>(*loginData_, onEdit, Callback<>{this, &LoginView_normal::confirm}),
                        .title = Language::get(texts::login::kLogIn),
                        .flag = AlterButtons::None,
                        .isShowCloseButton = true,
                        .callback = {this, &LoginView_normal::updateUserInfo}});
    }

    void confirm() {
        updateUserInfo();
        enterGame();
    }
};

/// An account from the store's SDK. Until the SDK has given one, the enter button is a start button that asks it.
class SdkLoginView : public AbstractLoginView {
protected:
    // Both listeners are attached before the SDK is asked, so an answer that comes during the call
    // itself is still heard.
    SdkLoginView() {
        listen(sdk(), sdk().EVT_TYPE_LOGIN_SUCCESS, &SdkLoginView::sdkLoginSuccessHandler);
        // The pointer names a virtual method, so a failure reaches the override of backToStart()
        // in the view at hand.
        listen(sdk(), sdk().EVT_TYPE_LOGIN_FAILURE, &SdkLoginView::backToStart);
        const LoginState state = sdk().getLoginState();
        const bool isFresh = state == LoginState::LOGIN_STATE_LOGIN || state == LoginState::LOGIN_STATE_RELOGIN;
        isFresh ? sdk().doLogin() : sdk().doSwitchAccount();
    }

    static AbstractSDKDelegate& sdk() { return AbstractSDKDelegate::get(); }

    // Without an account, either because none has come yet or because backToStart() dropped it,
    // the same button asks the SDK for one.
    void enterGame() override { loginData_ ? AbstractLoginView::enterGame() : enterUNameInputView(); }

    void enterUNameInputView() override {
        playExitEff({this, [] { sdk().doSwitchAccount(); }});
    }

    void loginSuccHandler() override {
        AbstractLoginView::loginSuccHandler();
        SDKStateDetector::get().start();
    }

    /// NetManager has shown the refusal, where the store wants it shown.
    void loginFailHandler(const std::string&, bool isForceUpdate) override {
        // The attempt is stopped in either case. A refusal that demands an update ends there, with
        // no offer of another account and no return to the ready state.
        stopLogin();
        if (isForceUpdate) return;
        offerAnotherAccount();
        backToReady();
    }

    virtual void offerAnotherAccount() { enterUNameInputView(); }

    virtual void backToStart() {
        constexpr double kFadeSeconds = 0.2;
        // Dropping the account is what turns the button into a start button, since enterGame()
        // then goes to the SDK.
        loginData_.reset();
        uiEnter_->setString(Language::get(texts::login::kStart));
        uiEnter_->setVisible(true);
        // A fade still running from before would work against the new one on the same button.
        uiEnter_->stopAllActions();
        uiEnter_->runAction(act::fadeIn(kFadeSeconds));
    }

private:
    void sdkLoginSuccessHandler() {
        // The stored login supplies what the SDK does not set here, such as the server. A guest
        // also keeps the stored uid, while a named account gets the SDK's user name.
        loginData_ =
            DataStorage::getLoginData().value_or(LoginData{.serverId = ServerListMgr::get().getDefaultServerData().id});
        loginData_->isTourist = sdk().getIsTourist();
        if (!loginData_->isTourist) loginData_->uid = sdk().getUserName();
        // The label may still be the start text that backToStart() set.
        uiEnter_->setString(Language::get(texts::login::kPlay));
        getLoginDataComplete();
    }
};

class LoginView_uc : public SdkLoginView {};
using LoginView_huaWei = LoginView_uc;

class LoginView_vivo : public SdkLoginView {
    // Passing false makes a refusal that demands an update count as an ordinary one, so another
    // account is offered here too.
    void loginFailHandler(const std::string& errInfo, bool) override { SdkLoginView::loginFailHandler(errInfo, false); }
};

class LoginView_tavrix : public SdkLoginView {
    void init() override {
        if (curPlatform() != TargetPlatform::Ios) return;
        // The switch has already begun on the SDK's side, so the exit effect plays without a
        // callback that would ask for it again.
        listen(sdk(), sdk().EVT_TYPE_SWITCH_ACCOUNT_START, [this] { playExitEff(); });
    }
};

class LoginView_1 : public SdkLoginView {
    void init() override { listen(sdk(), sdk().EVT_TYPE_LOGINOUT, &LoginView_1::backToStart); }
    // A refusal leads back to the start button, and the SDK is asked again only when the player
    // presses it.
    void offerAnotherAccount() override { backToStart(); }

    void backToStart() override {
        uiUName_->setVisible(false);
        uiSName_->setVisible(false);
        SdkLoginView::backToStart();
    }
};

/// Shows refusals itself, and watches neither the connection nor the SDK once logged in.
class LoginView_360 : public SdkLoginView {
    void enterUNameInputView() override { sdk().doSwitchAccount(); }
    void loginSuccHandler() override { AbstractLoginView::loginSuccHandler(); }

    void loginFailHandler(const std::string& errInfo, bool isForceUpdate) override {
        AbstractLoginView::loginFailHandler(errInfo, isForceUpdate);
    }

    void backToStart() override {
        logInfo("<LoginView_360>: the store's login failed");
        // If a switch fails while an account is held, that account and its enter button stay as
        // they are.
        if (!loginData_) SdkLoginView::backToStart();
    }
};

}  // namespace

NodePtr makeLoginView() {
    if (!CUR_SDK()) return make<LoginView_normal>();
    // PLATFORM_HUA_WEI leaves the switch for the return below. With no default case, a compiler
    // that checks switches can point out a new SDKType.
    switch (*CUR_SDK()) {
        case SDKType::PLATFORM_360: return make<LoginView_360>();
        case SDKType::PLATFORM_TAVRIX: return make<LoginView_tavrix>();
        case SDKType::PLATFORM_KESTRAND_1: return make<LoginView_1>();
        case SDKType::PLATFORM_UC: return make<LoginView_uc>();
        case SDKType::PLATFORM_VIVO: return make<LoginView_vivo>();
        case SDKType::PLATFORM_HUA_WEI: break;
    }
    return make<LoginView_huaWei>();
}

}  // namespace morvask
