/*
 * Decodes the text messages of an Android class and hands them to a delegate one frame later. A
 * message without text or without "evtType" is dropped before the handler sees it.
 */
#include "game/sdk/native_message.h"

#include "base/log.h"
#include "base/scheduler.h"

namespace morvask {

std::optional<Json> readNativeMessage(std::string_view delegateName, const std::string& text) {
    if (!text.empty()) return Json::parse(text);
    logInfo("\t<{}>:\tmessage without text", delegateName);
    return std::nullopt;
}

void logNativeEvent(std::string_view delegateName, int eventNumber) {
    logInfo("\t<{}>:\tevtType\t{}", delegateName, eventNumber);
}

Callback<const std::string&> androidListener(const Owner* owner, std::string_view delegateName,
                                             Callback<int, const Json&> handler) {
    const auto handle = [delegateName, handler](const std::string& text) {
        const auto message = readNativeMessage(delegateName, text);
        const auto event = message ? message->optional<int>("evtType") : std::nullopt;
        if (!event) return;
        logNativeEvent(delegateName, *event);
        // Missing data becomes a default Json, so the handler can take a reference in every case.
        const Json* data = message->find("data");
        handler(*event, data ? *data : Json{});
    };
    // The text is captured by value because the reference may not outlive this call, while the
    // handling waits for the next frame.
    return {owner, [owner, handle](const std::string& text) { nextFrame({owner, [handle, text] { handle(text); }}); }};
}

}  // namespace morvask
