#pragma once

#include <memory>

#include "protocol/battle/fight_init_data.h"
#include "protocol/chat/chat_messages.h"
#include "protocol/mail/mail_fight_report_content.h"
#include "protocol/mail/mail_headers.h"

namespace morvask {

/// One chat message, with what the screens keep on it.
struct ChatInfo : protocol::ChatMessage {
    /// The recipient of a private message that the player sent.
    std::optional<std::string> chatUserName;
    /// A shared report's content and its battle, each fetched once.
    std::optional<protocol::MailFightReportContent> fightInfo;
    std::optional<protocol::FightInitData> fightData;
    /// While the request for the shared report stands.
    bool isFetchingReport = false;

    /// As it was written; a system message in the player's language, or the nearest one that it has.
    const std::string& getContent() const;

    /// A shared report as the mailbox would head it, which gives its result type and its titles.
    protocol::FightMailInfo reportHeader() const;
};

/// A channel's queue and the rows that show a message share it.
using ChatInfoPtr = std::shared_ptr<ChatInfo>;

}  // namespace morvask
