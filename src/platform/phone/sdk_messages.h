#pragma once

/// The numbers by which the phone's side names its messages.
namespace morvask {

/// From the store SDKs on Android.
enum class SdkEvent {
    SDK_EVT_TYPE_QUICKLY_LOGIN_SUCCESS = 0,
    SDK_EVT_TYPE_LOGIN_SUCCESS = 1,
    SDK_EVT_TYPE_REGISTER_SUCCESS = 2,
    SDK_EVT_TYPE_LOGIN_FAIL = 3,
    SDK_EVT_TYPE_LOGINOUT = 4,
    SDK_EVT_TYPE_PAY_SUCCESS = 5,
    SDK_EVT_TYPE_PAY_FAILURE = 6,
    SDK_EVT_TYPE_GG_PAY_SUCCESS = 7,
    SDK_EVT_TYPE_SHARE_SUCCESS = 8,
    SDK_EVT_TYPE_SHARE_FAILURE = 9,
    SDK_EVT_TYPE_INIT_COMPLETE = 10,
    SDK_EVT_TYPE_LOGIN_STATE_INVALID = 11,
    // The rest come from the 360 SDK only.
    SDK_EVT_TYPE_GET_USER_INFO_FAILURE = 12,
    SDK_EVT_TYPE_GET_ANTI_INFO_SUCCESS = 13,
    SDK_EVT_TYPE_GET_ANTI_INFO_FAILURE = 14,
    SDK_EVT_TYPE_REAL_NAME_REGISTER_SUCCESS = 15,
    SDK_EVT_TYPE_REAL_NAME_REGISTER_FAILURE = 16,
    SDK_EVT_TYPE_REAL_NAME_REGISTER_CANCEL = 17,
};

/// What the 360 SDK knows of the player's age.
enum class AgeState { USER_AGE_STATE_NO_DATA = 0, USER_AGE_STATE_MINOR = 1, USER_AGE_STATE_ADULT = 2 };

/// From the overseas publisher's SDK on iOS.
enum class IosSdkEvent {
    QuickLogin = 0,
    Login = 1,
    Register = 2,
    SwitchAccountStart = 3,
    AccountPageClosed = 4,
    PasswordChanged = 5,
    AccountBound = 6,
    ShareSuccess = 7,
    ShareFailure = 8,
    ShareCancel = 9,
};

enum class WeChatEvent {
    START_WX_SUCCESS = 1,
    START_WX_FAIL = 2,
    LOW_WX_SDK = 3,
    SHARE_SUCCESS = 4,
    SHARE_FAIL = 5,
    UNKNOWN_ERROR = 6,
};

}  // namespace morvask
