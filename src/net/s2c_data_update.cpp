/*
 * Keeps one handler for each push kind and runs it on what follows the kind in the data.
 */
#include "net/s2c_data_update.h"

#include "base/log.h"

namespace morvask {

void S2CDataUpdate::add(protocol::PushKind kind, std::function<void(ByteArray&)> handler) {
    // `emplace` does not replace an entry, so the first handler stays registered.
    if (!handlers_.emplace(kind, std::move(handler)).second) {
        throw std::logic_error{fmt::format("push {} has two handlers", static_cast<int>(kind))};
    }
}

void S2CDataUpdate::receiveHandler(ByteArray& data) {
    // Declared outside the try for the log line in the catch; still 0 if reading the kind failed.
    int kind = 0;
    try {
        kind = data.readUnsignedShort();
        const auto found = handlers_.find(static_cast<protocol::PushKind>(kind));
        if (found == handlers_.end()) return logWarning("push {} is not handled", kind);
        found->second(data);
    } catch (const std::exception& error) {
        logError("NetErr", "push {} dropped: {}", kind, error.what());
    }
}

}  // namespace morvask
