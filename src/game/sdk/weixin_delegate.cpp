/*
 * Sends a text with its title and description to WeChat through the Android bridge, and raises an
 * event for the result. The two ways of sending share one record and differ only in the native
 * method's name. Results come back as a bare number to the listener set in the constructor, so
 * they don't say which message they answer.
 */
#include "game/sdk/weixin_delegate.h"

#include "game/sdk/native_message.h"
#include "platform/phone/android_bridge.h"

namespace morvask {
namespace {

void send(std::string_view method, const std::string& text, const std::string& title, const std::string& description) {
    const Json message = Json::Object{{"text", text}, {"title", title}, {"description", description}};
    AndroidBridge::get().callStaticMethod(android_class::kWeChat, method, {message});
}

}  // namespace

SDK_Android_weixin_Delegate::SDK_Android_weixin_Delegate() {
    AndroidBridge::get().passListener(
        android_class::kWeChat, "setscriptCallback",
        androidListener(this, "SDK_Android_weixin_Delegate", {this, &SDK_Android_weixin_Delegate::execResultHandler}));
}

void SDK_Android_weixin_Delegate::sendMsgToFriend(const std::string& text, const std::string& title,
                                                  const std::string& description) {
    send("sendMsgToFriend", text, title, description);
}

void SDK_Android_weixin_Delegate::sendMsgToTimeLine(const std::string& text, const std::string& title,
                                                    const std::string& description) {
    send("sendMsgToTimeLine", text, title, description);
}

void SDK_Android_weixin_Delegate::execResultHandler(int number) {
    const auto result = static_cast<WeChatEvent>(number);
    // Numbers outside this range are dropped without an event. The check relies on the order of
    // the enumerators.
    if (result >= WeChatEvent::START_WX_SUCCESS && result <= WeChatEvent::UNKNOWN_ERROR) dispatchEvent(eventOf(result));
}

}  // namespace morvask
