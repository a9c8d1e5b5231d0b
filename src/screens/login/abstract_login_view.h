#pragma once

#include <optional>
#include <string>

#include "engine/widgets/layout.h"
#include "services/login_data.h"

namespace morvask {

class Button;
class CommunicationWaitingMask;

/// The screen from which the player enters the game: the account, the server, and the road from the enter button to
/// NET_LOGIN_SUCC on CommonBroadcast. A subclass gets the account, in its `init`, and lets the player change it.
class AbstractLoginView : public Layout {
protected:
    AbstractLoginView();

    virtual void enterUNameInputView() = 0;
    virtual void enterGame();
    virtual void loginSuccHandler();
    virtual void loginFailHandler(const std::string& errInfo, bool isForceUpdate);

    /// The account is known: shows the three controls.
    void getLoginDataComplete();
    void updateUserInfo();
    void playEnterEff();
    void playExitEff(Callback<> completeCallback = {});

    /// Ends the attempt: no connection, no mask, the controls still out of sight.
    void stopLogin();
    void backToReady();

    std::optional<LoginData> loginData_;
    Handle<Button> uiEnter_;
    Handle<Button> uiUName_;
    Handle<Button> uiSName_;

private:
    enum class Phase { Ready, Connecting, LoggingIn };

    void listenToConnection();
    void enterServerSelectView();
    void setEnabledEnterButton(bool value);
    void initConnect();
    void login();
    void failWith(const char* textKey);
    /// With the controls logged: where they stand, once they have come in.
    void logControls() const;

    Phase phase_ = Phase::Ready;
    /// From the enter button's tap until the attempt ends.
    bool isEntering_ = false;
    Handle<CommunicationWaitingMask> loginTip_;
};

}  // namespace morvask
