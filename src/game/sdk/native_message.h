#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/json.h"

namespace morvask {

/// The JSON of a message from the phone's side; nothing, with a log line, for a message without text. It throws for
/// one that is no JSON. Messages carry tokens, so their text never reaches the log.
std::optional<Json> readNativeMessage(std::string_view delegateName, const std::string& text);

void logNativeEvent(std::string_view delegateName, int eventNumber);

/// A listener for an Android class's messages. In the frame after one came, `handler` receives its "evtType" and
/// its "data".
Callback<const std::string&> androidListener(const Owner* owner, std::string_view delegateName,
                                             Callback<int, const Json&> handler);

}  // namespace morvask
