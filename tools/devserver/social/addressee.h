#pragma once

#include <algorithm>

#include "devserver/player/player.h"

namespace morvask::devserver {

/// The player to whom a mail or a private line is addressed. Refuses when nobody has that name, and when their black
/// list holds the sender.
inline Context requireAddressee(Context sender, std::string_view name) {
    const std::optional<Id> id = sender.store().findName(kPlayerNames, name);
    require(id.has_value(), ReturnCode::PLAYER_NOT_FOUND);
    const Context addressee = sender.as(*id);
    const auto& blocked = Player{addressee}.record().blackList.contacts;
    require(std::ranges::count(blocked, PlayerId{sender.playerId()}, &protocol::Contact::id) == 0, ReturnCode::BLOCKED);
    return addressee;
}

}  // namespace morvask::devserver
