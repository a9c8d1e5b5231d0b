/*
 * Feeds the chat queues from the world chat fetch and from the pushes of the three channels. A
 * fetch is merged and always announced, while a push is appended and announced only if it brought
 * something new.
 */
#include "game/chat/chat_requests.h"

#include "game/chat/chat_manager.h"
#include "net/s2c_data_update.h"

namespace morvask {
namespace {

using namespace protocol;

// The pointer to member picks the channel's queue, so one function serves all three. The event has
// to be that channel's own.
void receive(ChatQueue ChatManager::*channel, std::vector<ChatMessage> messages, const Event<>& event) {
    ChatQueue& queue = ChatManager::get().*channel;
    queue.append(std::move(messages));
    // A push of lines already held changes nothing that shows them.
    if (!queue.added.empty()) ChatManager::get().dispatchEvent(event);
}

}  // namespace

void GetAllWorldChatCommand::apply(const Reply& reply) const {
    ChatManager::get().decodeWorld(reply);
}

void registerChatPushes(S2CDataUpdate& pushes) {
    pushes.on(+[](const WorldChatPush& push) {
        receive(&ChatManager::chatWorldInfosQueue, push.messages, ChatManager::EVT_TYPE_UPDATE_WORLD_CHAT);
    });
    pushes.on(+[](const GroupChatPush& push) {
        receive(&ChatManager::chatGroupInfosQueue, push.messages, ChatManager::EVT_TYPE_UPDATE_GROUP_CHAT);
    });
    pushes.on(+[](const PrivateChatPush& push) {
        // This push is itself a single message, so it is wrapped into a list of one.
        receive(&ChatManager::chatPrivateInfosQueue, {push}, ChatManager::EVT_TYPE_UPDATE_PRIVATE_CHAT);
    });
}

}  // namespace morvask
