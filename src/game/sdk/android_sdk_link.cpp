/*
 * Ties a delegate to one Android class. Messages from the class become SdkEvents for the
 * delegate's handler, and calls go out as static methods of the same class. The back key ends in
 * "doQuit", either at once or after a confirmed dialog.
 */
#include "game/sdk/android_sdk_link.h"

#include "game/feedback.h"
#include "game/sdk/native_message.h"
#include "game/sdk/sdk_texts.h"
#include "platform/deployment.h"
#include "platform/phone/android_bridge.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr int kQuitButtonStyle = 14;
constexpr int kStayButtonStyle = 11;

}  // namespace

AndroidSdkLink::AndroidSdkLink(std::string_view interfaceClass, std::string_view delegateName,
                               Callback<SdkEvent, const Json&> onMessage)
    : interfaceClass_{interfaceClass} {
    // The number is cast unchecked, so a handler must expect values it doesn't know; the delegates
    // let them fall to a default branch.
    const auto forward = [onMessage](int event, const Json& data) { onMessage(static_cast<SdkEvent>(event), data); };
    AndroidBridge::get().passListener(interfaceClass_, "set2scriptCallback",
                                      androidListener(this, delegateName, {this, forward}));
    // One press of the key can arrive twice, as pressed and as released. While the dialog is open,
    // isAsking_ swallows the second.
    for (const auto& event : {EVT_TYPE_KEY_PRESSED, EVT_TYPE_KEY_RELEASED}) {
        CommonBroadcast::get().addEventListener(event, this, &AndroidSdkLink::onKeyReseased);
    }
}

void AndroidSdkLink::call(std::string_view method, Json::Array arguments) const {
    AndroidBridge::get().callStaticMethod(interfaceClass_, method, std::move(arguments));
}

void AndroidSdkLink::onKeyReseased(KeyCode key) {
    if (curPlatform() != TargetPlatform::Android || key != KeyCode::Back) return;
    if (!asksBeforeQuitting_) return call("doQuit");
    if (std::exchange(isAsking_, true)) return;
    Feedback::get().alert({.text = Language::get(texts::sdk::kExitGame),
                           .onClosed = {this, &AndroidSdkLink::handleQuitAnswer},
                           .hasCancelButton = true,
                           .confirmButtonStyle = kQuitButtonStyle,
                           .cancelButtonStyle = kStayButtonStyle});
}

void AndroidSdkLink::handleQuitAnswer(bool isConfirmed) {
    // Cleared for either answer; otherwise the back key would do nothing after the player chose to
    // stay.
    isAsking_ = false;
    if (isConfirmed) call("doQuit");
}

}  // namespace morvask
