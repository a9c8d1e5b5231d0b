#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/json.h"
#include "base/singleton.h"
#include "platform/phone/call_history.h"
#include "platform/phone/sdk_messages.h"

namespace morvask {

struct IosCall {
    std::string className;
    std::string method;
    /// Null when the method takes none.
    Json record;
};

/// Stands in for the iOS side: it remembers each call, and answers at once as the overseas publisher's SDK would,
/// with the outcome that StandInStore holds.
class IosBridge : public Singleton<IosBridge>, public CallHistory<IosCall> {
public:
    using Listener = Callback<IosSdkEvent, const std::string&>;

    void callStaticMethod(std::string_view className, std::string_view method, Json record = {});

    /// Calls a method whose record holds nothing but the listener for the SDK's messages.
    void passListener(std::string_view className, std::string_view method, Listener listener);

    /// Sends a message as the SDK does, asked or not.
    void sendMessage(IosSdkEvent event, const Json& fields = Json::Object{}) const { sendText(event, fields.dump()); }
    /// The same with the message's text as it comes, readable or not.
    void sendText(IosSdkEvent event, const std::string& text) const { listener_(event, text); }

private:
    void answer(const IosCall& call) const;
    void answerLogin() const;

    Listener listener_;
};

}  // namespace morvask
