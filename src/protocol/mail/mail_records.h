#pragma once

#include <variant>

#include "protocol/award/award_data.h"
#include "protocol/mail/mail_headers.h"

namespace morvask {

enum class MailBoxIndex {
    Common = 1,
    Reports,
    Sent,
    /// No box of the mailbox: it names the arena's records when a report is deleted or shared.
    ArenaReports,
};

inline constexpr std::array kMailBoxes{MailBoxIndex::Common, MailBoxIndex::Reports, MailBoxIndex::Sent};

constexpr bool isMailBox(MailBoxIndex box) {
    return box >= MailBoxIndex::Common && box <= MailBoxIndex::Sent;
}

namespace protocol {

/// The header of a received or a sent mail.
struct CommonAndSendMailInfo : BaseMailInfo {
    /// The other party: the sender of a received mail, the recipient of a sent one.
    std::string sourceName;
    std::string title;
    /// Of a received mail: it has an attachment, and that was claimed when the header was sent.
    bool isHasAward = false;
    bool isReward = false;

    void fields(Wire& wire, MailBoxIndex box);
};

/// The body of a received or a sent mail.
struct SendAndCommonMailContent {
    std::string content;
    /// Of a received mail: the attachment, and whether it has been claimed.
    bool isReward = false;
    std::optional<AwardData> awardData;

    void fields(Wire& wire, MailBoxIndex box);
};

/// A header of any box. Its kind is not on the wire: the box decides it.
using MailHeader = std::variant<CommonAndSendMailInfo, FightMailInfo>;

void headerFields(Wire& wire, MailBoxIndex box, MailHeader& header);

/// What all kinds of header in a variant share.
template <class... Kinds>
BaseMailInfo& baseOf(std::variant<Kinds...>& header) {
    return std::visit([](BaseMailInfo& base) -> BaseMailInfo& { return base; }, header);
}

template <class... Kinds>
const BaseMailInfo& baseOf(const std::variant<Kinds...>& header) {
    return std::visit([](const BaseMailInfo& base) -> const BaseMailInfo& { return base; }, header);
}

/// Some headers of one box.
struct MailPage {
    std::vector<MailHeader> headers;
    /// The box holds older ones.
    bool hasMore = false;

    void fields(Wire& wire, MailBoxIndex box);
};

/// The newest page and the counts of every box.
struct MailOverview {
    struct Section {
        MailPage page;
        int notReadCount = 0;
        int allCount = 0;
    };

    std::array<Section, kMailBoxes.size()> sections;

    Section& of(MailBoxIndex box) { return sections.at(static_cast<std::size_t>(box) - 1); }
    const Section& of(MailBoxIndex box) const { return sections.at(static_cast<std::size_t>(box) - 1); }

    void fields(Wire& wire);
};

}  // namespace protocol
}  // namespace morvask
