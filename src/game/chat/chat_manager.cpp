#include "game/chat/chat_manager.h"

#include <algorithm>

namespace morvask {

using protocol::ChatMessage;

namespace {

/// Takes out of `messages` those that `infos` holds already; whether there were any.
bool dropHeld(std::vector<ChatMessage>& messages, const std::deque<ChatInfoPtr>& infos) {
    const auto isHeld = [&](const ChatMessage& message) {
        return std::ranges::any_of(infos, [&](const ChatInfoPtr& info) { return info->id == message.id; });
    };
    return std::erase_if(messages, isHeld) > 0;
}

}  // namespace

void ChatQueue::append(std::vector<ChatMessage> messages) {
    // A line that came before, in this push or an earlier one, is not shown twice.
    dropHeld(messages, infos);
    std::ranges::stable_sort(messages, {}, &ChatMessage::id);
    const auto sameLine = [](const ChatMessage& a, const ChatMessage& b) { return a.id == b.id; };
    messages.erase(std::unique(messages.begin(), messages.end(), sameLine), messages.end());
    added.clear();
    for (ChatMessage& message : messages) added.push_back(std::make_shared<ChatInfo>(ChatInfo{std::move(message)}));
    infos.insert(infos.end(), added.begin(), added.end());
    removedLength = std::max(0, static_cast<int>(infos.size()) - kMost);
    infos.erase(infos.begin(), infos.begin() + removedLength);
}

void ChatQueue::merge(std::vector<ChatMessage> messages) {
    const bool overlaps = dropHeld(messages, infos);
    if (!overlaps && !infos.empty() && !messages.empty() &&
        std::ranges::min(messages, {}, &ChatMessage::id).id != infos.back()->id + 1) {
        infos.clear();
    }
    std::ranges::stable_sort(messages, {}, &ChatMessage::id);
    for (ChatMessage& message : messages) infos.push_back(std::make_shared<ChatInfo>(ChatInfo{std::move(message)}));
    // A fetch that overlaps what is held may bring lines older than the newest one held, as a line pushed while the
    // fetch was on its way: they go in by id, so that the queue stays oldest first and the oldest are the ones dropped.
    if (overlaps) std::ranges::stable_sort(infos, {}, [](const ChatInfoPtr& info) { return info->id; });
    while (infos.size() > kMost) infos.pop_front();
    added.clear();
    removedLength = 0;
}

void ChatManager::decodeWorld(const protocol::ChatMessages& fetched) {
    chatWorldInfosQueue.merge(fetched.messages);
    dispatchEvent(EVT_TYPE_GET_WORLD_QUEUE_CHAT);
}

}  // namespace morvask
