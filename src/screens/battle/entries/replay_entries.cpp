/*
 * Plays battles that already have a record. A report's record is played from memory if it is
 * there; otherwise playKeptOrFetched requests it, and its reply handler calls keep before play, so
 * the next viewing needs no request.
 */
#include "screens/battle/entries/replay_entries.h"

#include "game/arena/arena_requests.h"
#include "game/mail/mail_manager.h"
#include "game/mail/mail_requests.h"

namespace morvask {
namespace {

/// Null when the report has not been opened, or has been deleted since.
MailFightReport* openedReport(std::int64_t mailSid) {
    // The pointer leads into the container itself, so use it at once and look it up again after a
    // request.
    auto& reports = MailManager::get().mailContentBox.mailFightReportContents;
    const auto found = reports.find(mailSid);
    return found == reports.end() ? nullptr : &found->second;
}

}  // namespace

EnterReplayFightCommand::EnterReplayFightCommand(FightData shown)
    : AbstractEnterFightPlayCommand{FightType::FIGHT_TYPE_REPLAY}, shown_{std::move(shown)} {
    BattleRecord& record = shown_.fightInitData;
    // An original type that is already set wins, so replaying a replay still remembers the kind of
    // battle it began as.
    record.originalFightType = record.originalFightType.value_or(record.fightType);
}

void EnterMailReplayFightCommand::getFightData() {
    const MailFightReport* report = openedReport(mailSid_);
    // A missing report and a report without a record both give an empty optional, and both lead to
    // a request.
    playKeptOrFetched(report ? report->fightData : std::nullopt, PlayBackCommand{{mailSid_}});
}

void EnterMailReplayFightCommand::keep(const protocol::FightInitData& record) {
    // Looked up afresh, since the report may have gone while the request was under way; the record
    // is then still played, just not kept.
    if (MailFightReport* report = openedReport(mailSid_)) report->fightData = record;
}

void EnterArenaChallengeReplayFightCommand::getFightData() {
    const MailFightReport* report = ArenaInfoMgr::get().getFightReport(mailSid_);
    playKeptOrFetched(report ? report->fightData : std::nullopt, AreanChallengeFightPlayBackCommand{{mailSid_}});
}

void EnterArenaChallengeReplayFightCommand::keep(const protocol::FightInitData& record) {
    if (MailFightReport* report = ArenaInfoMgr::get().getFightReport(mailSid_)) report->fightData = record;
}

void EnterMailReplayOtherFightCommand::getFightData() {
    playKeptOrFetched(fight_.fightData, PlayBackOtherCommand{{fight_.report}});
}

}  // namespace morvask
