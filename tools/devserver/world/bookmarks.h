#pragma once

#include "devserver/context.h"
#include "protocol/world/bookmark_messages.h"

namespace morvask::devserver {

/// The places a player has saved on the world map.
struct Bookmarks : protocol::WorldCollection {
    static constexpr std::string_view kKind = "bookmarks";
};

}  // namespace morvask::devserver
