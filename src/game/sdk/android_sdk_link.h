#pragma once

#include <string_view>

#include "base/event_types.h"
#include "base/json.h"
#include "platform/phone/sdk_messages.h"

namespace morvask {

/// A store delegate's line to its Android interface class: calls, messages, and the back key, which ends the
/// application through the SDK.
class AndroidSdkLink : public Owner {
public:
    /// Registers for messages and keys at once.
    AndroidSdkLink(std::string_view interfaceClass, std::string_view delegateName,
                   Callback<SdkEvent, const Json&> onMessage);

    void call(std::string_view method, Json::Array arguments = {}) const;

    /// Whether the back key asks before it quits; it does unless the SDK has a question of its own.
    void setAsksBeforeQuitting(bool asks) { asksBeforeQuitting_ = asks; }

private:
    void onKeyReseased(KeyCode key);
    void handleQuitAnswer(bool isConfirmed);

    std::string_view interfaceClass_;
    bool asksBeforeQuitting_ = true;
    bool isAsking_ = false;
};

}  // namespace morvask
