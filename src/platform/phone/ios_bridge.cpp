#include "platform/phone/ios_bridge.h"

#include "platform/phone/stand_in_store.h"

namespace morvask {
namespace {

using Outcome = StandInStore::Outcome;

IosSdkEvent shareResult(Outcome outcome) {
    if (outcome == Outcome::Succeed) return IosSdkEvent::ShareSuccess;
    return outcome == Outcome::Cancel ? IosSdkEvent::ShareCancel : IosSdkEvent::ShareFailure;
}

}  // namespace

void IosBridge::callStaticMethod(std::string_view className, std::string_view method, Json record) {
    const IosCall call{std::string{className}, std::string{method}, std::move(record)};
    remember(call);
    if (StandInStore::get().outcome() != Outcome::NoAnswer) answer(call);
}

void IosBridge::passListener(std::string_view className, std::string_view method, Listener listener) {
    listener_ = std::move(listener);
    callStaticMethod(className, method);
}

void IosBridge::answer(const IosCall& call) const {
    const std::string& method = call.method;
    if (method == "login" || method == "switchAccount") {
        answerLogin();
    } else if (method == "bindAccount") {
        sendMessage(IosSdkEvent::AccountPageClosed);
    } else if (method == "appstorePay" || method == "webPay") {
        StandInStore::get().payOverseas(call.record.get<std::string>("productId"),
                                        call.record.get<std::string>("description"));
    } else if (method == "facebookShare") {
        sendMessage(shareResult(StandInStore::get().outcome()));
    }
}

void IosBridge::answerLogin() const {
    // This SDK has no message for a failed login: its page stays open until one succeeds.
    if (StandInStore::get().outcome() != Outcome::Succeed) return;
    const auto [id, name, token] = StandInStore::get().account();
    sendMessage(IosSdkEvent::Login, Json::Object{{"userid", id}, {"userName", name}, {"token", token}});
}

}  // namespace morvask
