/*
 * Pairs the mail channel's requests with their replies and adds the push for a new mail.
 * encodeRequest writes an operation's number and then the request's fields; decodeAnswer reads the
 * bytes that come back into the request's Reply. Where the layout of a reply depends on the box,
 * the reply does not carry the box, so the request hands over its own through blankReply before
 * reading starts. Requests built on MailAddress or SharedReport send exactly the fields of that
 * base and add only an operation and a reply type.
 */
#pragma once

#include "protocol/battle/fight_init_data.h"
#include "protocol/mail/mail_fight_report_content.h"
#include "protocol/mail/mail_records.h"
#include "protocol/message.h"

namespace morvask::protocol {

struct GetMailList : Empty {
    static constexpr Operation kOperation{ChannelIds::MAIL, 1};
    using Reply = MailOverview;
};

/// Names one mail.
struct MailAddress {
    MailBoxIndex msgType = MailBoxIndex::Common;
    std::int64_t id = 0;

    void fields(Wire& wire) {
        wire.u8(msgType);
        wire.u32(id);
    }
};

struct ReadMail : MailAddress {
    static constexpr Operation kOperation{ChannelIds::MAIL, 2};

    /// The box of the request decides which of the two bodies travels.
    struct Reply {
        MailBoxIndex box = MailBoxIndex::Common;
        SendAndCommonMailContent letter;
        MailFightReportContent report;

        // The box is not on the wire and must be set before this runs. Reports selects the report
        // and leaves the letter at its defaults; every other box takes the letter's layout.
        void fields(Wire& wire) { box == MailBoxIndex::Reports ? report.fields(wire) : letter.fields(wire, box); }
    };

    // The braces fill the first member by position, so box has to stay first in Reply.
    Reply blankReply() const { return {msgType}; }
};

struct PlayBack {
    static constexpr Operation kOperation{ChannelIds::MAIL, 3};
    using Reply = FightInitData;
    std::int64_t messageId = 0;

    void fields(Wire& wire) { wire.u32(messageId); }
};

struct DeleteMail : MailAddress {
    static constexpr Operation kOperation{ChannelIds::MAIL, 4};
    using Reply = Empty;
};

struct SendMail {
    static constexpr Operation kOperation{ChannelIds::MAIL, 5};
    using Reply = Empty;
    std::string targetName;
    std::string title;
    std::string content;

    void fields(Wire& wire) {
        wire.str(targetName);
        wire.str(title);
        wire.str(content);
    }
};

/// Claims the attachment of a received mail.
struct GetSysAward {
    static constexpr Operation kOperation{ChannelIds::MAIL, 6};
    using Reply = AwardData;
    std::int64_t messageId = 0;

    void fields(Wire& wire) { wire.u32(messageId); }
};

/// Names a report that a player has shared in chat.
struct SharedReport {
    PlayerId sourceId;
    std::int64_t battleReportId = 0;
    /// Reports or ArenaReports.
    MailBoxIndex fightReportType = MailBoxIndex::Reports;

    void fields(Wire& wire) {
        wire.u32(sourceId);
        wire.u32(battleReportId);
        wire.u8(fightReportType);
    }
};

// Sends the sourceId and the kind of report along with the id, where PlayBack sends a messageId
// alone.
struct PlayBackOther : SharedReport {
    static constexpr Operation kOperation{ChannelIds::MAIL, 7};
    using Reply = FightInitData;
};

struct DeleteAllMail {
    static constexpr Operation kOperation{ChannelIds::MAIL, 8};
    using Reply = Empty;
    MailBoxIndex msgType = MailBoxIndex::Common;

    void fields(Wire& wire) { wire.u8(msgType); }
};

/// The page of a box that is older than the named mail.
struct GetTenMail : MailAddress {
    static constexpr Operation kOperation{ChannelIds::MAIL, 9};

    struct Reply {
        MailBoxIndex box = MailBoxIndex::Common;
        MailPage page;

        // The headers have no mark of their kind, so a page read with the wrong box would take a
        // report's bytes for a letter's.
        void fields(Wire& wire) { page.fields(wire, box); }
    };

    Reply blankReply() const { return {msgType}; }
};

struct ReadOtherReport : SharedReport {
    static constexpr Operation kOperation{ChannelIds::MAIL, 10};
    using Reply = MailFightReportContent;
};

struct BatchDeleteMail {
    static constexpr Operation kOperation{ChannelIds::MAIL, 11};
    using Reply = Empty;
    MailBoxIndex msgType = MailBoxIndex::Common;
    std::vector<std::int64_t> ids;

    void fields(Wire& wire) {
        wire.u8(msgType);
        // The count comes first, in 16 bits, then 32 bits for each id: three ids take 2 + 3 * 4 =
        // 14 bytes after the box.
        wire.list(Count::u16, ids, [&](std::int64_t& id) { wire.u32(id); });
    }
};

/// A new mail. No header follows an unknown box.
struct MailPush {
    static constexpr PushKind kKind = PushKind::REFRESH_MAIL;
    MailBoxIndex box = MailBoxIndex::Common;
    MailHeader header;

    void fields(Wire& wire) {
        wire.u8(box);
        // Without this test headerFields would read any number but that of Reports as a letter's
        // header. ArenaReports, 4, counts as unknown here too.
        if (isMailBox(box)) headerFields(wire, box, header);
    }
};

}  // namespace morvask::protocol
