/*
 * Chooses between a name as the report carries it and one rebuilt through ResourcePointName,
 * depending on whether a resource point is concerned.
 */
#include "game/mail/report_names.h"

#include "game/world/resource_point_name.h"

namespace morvask {

using protocol::FightMailInfo;
using protocol::MailFightReportContent;

bool isAboutResourcePoint(const FightMailInfo& header) {
    // The result is a set of flags, so the point's bit is masked out and the others do not matter.
    // The title must also be present, since both title functions parse it.
    return (header.result & FightMailInfo::kResourcePoint) != 0 && !header.title.empty();
}

std::optional<std::string> realTitle1(const FightMailInfo& header) {
    if (!isAboutResourcePoint(header)) return std::nullopt;
    return ResourcePointName{header.title}.kind;
}

std::optional<std::string> realTitle2(const FightMailInfo& header) {
    if (!isAboutResourcePoint(header)) return std::nullopt;
    return ResourcePointName{header.title}.withLevel();
}

std::string realBattleField(const MailFightReportContent& report, bool isResourcePoint) {
    return isResourcePoint ? ResourcePointName{report.battleField}.withLevel() : report.battleField;
}

std::string realThirdName(const MailFightReportContent& report) {
    return ResourcePointName{report.thirdName.value_or("")}.withLevel();
}

DefenderName realDefend(const MailFightReportContent& report, bool isResourcePoint) {
    // A third name means that two players fought over the point, so the defender is a player and
    // the name must not be parsed.
    if (!isResourcePoint || report.thirdName) return {report.defenderName, report.defenderName};
    const ResourcePointName point{report.defenderName};
    return {point.withLevel(), point.kind};
}

}  // namespace morvask
