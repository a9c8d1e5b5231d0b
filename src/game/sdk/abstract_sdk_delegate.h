#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"

namespace morvask {

/// The player and the server, as the stores want to be told.
struct RoleData {
    std::int64_t roleId = 0;
    std::string roleName;
    int roleLv = 0;
    int zoneId = 0;
    std::string zoneName;
};

/// What the next press of the login button does.
enum class LoginState { LOGIN_STATE_LOGIN, LOGIN_STATE_RELOGIN, LOGIN_STATE_SWITCH, LOGIN_STATE_LOGINED };

/// The client's side of a store SDK: it calls the phone's side, keeps the SDK's last login, and turns the SDK's
/// messages into events. A message is handled in the frame after it came, never inside a call.
class AbstractSDKDelegate : public Manager<AbstractSDKDelegate> {
public:
    static constexpr Event<> EVT_TYPE_INIT_COMPLETE{"evt_type_init_complete"};
    /// The getters already give the new login. A switch of account ends with these two events as well.
    static constexpr Event<> EVT_TYPE_LOGIN_SUCCESS{"evt_type_login_success"};
    static constexpr Event<> EVT_TYPE_LOGIN_FAILURE{"evt_type_login_failure"};
    static constexpr Event<> EVT_TYPE_LOGINOUT{"evt_type_loginout"};
    static constexpr Event<> EVT_TYPE_SWITCH_ACCOUNT_START{"evt_type_switch_account_start"};
    /// Another account has logged in on the SDK's own pages during play: the client must return to login.
    static constexpr Event<> EVT_TYPE_ACCOUNT_REPLACED{"evt_type_account_replaced"};
    static constexpr Event<> EVT_TYPE_PAY_SUCCESS{"evt_type_pay_success"};
    static constexpr Event<> EVT_TYPE_PAY_FAILURE{"evt_type_pay_failure"};
    static constexpr Event<> EVT_TYPE_SHARE_SUCCESS{"evt_type_share_success"};
    static constexpr Event<> EVT_TYPE_SHARE_FAILURE{"evt_type_share_failure"};

    virtual void doLogin() = 0;
    virtual void doSwitchAccount() = 0;
    /// In the device's browser, unless the SDK opens links itself.
    virtual void doOpenUrl(const std::string& link);

    /// Called after each login and each change of level; a store that does not ask for it is told nothing.
    virtual void trakingEnterGame(const RoleData&) {}
    virtual void trakingUpdateUserInfo(const RoleData&) {}

    /// False while the server list must wait for EVT_TYPE_INIT_COMPLETE, as it must on the aggregator's build.
    virtual bool getIsInited() const { return true; }
    /// The store channel as the SDK names it; empty when it names none.
    const std::string& getChannelId() const { return channelId_; }
    /// The store channel that the server list is asked for, from PlatformCodes.
    virtual std::optional<int> getPlatformCode() const { return std::nullopt; }

    /// The last login, which outlasts a logout. Empty before the first.
    const std::string& getUid() const { return login_.uid; }
    const std::string& getUserName() const { return login_.userName; }
    const std::string& getAccessToken() const { return login_.accessToken; }
    bool getIsTourist() const { return login_.isTourist; }

    void setLoginState(LoginState state) { loginState_ = state; }
    LoginState getLoginState() const { return loginState_; }

protected:
    struct Login {
        std::string uid;
        std::string userName;
        std::string accessToken;
        bool isTourist = false;
    };

    /// `name` heads the delegate's log lines.
    explicit AbstractSDKDelegate(std::string_view name) : name_{name} {}

    void acceptLogin(Login login);
    void setChannelId(std::string channelId) { channelId_ = std::move(channelId); }

private:
    std::string_view name_;
    Login login_;
    LoginState loginState_ = LoginState::LOGIN_STATE_LOGIN;
    std::string channelId_;
};

/// The build's delegate; null when it has none, or none of that kind.
template <class Delegate = AbstractSDKDelegate>
Delegate* SDK_Delegate() {
    return dynamic_cast<Delegate*>(AbstractSDKDelegate::find());
}

}  // namespace morvask
