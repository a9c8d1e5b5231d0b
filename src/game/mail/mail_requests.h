#pragma once

#include "net/request.h"
#include "protocol/mail/mail_messages.h"

namespace morvask {

class S2CDataUpdate;

struct GetMailListCommand : AbstractC2SCommand<protocol::GetMailList> {
    using C2SCommand::C2SCommand;
    static constexpr bool isBackground = true;

    void apply(const Reply& reply) const;
};

struct GetTenMailCommand : AbstractC2SCommand<protocol::GetTenMail> {
    /// `endId` is the smallest id that the box's list shows.
    GetTenMailCommand(MailBoxIndex box, std::int64_t endId) : C2SCommand{{{box, endId}}} {}
    void apply(const Reply& reply) const;
};

struct ReadMailCommand : AbstractC2SCommand<protocol::ReadMail> {
    ReadMailCommand(MailBoxIndex box, std::int64_t id) : C2SCommand{{{box, id}}} {}
    void apply(const Reply& reply) const;
};

/// Whoever deletes an arena report takes it out of the arena's model.
struct DeleteMailCommand : AbstractC2SCommand<protocol::DeleteMail> {
    DeleteMailCommand(MailBoxIndex box, std::int64_t id) : C2SCommand{{{box, id}}} {}
    void apply(const Reply&) const;
};

struct BatchDeleteMailCommand : AbstractC2SCommand<protocol::BatchDeleteMail> {
    BatchDeleteMailCommand(MailBoxIndex box, std::vector<std::int64_t> ids) : C2SCommand{{box, std::move(ids)}} {}
    void apply(const Reply&) const;
};

struct DeleteAllMailCommand : AbstractC2SCommand<protocol::DeleteAllMail> {
    explicit DeleteAllMailCommand(MailBoxIndex box) : C2SCommand{{box}} {}
    void apply(const Reply&) const;
};

/// Grants the attachment and marks the body as claimed; the header stays as it came.
struct GetSysAwardCommand : AbstractC2SCommand<protocol::GetSysAward> {
    explicit GetSysAwardCommand(std::int64_t messageId) : C2SCommand{{messageId}} {}
    void apply(const Reply& award) const;
    /// ALREADY_CLAIMED: the gift went some other way, and the body says so from now on.
    void refused(ReturnCode state) const;
};

/// The mail reaches the sent box by push.
using SendMailCommand = AbstractC2SCommand<protocol::SendMail>;

/// The senders of these three keep what comes back, with the report or with the chat line that shared it.
using PlayBackCommand = AbstractC2SCommand1<protocol::PlayBack>;
using PlayBackOtherCommand = AbstractC2SCommand1<protocol::PlayBackOther>;
using ReadOtherReportCommand = AbstractC2SCommand<protocol::ReadOtherReport>;

void registerMailPushes(S2CDataUpdate& pushes);

}  // namespace morvask
