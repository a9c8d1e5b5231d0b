#pragma once

#include "protocol/channel_ids.h"
#include "protocol/push_kind.h"
#include "protocol/return_code.h"
#include "protocol/wire.h"

namespace morvask::protocol {

/// A request's body: the operation code, then the fields.
template <class Request>
ByteArray encodeRequest(const Request& request) {
    ByteArray body;
    if (Request::kOperation.type) body.writeByte(*Request::kOperation.type);
    encode(request, body);
    return body;
}

/// A push's body: the kind, then the fields.
template <class Push>
ByteArray encodePush(const Push& push) {
    ByteArray body;
    body.writeShort(static_cast<int>(Push::kKind));
    encode(push, body);
    return body;
}

/// A decoded reply. After a refusal `reply` holds its defaults.
template <class Request>
struct Answer {
    ReturnCode state = ReturnCode::SUCCESS;
    typename Request::Reply reply{};

    void fields(Wire& wire) {
        if (Request::kOperation.hasState) wire.u8(state);
        if (state == ReturnCode::SUCCESS) wire.record(reply);
    }
};

/// Reads the reply to `request`. A request that decides the layout of its reply has a `blankReply()` to read into.
template <class Request>
Answer<Request> decodeAnswer(const Request& request, ByteArray& bytes) {
    Answer<Request> answer;
    if constexpr (requires { request.blankReply(); }) answer.reply = request.blankReply();
    Wire wire = Wire::reading(bytes);
    answer.fields(wire);
    return answer;
}

}  // namespace morvask::protocol
