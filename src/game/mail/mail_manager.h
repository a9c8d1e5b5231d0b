#pragma once

#include <map>
#include <variant>

#include "base/event.h"
#include "game/world/scout_report.h"
#include "protocol/mail/mail_messages.h"

namespace morvask {

/// A row of a box, with its time on the synchronised clock's scale. `protocol::baseOf` gives what all kinds share.
using MailInfo = std::variant<protocol::CommonAndSendMailInfo, protocol::FightMailInfo, ScoutReport>;

/// What is known of one box.
struct MailBox {
    /// The headers loaded so far, by id: the newest comes last.
    std::map<std::int64_t, MailInfo> infos;
    /// Whether the server holds older ones; absent until it has said so.
    std::optional<bool> hasMore;
    /// Of the whole box, loaded or not.
    int notReadCount = 0;
    int allCount = 0;
};

/// A battle report that has been opened.
struct MailFightReport : protocol::MailFightReportContent {
    /// The battle, once it has been replayed.
    std::optional<protocol::FightInitData> fightData;
};

/// The bodies that have been read, by mail id.
struct MailContentBox {
    std::map<std::int64_t, protocol::SendAndCommonMailContent> commonMailContents;
    std::map<std::int64_t, MailFightReport> mailFightReportContents;
    std::map<std::int64_t, protocol::SendAndCommonMailContent> sendMailContents;
};

/// The mirror of the three mailboxes. Scout reports lie among the battle reports, and exist only here.
class MailManager : public Manager<MailManager> {
public:
    static constexpr Event<> EVT_TYPE_FIRST_GET_MAIL_LIST{"evt_type_first_get_mail_list"};
    /// Each of these follows the event below that tells which box or mail it was. A scout report raises only that.
    static constexpr Event<> EVT_TYPE_RECEIVE_MAIL{"evt_type_receive_mail"};
    static constexpr Event<> EVT_TYPE_READ_MAIL{"evt_type_read_mail"};
    static constexpr Event<> EVT_TYPE_DELETE_ONE_MAIL{"evt_type_delete_one_mail"};
    static constexpr Event<> EVT_TYPE_DELETE_ALL_MAIL{"evt_type_delete_all_mail"};
    static constexpr Event<> EVT_TYPE_GET_TEN_MAIL{"evt_type_get_ten_mail"};

    /// The mail that came, raised for its box only (see `receivedIn`).
    static constexpr Event<const MailInfo&> EVT_TYPE_RECEIVE_MAIL_IN_BOX{"evt_type_receive_mail"};

    static constexpr Event<const MailInfo&> receivedIn(MailBoxIndex box) {
        return EVT_TYPE_RECEIVE_MAIL_IN_BOX.of(static_cast<int>(box));
    }
    /// One of the other four, for a box (delete all, get ten) or for a mail in it (read, delete one).
    static constexpr Event<> about(Event<> event, MailBoxIndex box, std::int64_t id = 0) {
        return event.of(static_cast<int>(box), id);
    }

    MailContentBox mailContentBox;

    /// Throws for anything but the three boxes.
    const MailBox& getMailBoxByIndex(MailBoxIndex box) const { return mailBox_.at(placeOf(box)); }

    /// True when there is unread mail: in either of the two boxes, among the received mail, among the reports.
    bool judgeMailIsRead() const { return judgeNormalIsRead() || judgeFightMailIsRead(); }
    bool judgeNormalIsRead() const { return getMailBoxByIndex(MailBoxIndex::Common).notReadCount > 0; }
    bool judgeFightMailIsRead() const { return getMailBoxByIndex(MailBoxIndex::Reports).notReadCount > 0; }

    /// A login's list takes the place of the headers held, scout reports aside, and of the more flags and counts; the
    /// total goes on counting the scout reports.
    void decode(const protocol::MailOverview& overview);
    void decode(MailBoxIndex box, const protocol::MailPage& page);
    void receiveMailInfo(const protocol::MailPush& push);
    void addScoutInfo(const ScoutReport& report);

    /// Reading or deleting a mail that the box does not hold does nothing.
    void readMail(std::int64_t id, const protocol::ReadMail::Reply& body);
    void deleteOneMailByIndexAndId(MailBoxIndex box, std::int64_t id);
    void batchDeleteMail(MailBoxIndex box, const std::vector<std::int64_t>& ids);
    void batchDeleteScoutMail(const std::vector<std::int64_t>& ids) { batchDeleteMail(MailBoxIndex::Reports, ids); }
    void deleteAllMailByIndex(MailBoxIndex box);
    /// Without an event.
    void clearAllMailData();

private:
    static std::size_t placeOf(MailBoxIndex box) { return static_cast<std::size_t>(box) - 1; }
    MailBox& at(MailBoxIndex box) { return mailBox_.at(placeOf(box)); }
    void announce(Event<> event, MailBoxIndex box, std::int64_t id = 0);

    std::array<MailBox, kMailBoxes.size()> mailBox_;
};

}  // namespace morvask
