/*
 * Declares the chat requests and the registration of the chat pushes. Only the world fetch has its
 * own handling of the reply here, which hands the messages to the chat manager.
 */
#pragma once

#include "net/request.h"
#include "protocol/chat/chat_messages.h"

namespace morvask {

class S2CDataUpdate;

struct GetAllWorldChatCommand : AbstractC2SCommand<protocol::GetAllWorldChat> {
    using C2SCommand::C2SCommand;
    void apply(const Reply& reply) const;
};

using WorldChatCommand = AbstractC2SCommand<protocol::WorldChat>;
using GroupChatCommand = AbstractC2SCommand<protocol::GroupChat>;
using PrivateChatCommand = AbstractC2SCommand<protocol::PrivateChat>;
using ShareReportCommand = AbstractC2SCommand<protocol::ShareReport>;

void registerChatPushes(S2CDataUpdate& pushes);

}  // namespace morvask
