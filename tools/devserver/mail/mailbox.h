#pragma once

#include <map>

#include "devserver/context.h"
#include "protocol/mail/mail_messages.h"

namespace morvask::devserver {

/// A player's mail headers. The bodies are records of their own, so that a list reads little.
struct Mailbox {
    static constexpr std::string_view kKind = "mailbox";
    /// What a box keeps, as a long-standing player's does; a login trims a fuller one. The counts that a list
    /// reports stop at a byte's 255.
    static constexpr std::size_t kMailsPerBox = 300;
    /// By mail id.
    using Headers = std::map<Id, protocol::MailHeader>;

    std::array<Headers, kMailBoxes.size()> boxes;
    /// The latest reports that the player has shared in chat, oldest first. Only these are open to others.
    std::vector<protocol::MailAddress> shared;
    bool isWelcomed = false;

    /// Refuses anything but the three boxes.
    Headers& of(MailBoxIndex box);

    void fields(protocol::Wire& wire);
};

/// Stored under the mail's id. A report has `report`, and `battle` when it can be replayed; other mail has `letter`.
struct MailBody {
    static constexpr std::string_view kKind = "mailBody";

    protocol::SendAndCommonMailContent letter;
    protocol::MailFightReportContent report;
    std::optional<protocol::FightInitData> battle;

    void fields(protocol::Wire& wire);
};

struct Letter {
    protocol::MailType type = protocol::MailType::System;
    /// The sender; in the sent box, the recipient.
    std::string otherName;
    std::string title;
    std::string content;
    std::optional<protocol::AwardData> attachment;
};

/// Refuses what a player wrote when it is too long.
void requireFitsIntoLetter(std::string_view title, std::string_view content);

/// Mail of all players and scout reports share their ids.
Id nextMailId(Context context);

/// Files a letter, without telling the player; gives what a push would tell.
protocol::MailPush fileLetter(Context player, MailBoxIndex box, const Letter& letter);
/// Files a letter among the received mail, and pushes it.
void sendLetter(Context recipient, const Letter& letter);
/// Files a battle report and pushes it; the header gets its id here.
void sendReport(Context recipient, protocol::FightMailInfo header, const protocol::MailFightReportContent& report,
                const protocol::FightInitData& battle);

/// A box past its size loses its oldest mail, never an attachment that waits to be claimed. Only for the list that a
/// login takes whole: a player is told of new mail one at a time, and of nothing that goes, so that mail that a player
/// has been shown stays until the next login.
void trimFullBoxes(Context player);

/// Does nothing when the box holds no such mail.
void eraseMail(Context player, MailBoxIndex box, Id id);

/// Opens one of the player's reports, of the mailbox or of the arena, to the others; gives its header.
/// Refuses when there is no such report.
protocol::FightMailInfo shareReport(Context player, protocol::MailAddress report);

}  // namespace morvask::devserver
