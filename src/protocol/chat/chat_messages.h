#pragma once

#include "protocol/mail/mail_records.h"
#include "protocol/message.h"

namespace morvask::protocol {

enum class ChatContentType { Normal, System, Report };

/// A system message in one language.
struct ChatTranslation {
    int key = 0;
    std::string content;
};

struct ChatMessage {
    static constexpr int kSystemHead = 255;

    /// Rises within a channel; on the world channel without gaps.
    std::int64_t id = 0;
    /// 0 for the system.
    PlayerId sourceId;
    int vipLevel = 0;
    int head = 0;
    ChatContentType contentType = ChatContentType::Normal;
    std::string sourceName;
    int militaryRank = 0;
    /// Of a shared report, its title.
    std::string content;

    /// Only of a shared report. The result has the bits of FightMailInfo.
    int battleResult = 0;
    std::int64_t battleReportId = 0;
    /// Reports or ArenaReports.
    MailBoxIndex fightReportType = MailBoxIndex::Reports;

    /// Of two entries for one language id the later holds.
    std::vector<ChatTranslation> languageList;

    void fields(Wire& wire);
};

struct ChatMessages {
    std::vector<ChatMessage> messages;

    void fields(Wire& wire) { wire.list(Count::u8, messages); }
};

struct GetAllWorldChat : Empty {
    static constexpr Operation kOperation{ChannelIds::CHAT, 2};
    using Reply = ChatMessages;
};

template <int Type>
struct ChatLine {
    static constexpr Operation kOperation{ChannelIds::CHAT, Type};
    using Reply = Empty;
    std::string message;

    void fields(Wire& wire) { wire.str(message); }
};

using WorldChat = ChatLine<3>;
using GroupChat = ChatLine<4>;

struct PrivateChat {
    static constexpr Operation kOperation{ChannelIds::CHAT, 5};
    using Reply = Empty;
    std::string message;
    std::string targetName;

    void fields(Wire& wire) {
        wire.str(message);
        wire.str(targetName);
    }
};

enum class ShareChannel { World, Alliance };

struct ShareReport {
    static constexpr Operation kOperation{ChannelIds::CHAT, 6};
    using Reply = Empty;
    ShareChannel channel = ShareChannel::World;
    std::int64_t reportId = 0;
    MailBoxIndex type = MailBoxIndex::Reports;

    void fields(Wire& wire) {
        wire.u8(channel);
        wire.s32(reportId);
        wire.u8(type);
    }
};

struct WorldChatPush : ChatMessages {
    static constexpr PushKind kKind = PushKind::REFRESH_WORLD_CHAT;
};

struct GroupChatPush : ChatMessages {
    static constexpr PushKind kKind = PushKind::REFRESH_GROUP_CHAT;
};

struct PrivateChatPush : ChatMessage {
    static constexpr PushKind kKind = PushKind::REFRESH_PRIVATE_CHAT;
};

}  // namespace morvask::protocol
