/*
 * Keeps one route for each pair of channel and optional type, filled by add and looked up by find.
 */
#include "devserver/router.h"

namespace morvask::devserver {

// Tries the channel alone first and reads a type byte only if that fails, so a route without a
// type hides typed ones on its channel.
const Router::Route* Router::find(int channel, ByteArray& body) const {
    auto found = routes_.find({channel, std::nullopt});
    if (found == routes_.end() && body.remaining() > 0) found = routes_.find({channel, body.readUnsignedByte()});
    return found == routes_.end() ? nullptr : &found->second;
}

void Router::add(const protocol::Operation& operation, Route route) {
    const int channel = static_cast<int>(operation.channel);
    if (!routes_.emplace(std::pair{channel, operation.type}, std::move(route)).second) {
        throw std::logic_error{fmt::format("request {}/{} has two handlers", channel, operation.type.value_or(0))};
    }
}

}  // namespace morvask::devserver
