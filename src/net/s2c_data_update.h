#pragma once

#include <functional>
#include <map>

#include "base/owner.h"
#include "base/singleton.h"
#include "protocol/message.h"

namespace morvask {

/// Hands each server push to the feature that registered its kind. A push that is short, or of a kind that nobody
/// handles, is logged and dropped.
class S2CDataUpdate : public Owner, public Singleton<S2CDataUpdate> {
public:
    /// `handler` gets the push once all of it is decoded.
    template <class Push>
    void on(void (*handler)(const Push&)) {
        add(Push::kKind, [handler](ByteArray& body) { handler(protocol::decode<Push>(body)); });
    }

    void receiveHandler(ByteArray& data);

private:
    void add(protocol::PushKind kind, std::function<void(ByteArray&)> handler);

    std::map<protocol::PushKind, std::function<void(ByteArray&)>> handlers_;
};

}  // namespace morvask
