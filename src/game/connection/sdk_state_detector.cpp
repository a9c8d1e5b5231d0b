/*
 * Ties the store SDK's logout and account-change events to the return to login. start() must run
 * before either event has an effect, and both handlers end in stop(), so one start covers at most
 * one return.
 */
#include "game/connection/sdk_state_detector.h"

#include "base/event_types.h"
#include "base/log.h"
#include "game/connection/return_to_login.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "platform/deployment.h"

namespace morvask {

void SDKStateDetector::start() {
    AbstractSDKDelegate& sdk = AbstractSDKDelegate::get();
    // A return to login begun elsewhere also ends the listening.
    listen(CommonBroadcast::get(), BACK_2_LOGIN_SCENCE, &SDKStateDetector::stop);
    listen(sdk, sdk.EVT_TYPE_LOGINOUT, &SDKStateDetector::loginoutHandler);
    if (curPlatform() == TargetPlatform::Ios) {
        listen(sdk, sdk.EVT_TYPE_SWITCH_ACCOUNT_START, &SDKStateDetector::startSwitchAccountHnalder);
    }
}

void SDKStateDetector::stop() {
    CommonBroadcast::get().removeEventListenersOf(this);
    AbstractSDKDelegate::get().removeEventListenersOf(this);
}

void SDKStateDetector::loginoutHandler() {
    // Unhooked before the teardown starts, so a further SDK event during it finds no listener
    // here.
    stop();
    logInfo("<SDKStateDetector>: the store logged the player out");
    Back2LoginScenceCommand();
    AbstractSDKDelegate::get().setLoginState(LoginState::LOGIN_STATE_SWITCH);
}

void SDKStateDetector::startSwitchAccountHnalder() {
    stop();
    logInfo("<SDKStateDetector>: the store is changing the account");
    Back2LoginScenceCommand();
}

}  // namespace morvask
