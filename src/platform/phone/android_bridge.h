#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/json.h"
#include "base/singleton.h"
#include "platform/phone/call_history.h"
#include "platform/phone/sdk_messages.h"

namespace morvask {

/// The application's own Android classes.
namespace android_class {
inline constexpr std::string_view kStore = "org.hostshell.bridge.ScriptInterface";
inline constexpr std::string_view k360 = "org.hostshell.bridge.sdk_360.ScriptInterface";
inline constexpr std::string_view kHuaWei = "org.hostshell.bridge.huawei.ScriptInterface_huaWei";
inline constexpr std::string_view kVivo = "org.hostshell.bridge.vivo.ScriptInterface_vivo";
inline constexpr std::string_view kWeChat = "org.hostshell.bridge.weixin.ScriptInterface_wx";
inline constexpr std::string_view kNotification = "org.hostshell.bridge.ScriptInterface_LocalNotification";
}  // namespace android_class

struct AndroidCall {
    std::string className;
    std::string method;
    /// Texts, whole numbers and booleans.
    Json::Array arguments;
    std::string descriptor;

    /// The first argument, read as the JSON text of a record.
    Json record() const { return Json::parse(arguments.at(0).as<std::string>()); }
};

/// Stands in for the Android side: it remembers each call, and answers at once as the build's store SDK would, with
/// the outcome that StandInStore holds.
class AndroidBridge : public Owner, public Singleton<AndroidBridge>, public CallHistory<AndroidCall> {
public:
    using Listener = Callback<const std::string&>;

    /// A record among the arguments is passed as its JSON text; the method descriptor follows from the arguments.
    void callStaticMethod(std::string_view className, std::string_view method, Json::Array arguments = {});

    /// Calls a method whose one argument is the handle of the listener for that class's messages.
    void passListener(std::string_view className, std::string_view method, Listener listener);

    /// Sends a message as the store SDK does, asked or not.
    void sendStoreMessage(SdkEvent event, Json data = Json::Object{}) const;
    void sendStoreText(const std::string& text) const { storeListener_(text); }
    void sendWeChatMessage(WeChatEvent event) const;
    void sendWeChatText(const std::string& text) const { weChatListener_(text); }

private:
    void answerStore(const AndroidCall& call);
    void answerInit() const;
    void answerLogin() const;
    void answerPay(const AndroidCall& call);
    void answerRealNameRegister();
    void answerWeChat() const;
    void sendOutcome(SdkEvent success, SdkEvent failure, Json data = Json::Object{}) const;

    Listener storeListener_;
    Listener weChatListener_;
    int lastHandle_ = 0;
    AgeState ageState_ = AgeState::USER_AGE_STATE_NO_DATA;
};

}  // namespace morvask
