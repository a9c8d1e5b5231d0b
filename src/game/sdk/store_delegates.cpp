/*
 * Implements the delegates of the single-store builds. They differ in the Android class they bind
 * to, the fields and units of their pay record, and the message fields that make up a login.
 * Messages that a delegate doesn't treat itself go to the base handler. The 360 delegate also
 * keeps the answer about the player's age, which belongs to one login.
 */
#include "game/sdk/store_delegates.h"

#include "base/json_text.h"
#include "game/sdk/sdk_texts.h"
#include "platform/phone/android_bridge.h"
#include "services/language.h"

namespace morvask {

using enum SdkEvent;

SDK_360_Delegate::SDK_360_Delegate() : ChannelStoreDelegate{"SDK_Android_360_Delegate", android_class::k360} {}

// Sends the price of one item in fen and the count beside it: 6 yuan twice goes out as 600 and 2.
void SDK_360_Delegate::pay(const StoreOrder& order, const RoleData&) {
    link().call("pay", {fenOrderRecord(order)});
}

void SDK_360_Delegate::execResultHandler(SdkEvent event, const Json& data) {
    switch (event) {
        case SDK_EVT_TYPE_INIT_COMPLETE:
            // Stored before the event, so that its listeners can already read the channel.
            setChannelId(textOf(data, "channelId"));
            return dispatchEvent(EVT_TYPE_INIT_COMPLETE);
        case SDK_EVT_TYPE_LOGIN_SUCCESS:
            // Must come before acceptLogin, whose event reaches listeners at once: they would
            // otherwise read the previous account's age.
            ageState_.reset();
            acceptLogin(readLogin(data));
            return dispatchEvent(EVT_TYPE_GET_USER_INFO_SUCCESS);
        case SDK_EVT_TYPE_GET_ANTI_INFO_SUCCESS:
            // An answer without "ageState" still counts as an answer, with the value for no data.
            ageState_ = data.get("ageState", AgeState::USER_AGE_STATE_NO_DATA);
            return dispatchEvent(EVT_TYPE_GET_ANTI_INFO_SUCCESS);
        case SDK_EVT_TYPE_GET_USER_INFO_FAILURE: return dispatchEvent(EVT_TYPE_GET_USER_INFO_FAILURE);
        case SDK_EVT_TYPE_GET_ANTI_INFO_FAILURE: return dispatchEvent(EVT_TYPE_GET_ANTI_INFO_FAILURE);
        case SDK_EVT_TYPE_REAL_NAME_REGISTER_SUCCESS: return dispatchEvent(EVT_TYPE_REAL_NAME_REGISTER_SUCCESS);
        case SDK_EVT_TYPE_REAL_NAME_REGISTER_FAILURE: return dispatchEvent(EVT_TYPE_REAL_NAME_REGISTER_FAILURE);
        case SDK_EVT_TYPE_REAL_NAME_REGISTER_CANCEL: return dispatchEvent(EVT_TYPE_REAL_NAME_REGISTER_CANCEL);
        default: return ChannelStoreDelegate::execResultHandler(event, data);
    }
}

AbstractSDKDelegate::Login SDK_360_Delegate::readLogin(const Json& data) const {
    return {textOf(data, "id"), textOf(data, "name"), textOf(data, "token")};
}

SDK_Android_uc_Delegate::SDK_Android_uc_Delegate()
    : ChannelStoreDelegate{"SDK_Android_uc_Delegate", android_class::kStore} {
    // The back key then calls "doQuit" without the client's dialog.
    link().setAsksBeforeQuitting(false);
}

// The price stays in yuan and for one item, so 6 yuan twice goes out as 6 and 2, not as fen and
// not as a total.
void SDK_Android_uc_Delegate::pay(const StoreOrder& order, const RoleData& buyer) {
    const Json record = Json::Object{
        {"roleId", buyer.roleId},          {"roleName", buyer.roleName}, {"itemName", order.itemName},
        {"unitPrice", order.unitPrice},    {"count", order.count},       {"callBackInfo", order.callBackInfo},
        {"callBackUrl", order.callBackUrl}};
    link().call("pay", {record});
}

// The session id fills both the user id and the token. acceptLogin relies on the two being equal
// to keep the token out of the log, so they must change together.
AbstractSDKDelegate::Login SDK_Android_uc_Delegate::readLogin(const Json& data) const {
    // UC reveals no name, so the account button says what it does.
    return {textOf(data, "sid"), Language::get(texts::sdk::kSwitchAccount), textOf(data, "sid")};
}

SDK_Android_huaWei_Delegate::SDK_Android_huaWei_Delegate()
    : ChannelStoreDelegate{"SDK_Android_huaWei_Delegate", android_class::kHuaWei} {}

// Takes the total in yuan and no count: 6 yuan twice goes out as 12. The item's name doubles as
// its description. The callback keys have a small "b", unlike those of the other stores, so the
// records can't be merged as they are.
void SDK_Android_huaWei_Delegate::pay(const StoreOrder& order, const RoleData&) {
    const Json record = Json::Object{{"productName", order.itemName},
                                     {"price", order.unitPrice * order.count},
                                     {"productDesc", order.itemName},
                                     {"callbackInfo", order.callBackInfo},
                                     {"callbackUrl", order.callBackUrl}};
    link().call("pay", {record});
}

void SDK_Android_huaWei_Delegate::execResultHandler(SdkEvent event, const Json& data) {
    // Nothing is read from this message, so the channel id stays unset, unlike with 360.
    if (event == SDK_EVT_TYPE_INIT_COMPLETE) return dispatchEvent(EVT_TYPE_INIT_COMPLETE);
    ChannelStoreDelegate::execResultHandler(event, data);
}

AbstractSDKDelegate::Login SDK_Android_huaWei_Delegate::readLogin(const Json& data) const {
    return {textOf(data, "userID"), textOf(data, "userName"), textOf(data, "accessToken")};
}

SDK_Android_vivo_Delegate::SDK_Android_vivo_Delegate()
    : ChannelStoreDelegate{"SDK_Android_vivo_Delegate", android_class::kVivo} {}

// The price is a total, multiplied but not converted, because the caller already gives this
// store's unit price in fen: 600 twice goes out as 1200. The order id and the key must come from
// the game server's order before this is called. The record holds that secret key, so it must not
// be logged.
void SDK_Android_vivo_Delegate::pay(const StoreOrder& order, const RoleData& buyer) {
    const Json record = Json::Object{{"orderId", order.orderId},
                                     {"accessKey", order.accessKey},
                                     {"productName", order.itemName},
                                     {"productDes", order.itemName},
                                     {"price", order.unitPrice * order.count},
                                     {"roleId", buyer.roleId},
                                     {"roleName", buyer.roleName},
                                     {"level", buyer.roleLv},
                                     {"callBackInfo", order.callBackInfo},
                                     {"callBackUrl", order.callBackUrl}};
    link().call("pay", {record});
}

AbstractSDKDelegate::Login SDK_Android_vivo_Delegate::readLogin(const Json& data) const {
    return {textOf(data, "openId"), textOf(data, "userName"), textOf(data, "authToken")};
}

}  // namespace morvask
