#include "platform/phone/android_bridge.h"

#include "base/event_types.h"
#include "platform/deployment.h"
#include "platform/open_url.h"
#include "platform/phone/stand_in_store.h"

namespace morvask {
namespace {

using enum SdkEvent;
using enum SDKType;
using Outcome = StandInStore::Outcome;

/// Each SDK has its own names for the same three things.
Json loginFields(SDKType store, const StandInStore::Account& account) {
    const auto& [id, name, token] = account;
    switch (store) {
        case PLATFORM_360: return Json::Object{{"id", id}, {"name", name}, {"token", token}};
        case PLATFORM_TAVRIX: return Json::Object{{"uid", id}, {"userName", name}, {"token", token}};
        case PLATFORM_KESTRAND_1:
            return Json::Object{{"appId", "stand-in"}, {"userId", id}, {"userName", name}, {"token", token}};
        case PLATFORM_UC: return Json::Object{{"sid", token}};
        case PLATFORM_VIVO: return Json::Object{{"openId", id}, {"userName", name}, {"authToken", token}};
        case PLATFORM_HUA_WEI: return Json::Object{{"userID", id}, {"userName", name}, {"accessToken", token}};
    }
    return {};
}

}  // namespace

void AndroidBridge::callStaticMethod(std::string_view className, std::string_view method, Json::Array arguments) {
    std::string descriptor = "(";
    for (Json& argument : arguments) {
        if (argument.isObject()) argument = argument.dump();
        descriptor += argument.isString() ? "Ljava/lang/String;" : argument.isNumber() ? "I" : "Z";
    }
    const AndroidCall call{std::string{className}, std::string{method}, std::move(arguments), descriptor + ")V"};
    remember(call);

    if (className == android_class::kWeChat) {
        if (method.starts_with("sendMsgTo")) answerWeChat();
    } else if (className != android_class::kNotification && CUR_SDK()) {
        answerStore(call);
    }
}

void AndroidBridge::passListener(std::string_view className, std::string_view method, Listener listener) {
    (className == android_class::kWeChat ? weChatListener_ : storeListener_) = std::move(listener);
    callStaticMethod(className, method, {++lastHandle_});
}

void AndroidBridge::sendStoreMessage(SdkEvent event, Json data) const {
    sendStoreText(Json{Json::Object{{"evtType", static_cast<int>(event)}, {"data", std::move(data)}}}.dump());
}

void AndroidBridge::sendWeChatMessage(WeChatEvent event) const {
    weChatListener_(Json{Json::Object{{"evtType", static_cast<int>(event)}}}.dump());
}

void AndroidBridge::answerStore(const AndroidCall& call) {
    const std::string& method = call.method;
    if (method == "set2scriptCallback") {
        answerInit();
    } else if (method == "login" || method == "switchAccount") {
        answerLogin();
    } else if (method == "pay" || method == "payExtend") {
        answerPay(call);
    } else if (method == "shareFacebook") {
        sendOutcome(SDK_EVT_TYPE_SHARE_SUCCESS, SDK_EVT_TYPE_SHARE_FAILURE);
    } else if (method == "antiAddictionQuery") {
        sendOutcome(SDK_EVT_TYPE_GET_ANTI_INFO_SUCCESS, SDK_EVT_TYPE_GET_ANTI_INFO_FAILURE,
                    Json::Object{{"ageState", static_cast<int>(ageState_)}});
    } else if (method == "realNameRegister") {
        answerRealNameRegister();
    } else if (method == "scriptOpenUrl") {
        OpenURL::get().open(call.arguments.at(0).as<std::string>());
    } else if (method == "doQuit") {
        CommonBroadcast::get().dispatchEvent(APP_QUIT);
    }
}

void AndroidBridge::answerInit() const {
    if (StandInStore::get().outcome() == Outcome::NoAnswer) return;
    if (CUR_SDK() == PLATFORM_KESTRAND_1 || CUR_SDK() == PLATFORM_360 || CUR_SDK() == PLATFORM_HUA_WEI) {
        sendStoreMessage(SDK_EVT_TYPE_INIT_COMPLETE, Json::Object{{"channelId", Deployment::settings().storeChannel}});
    }
}

void AndroidBridge::answerLogin() const {
    sendOutcome(SDK_EVT_TYPE_LOGIN_SUCCESS, SDK_EVT_TYPE_LOGIN_FAIL,
                loginFields(*CUR_SDK(), StandInStore::get().account()));
}

void AndroidBridge::answerPay(const AndroidCall& call) {
    const Json order = call.record();
    if (CUR_SDK() == PLATFORM_TAVRIX) {
        const auto paid = call.arguments.at(1).as<bool>() ? SDK_EVT_TYPE_GG_PAY_SUCCESS : SDK_EVT_TYPE_PAY_SUCCESS;
        StandInStore::get().payOverseas(order.get<std::string>("sku", ""), order.get<std::string>("extraData"),
                                        {this, [this, paid] { sendStoreMessage(paid); }},
                                        {this, [this] { sendStoreMessage(SDK_EVT_TYPE_PAY_FAILURE); }});
        return;
    }
    const bool isHuaWei = CUR_SDK() == PLATFORM_HUA_WEI;
    const auto info = order.get<std::string>(isHuaWei ? "callbackInfo" : "callBackInfo");
    const auto url = order.get<std::string>(isHuaWei ? "callbackUrl" : "callBackUrl");
    StandInStore::get().pay(url, info.substr(info.rfind('|') + 1), info);
}

void AndroidBridge::answerRealNameRegister() {
    const Outcome outcome = StandInStore::get().outcome();
    if (outcome == Outcome::Succeed) ageState_ = AgeState::USER_AGE_STATE_ADULT;
    sendOutcome(SDK_EVT_TYPE_REAL_NAME_REGISTER_SUCCESS, outcome == Outcome::Cancel
                                                             ? SDK_EVT_TYPE_REAL_NAME_REGISTER_CANCEL
                                                             : SDK_EVT_TYPE_REAL_NAME_REGISTER_FAILURE);
}

void AndroidBridge::answerWeChat() const {
    const Outcome outcome = StandInStore::get().outcome();
    if (outcome == Outcome::NoAnswer) return;
    sendWeChatMessage(outcome == Outcome::Succeed ? WeChatEvent::SHARE_SUCCESS : WeChatEvent::SHARE_FAIL);
}

void AndroidBridge::sendOutcome(SdkEvent success, SdkEvent failure, Json data) const {
    const Outcome outcome = StandInStore::get().outcome();
    if (outcome == Outcome::Succeed) {
        sendStoreMessage(success, std::move(data));
    } else if (outcome != Outcome::NoAnswer) {
        sendStoreMessage(failure);
    }
}

}  // namespace morvask
