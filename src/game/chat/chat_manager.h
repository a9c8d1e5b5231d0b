#pragma once

#include <deque>

#include "base/event.h"
#include "game/chat/chat_info.h"

namespace morvask {

/// One channel's latest messages, and what its latest push did to them, so that a list can follow row by row.
struct ChatQueue {
    static constexpr int kMost = 50;

    /// Oldest first.
    std::deque<ChatInfoPtr> infos;
    std::vector<ChatInfoPtr> added;
    /// How many were dropped from the front.
    int removedLength = 0;

    /// Takes a push as it comes.
    void append(std::vector<protocol::ChatMessage> messages);
    /// Takes a fetch without repeating a message, in id order; after a gap in the ids it replaces what is held.
    void merge(std::vector<protocol::ChatMessage> messages);
};

/// The three chat channels. The player's own lines too reach them only when the server pushes them back.
class ChatManager : public Manager<ChatManager> {
public:
    static constexpr Event<> EVT_TYPE_UPDATE_WORLD_CHAT{"evt_type_update_world_chat"};
    /// A fetch has been merged: any message may have changed.
    static constexpr Event<> EVT_TYPE_GET_WORLD_QUEUE_CHAT{"evt_type_get_world_queue_chat"};
    static constexpr Event<> EVT_TYPE_UPDATE_GROUP_CHAT{"evt_type_update_group_chat"};
    static constexpr Event<> EVT_TYPE_UPDATE_PRIVATE_CHAT{"evt_type_update_private_chat"};

    ChatQueue chatWorldInfosQueue;
    ChatQueue chatGroupInfosQueue;
    /// With all partners.
    ChatQueue chatPrivateInfosQueue;

    void decodeWorld(const protocol::ChatMessages& fetched);
    /// Raises no event.
    void clearAllChatData() { chatWorldInfosQueue = chatGroupInfosQueue = chatPrivateInfosQueue = {}; }
};

}  // namespace morvask
