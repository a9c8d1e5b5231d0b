/*
 * Carries login, sharing, payment and tracking to the publisher's native SDK, and turns its
 * answers into game events. The shared base builds the records and sends them through the virtual
 * `callWithRecord`, so each phone supplies only the transport: `link_` on Android, a static call
 * through `IosBridge` on iOS. Each constructor registers a listener, whose answers reach that
 * class's `execResultHandler`. Login results from both phones end in `acceptLogin`. On iOS a guard
 * mask goes up when an account or login page opens and comes down with a later event.
 */
#include "game/sdk/tavrix_delegates.h"

#include "base/json_text.h"
#include "base/scheduler.h"
#include "base/string_utils.h"
#include "game/feedback.h"
#include "game/sdk/native_message.h"
#include "platform/deployment.h"
#include "platform/phone/android_bridge.h"
#include "platform/phone/ios_bridge.h"

namespace morvask {
namespace {

constexpr std::string_view kAndroidName = "SDK_Android_tavrix_Delegate";
constexpr std::string_view kIosName = "SDK_IOS_tavrix_Delegate";
// The native class for both the calls and the listener; `kIosName` only names this delegate and
// labels its messages and log entries.
constexpr std::string_view kIosClass = "SDK_Delegate";

// Second argument of the native "pay" method, which serves both ways of paying; the flag alone
// tells it which kind of order it is given.
constexpr bool kThroughGooglePlay = true;
constexpr bool kThroughOwnPage = false;

}  // namespace

void TavrixDelegate::trakingEnterGame(const RoleData& role) {
    traking_gameServerName(role.zoneName);
    traking_roleLevel(role.roleLv);
}

// Both phones share this record and differ only in the native method's name. Link and picture come
// from the deployment settings, so callers choose just the texts.
Json TavrixDelegate::shareRecord(const std::string& title, const std::string& desc) {
    return Json::Object{{"title", title},
                        {"desc", desc},
                        {"url", Deployment::settings().nativeUpdateUrl},
                        {"imageUrl", Deployment::settings().sharePictureUrl}};
}

// The start and the success of a payment send the same six fields; only `method` tells them apart.
void TavrixDelegate::track(std::string_view method, const TrackedPayment& payment) {
    callWithRecord(method, Json::Object{{"orderId", payment.orderId},
                                        {"iapId", payment.iapId},
                                        {"currencyAmount", payment.currencyAmount},
                                        {"currencyType", payment.currencyType},
                                        {"virtualCurrencyAmount", payment.virtualCurrencyAmount},
                                        {"paymentType", payment.paymentType}});
}

SDK_Android_tavrix_Delegate::SDK_Android_tavrix_Delegate()
    : TavrixDelegate{kAndroidName},
      link_{android_class::kStore, kAndroidName, {this, &SDK_Android_tavrix_Delegate::execResultHandler}} {}

void SDK_Android_tavrix_Delegate::doShare_facebook(const std::string& title, const std::string& desc) {
    callWithRecord("shareFacebook", shareRecord(title, desc));
}

void SDK_Android_tavrix_Delegate::invite_facebook(const std::string& appLinkUrl, const std::string& previewImageUrl) {
    callWithRecord("inviteFacebook", Json::Object{{"appLinkUrl", appLinkUrl}, {"previewImageUrl", previewImageUrl}});
}

void SDK_Android_tavrix_Delegate::invite_facebook2(const std::string& contentText) {
    callWithRecord("inviteFacebook2", Json::Object{{"contentText", contentText}});
}

void SDK_Android_tavrix_Delegate::doPay(std::int64_t roleId, const std::string& extraData) {
    // The product name is fixed because this way of paying takes no product from the caller;
    // `doPayGG` sends a "sku" instead, and no role.
    const Json order =
        Json::Object{{"uid", getUid()}, {"productName", "gems"}, {"roleId", roleId}, {"extraData", extraData}};
    link_.call("pay", {order, kThroughOwnPage});
}

void SDK_Android_tavrix_Delegate::doPayGG(const std::string& productName, const std::string& extraData) {
    const Json order = Json::Object{{"uid", getUid()}, {"sku", productName}, {"extraData", extraData}};
    link_.call("pay", {order, kThroughGooglePlay});
}

void SDK_Android_tavrix_Delegate::execResultHandler(SdkEvent event, const Json& data) {
    using enum SdkEvent;
    switch (event) {
        // All three carry the same login data. Whether the player is a tourist is read from the
        // name in that data, not from the kind of event.
        case SDK_EVT_TYPE_QUICKLY_LOGIN_SUCCESS:
        case SDK_EVT_TYPE_LOGIN_SUCCESS:
        case SDK_EVT_TYPE_REGISTER_SUCCESS: return handleLogin(data);
        case SDK_EVT_TYPE_LOGIN_FAIL: return dispatchEvent(EVT_TYPE_LOGIN_FAILURE);
        case SDK_EVT_TYPE_LOGINOUT: return dispatchEvent(EVT_TYPE_LOGINOUT);
        // Both ways of paying end in the same event, so a listener can't tell from it which one
        // was used.
        case SDK_EVT_TYPE_PAY_SUCCESS:
        case SDK_EVT_TYPE_GG_PAY_SUCCESS: return dispatchEvent(EVT_TYPE_PAY_SUCCESS);
        case SDK_EVT_TYPE_PAY_FAILURE: return handlePayFailure();
        case SDK_EVT_TYPE_SHARE_SUCCESS: return dispatchEvent(EVT_TYPE_SHARE_SUCCESS);
        case SDK_EVT_TYPE_SHARE_FAILURE: return dispatchEvent(EVT_TYPE_SHARE_FAILURE);
        default: return;
    }
}

void SDK_Android_tavrix_Delegate::handleLogin(const Json& data) {
    const std::string name = textOf(data, "userName");
    // A blank name marks a tourist, and the name already held by `getUserName()` then stands in
    // for it. With "userName" empty, `isTourist` is true and the held name is passed on.
    const bool isTourist = isBlank(name);
    acceptLogin({textOf(data, "uid"), isTourist ? getUserName() : name, textOf(data, "token"), isTourist});
}

void SDK_Android_tavrix_Delegate::handlePayFailure() {
    dispatchEvent(EVT_TYPE_PAY_FAILURE);
    // The two completion broadcasts are raised after a failure as well, so their listeners must
    // not take them as proof that something was bought.
    CommonBroadcast::get().dispatchEvent(EVENT_IAP_BUY_GOODS_COMPLETE);
    CommonBroadcast::get().dispatchEvent(EVENT_IAP_BUY_NEW_RECHARGE_COMPLETE);
}

SDK_IOS_tavrix_Delegate::SDK_IOS_tavrix_Delegate() : TavrixDelegate{kIosName} {
    // Moves the handling out of the native callback into the next frame. `text` is captured by
    // value because the reference may no longer be valid when the inner lambda runs.
    const auto defer = [this](IosSdkEvent event, const std::string& text) {
        nextFrame({this, [this, event, text] { execResultHandler(event, text); }});
    };
    IosBridge::get().passListener(kIosClass, "init", {this, defer});
    // A failed login brings no event from this SDK, so the mask raised by `openPage` also has to
    // come down when the game returns to the login screen.
    listen(CommonBroadcast::get(), BACK_2_LOGIN_SCENCE, [] { Feedback::get().hideGuardMask(); });
}

void SDK_IOS_tavrix_Delegate::doShare_facebook(const std::string& title, const std::string& desc) {
    callWithRecord("facebookShare", shareRecord(title, desc));
}

void SDK_IOS_tavrix_Delegate::traking_gameServerName(const std::string& name) {
    // iOS takes a named field here, where Android passes the bare value.
    callWithRecord("traking_gameServerName", Json::Object{{"serverName", name}});
}

void SDK_IOS_tavrix_Delegate::traking_roleLevel(int level) {
    callWithRecord("traking_roleLevel", Json::Object{{"roleLevel", level}});
}

void SDK_IOS_tavrix_Delegate::callWithRecord(std::string_view method, const Json& record) {
    IosBridge::get().callStaticMethod(kIosClass, method, record);
}

void SDK_IOS_tavrix_Delegate::openPage(std::string_view method) {
    // The mask goes up before the native call, so the game is already covered when the page
    // appears. `execResultHandler` lowers it again.
    Feedback::get().showGuardMask();
    IosBridge::get().callStaticMethod(kIosClass, method);
}

// Raises no mask, unlike `openPage`: the SDK doesn't report how a payment ended, so no payment
// event could lower it.
void SDK_IOS_tavrix_Delegate::pay(std::string_view method, const IosOrder& order) {
    callWithRecord(method, Json::Object{{"productId", order.productId},
                                        {"uid", order.uid},
                                        {"roleId", order.roleId},
                                        {"goodsId", order.goodsId},
                                        {"goodsName", order.goodsName},
                                        {"goodsCount", order.goodsCount},
                                        {"price", order.price},
                                        {"currency", order.currency},
                                        {"description", order.description}});
}

void SDK_IOS_tavrix_Delegate::execResultHandler(IosSdkEvent event, const std::string& text) {
    const auto fields = readNativeMessage(kIosName, text);
    // Every event needs a readable text, even those whose case uses no field; without one, nothing
    // is logged or raised.
    if (!fields) return;
    logNativeEvent(kIosName, static_cast<int>(event));

    using enum IosSdkEvent;
    switch (event) {
        // A quick login names the player "uid", the other logins "userid". A binding of "0", once
        // trimmed, means a tourist, so " 0 " counts as one and "1" does not.
        case QuickLogin: return handleLogin(*fields, "uid", trim(textOf(*fields, "binding")) == "0");
        case Login:
        case Register: return handleLogin(*fields, "userid", false);
        // The mask comes first, so listeners of the event run with the game already covered.
        case SwitchAccountStart: Feedback::get().showGuardMask(); return dispatchEvent(EVT_TYPE_SWITCH_ACCOUNT_START);
        case AccountPageClosed:
        case PasswordChanged:
        case AccountBound: return Feedback::get().hideGuardMask();
        case ShareSuccess: return dispatchEvent(EVT_TYPE_SHARE_SUCCESS);
        // A cancelled share counts as a failed one. Share events leave the mask alone, since
        // sharing never raised it.
        case ShareFailure:
        case ShareCancel: return dispatchEvent(EVT_TYPE_SHARE_FAILURE);
    }
}

void SDK_IOS_tavrix_Delegate::handleLogin(const Json& fields, std::string_view uidKey, bool isTourist) {
    // Lowered before `acceptLogin`, so whatever the login sets off finds the game usable. The name
    // is taken as it comes, even for a tourist.
    Feedback::get().hideGuardMask();
    acceptLogin({textOf(fields, uidKey), textOf(fields, "userName"), textOf(fields, "token"), isTourist});
}

}  // namespace morvask
