#pragma once

#include <string>

#include "base/event.h"
#include "platform/phone/sdk_messages.h"

namespace morvask {

/// Shares a text to WeChat. It exists only on an Android build whose settings ask for it: test with `find()`.
class SDK_Android_weixin_Delegate : public Manager<SDK_Android_weixin_Delegate> {
public:
    static constexpr Event<> EVT_TYPE_WE_CHAT_RESULT{"evt_type_we_chat_result"};

    /// The event raised for one of WeChat's results.
    static constexpr Event<> eventOf(WeChatEvent result) {
        return EVT_TYPE_WE_CHAT_RESULT.of(static_cast<int>(result));
    }

    SDK_Android_weixin_Delegate();

    void sendMsgToFriend(const std::string& text, const std::string& title, const std::string& description);
    void sendMsgToTimeLine(const std::string& text, const std::string& title, const std::string& description);

private:
    void execResultHandler(int number);
};

}  // namespace morvask
