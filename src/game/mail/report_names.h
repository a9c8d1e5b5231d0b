#pragma once

#include <optional>
#include <string>

#include "protocol/mail/mail_fight_report_content.h"
#include "protocol/mail/mail_headers.h"

// The names in a battle report as they are shown. Those of players come back as written, not yet escaped.
namespace morvask {

/// Whether the report is about a resource point that the computer held.
bool isAboutResourcePoint(const protocol::FightMailInfo& header);

/// Of such a report: the point's kind, and its kind and level. Absent for any other.
std::optional<std::string> realTitle1(const protocol::FightMailInfo& header);
std::optional<std::string> realTitle2(const protocol::FightMailInfo& header);

std::string realBattleField(const protocol::MailFightReportContent& report, bool isResourcePoint);

/// The point that two players fought over; empty when there was none.
std::string realThirdName(const protocol::MailFightReportContent& report);

struct DefenderName {
    std::string full;
    /// A point's kind without its level; a player's name as it is.
    std::string brief;
};

DefenderName realDefend(const protocol::MailFightReportContent& report, bool isResourcePoint);

}  // namespace morvask
