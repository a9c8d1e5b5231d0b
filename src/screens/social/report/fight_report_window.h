#pragma once

#include <optional>

#include "game/chat/chat_info.h"
#include "game/mail/mail_manager.h"
#include "protocol/arena/arena_records.h"
#include "screens/common/abstract_window.h"

namespace morvask {

/// What a battle report window shows: the header that travelled beside the report, and the report.
struct FightReportSource {
    enum class Kind {
        /// One of the player's own, from the mailbox.
        Mail,
        /// One of the player's own arena fights.
        Arena,
        /// Another player's, shared in chat.
        Chat,
    };

    Kind kind = Kind::Mail;
    protocol::FightMailInfo header;
    /// A report from chat carries no time.
    std::optional<std::int64_t> time;
    protocol::MailFightReportContent content;
    ChatInfoPtr message;

    static FightReportSource fromMail(const protocol::FightMailInfo& header, const MailFightReport& report);
    static FightReportSource fromArena(const protocol::ArenaFightMailInfo& header, const MailFightReport& report);
    /// The message holds its report.
    static FightReportSource fromChat(const ChatInfoPtr& message);

    bool isArena() const;
    bool isAboutResourcePoint() const;
    /// The player attacked, whether it won or lost.
    bool isAttack() const;
};

/// One battle report: its sections, and the buttons to replay it, take revenge, write to the opponent, delete it and
/// share it in chat.
class MUIAlter;

class FightReportWindow : public AbstractWindow {
public:
    static constexpr double kShareGapSeconds = 15;

    explicit FightReportWindow(FightReportSource source)
        : AbstractWindow{"FightReportWindow", 1}, source_{std::move(source)} {}

private:
    void init() override;
    void addSections(double buttonsTop);
    /// Returns the height of the row of buttons along the bottom.
    double addButtons();

    void replay();
    void revenge();
    void write();
    void remove();
    void share();
    void shareTo(protocol::ShareChannel channel);

    FightReportSource source_;
    /// On the synchronised clock, in milliseconds.
    std::int64_t chatTime_ = 0;
    Handle<MUIAlter> sharePopup_;
};

/// The four parts of a report, each 626 wide and as high as it needs.
namespace report {

NodePtr makeFightInfo(const FightReportSource& source);
NodePtr makeFightAward(const std::optional<protocol::AwardData>& award);
NodePtr makeFightResInfo(const std::vector<int>& resources);
NodePtr makeFightLossInfo(const FightReportSource& source);

/// "month-day hour:minute" in the device's calendar, or a dash without a time.
std::string dateText(std::optional<std::int64_t> time);

}  // namespace report

}  // namespace morvask
