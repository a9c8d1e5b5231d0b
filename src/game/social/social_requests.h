/*
 * Ties the server's replies about contacts to `SocialManager`. Each `apply` below ignores the
 * reply's content and changes the local list from the request's own fields, and the manager then
 * raises the events.
 */
#pragma once

#include "game/social/social_manager.h"
#include "net/request.h"
#include "protocol/social/social_messages.h"

namespace morvask {

using protocol::OtherPlayerData;

/// Fetches another player's card.
using CheckChatInfoCommand = AbstractC2SCommand<protocol::CheckChatInfo>;

struct AddFriendCommand : AbstractC2SCommand<protocol::AddFriend> {
    using C2SCommand::C2SCommand;
    // Only the id and the name are known here, exactly as the request held them.
    void apply(const Reply&) const { SocialManager::get().addFriend({request.targetId, request.targetName}); }
};

struct DeleteFriendCommand : AbstractC2SCommand<protocol::DeleteFriend> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const { SocialManager::get().deleteFriend(request.targetId); }
};

struct AddBlackListCommand : AbstractC2SCommand<protocol::AddBlackList> {
    using C2SCommand::C2SCommand;
    void apply(const Reply&) const { SocialManager::get().addBlack({request.targetId, request.targetName}); }
};

struct DeleteBlackListCommand : AbstractC2SCommand<protocol::DeleteBlackList> {
    using C2SCommand::C2SCommand;
    // This doesn't bring back a former friend: `addBlack` has already erased that entry.
    void apply(const Reply&) const { SocialManager::get().deleteBlack(request.targetId); }
};

}  // namespace morvask
