/*
 * Sends the announcement requests and files their replies in AnnounceManager.
 */
#pragma once

#include "game/announce/announce_manager.h"
#include "net/request.h"

namespace morvask {

/// Fetches the headers, unless those in memory are current.
struct GetAnnounceInfoCommand : AbstractC2SCommand<protocol::GetAnnounceInfo> {
    // After `init` the front checksum is 0, which fetches the whole list.
    GetAnnounceInfoCommand() : C2SCommand{{AnnounceManager::get().getAnnounceCrcFront()}} {}
    void apply(const Reply& reply) const {
        // Empty when the list in memory is current, which then stays as it is.
        if (reply.changed) AnnounceManager::get().acceptList(*reply.changed);
    }
};

struct ReadAnnounceInfoCommand : AbstractC2SCommand<protocol::ReadAnnounceInfo> {
    explicit ReadAnnounceInfoCommand(int id) : C2SCommand{{id}} {}
    // The body is filed under the id that was asked for.
    void apply(const Reply& body) const { AnnounceManager::get().announceContentBox.decode(body, request.id); }
};

}  // namespace morvask
