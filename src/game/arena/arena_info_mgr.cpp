/*
 * Stores what the server says of the arena and raises an event for views to redraw, in most cases
 * after the data is in place. Parts that are fetched separately stay absent until their reply
 * comes and can be dropped one by one. The cool-down is not fetched: a timer works it out from the
 * stored fail time and the synchronised clock.
 */
#include "game/arena/arena_info_mgr.h"

#include <algorithm>

#include "base/time_utils.h"
#include "game/player/user_info.h"
#include "game/states/set_states.h"
#include "rules/arena/arena_rules.h"
#include "services/game_utils.h"

namespace morvask {
namespace {

// Computed afresh from the clock each time, so a late tick adds no error.
double cooldownLeft() {
    const Seconds failTime = SetStates::get().getArenaFailTime();
    return arenaFailCooldownLeft(static_cast<double>(failTime), TimeUtils::getSyncSeconds());
}

}  // namespace

void ArenaInfoMgr::setFirstName(const std::string& name) {
    if (name == info_.firstName) return;
    info_.firstName = name;
    dispatchEvent(EVT_TYPE_CHANGE_FIRST_NAME);
}

void ArenaInfoMgr::addIntegral(std::int64_t points) {
    // Takes a difference, not a total: a login starts from 0 and adds the whole balance.
    info_.integral += points;
    dispatchEvent(EVT_TYPE_CHANGE_INTEGRAL);
}

void ArenaInfoMgr::decodeBaseInfo(const protocol::ArenaBaseInfo& baseInfo) {
    // A list without the player's own row leaves no rank behind from an earlier one.
    info_.myRankInfo.reset();
    for (const protocol::ArenaRankEntry& entry : baseInfo.rankList) {
        if (entry.playerId == UserInfo::get().id) info_.myRankInfo = entry;
    }
    info_.yesterdayRank = baseInfo.yesterdayRank;
    info_.bInof = baseInfo;
    dispatchEvent(EVT_TYPE_RESET_BASE_INFO);
}

void ArenaInfoMgr::clearBaseInfo() {
    // The own row and yesterday's rank stay, so `getRank` still answers.
    info_.bInof.reset();
    dispatchEvent(EVT_TYPE_RESET_BASE_INFO);
}

void ArenaInfoMgr::setTeam(const protocol::AircraftSlotList& team) {
    info_.team = team;
    dispatchEvent(EVT_TYPE_RESET_TEAM);
}

void ArenaInfoMgr::decodeRankInfo(const protocol::ArenaRankPage& page, int start) {
    // A start below 1 counts as 1. A later page without a list begins an empty one, which it then
    // does not fit.
    if (start <= 1 || !info_.rankInfo) info_.rankInfo.emplace();
    auto& rows = info_.rankInfo->rankList;
    // A late page whose forerunners were dropped meanwhile would leave a gap.
    const std::size_t first = std::max(start, 1) - 1;
    // With 20 rows held, a page from rank 21 has `first` 20 and is appended; one from rank 41 has
    // `first` 40 and is left out. One from rank 11 overwrites rows from there on, and the larger
    // size keeps any rows beyond it.
    if (first <= rows.size()) {
        rows.resize(std::max(rows.size(), first + page.rankList.size()));
        std::ranges::copy(page.rankList, rows.begin() + static_cast<std::ptrdiff_t>(first));
        info_.rankInfo->isReadEnd = !page.hasMore;
    }
    dispatchEvent(EVT_TYPE_CHANGE_RANK_DATA, start);
}

void ArenaInfoMgr::clearRankInfo() {
    info_.rankInfo.reset();
    dispatchEvent(EVT_TYPE_CHANGE_RANK_DATA, std::nullopt);
}

void ArenaInfoMgr::decodeFightRecordList(const std::vector<protocol::ArenaFightMailInfo>& records) {
    // Starts a new map, so records missing from this reply are gone; reports already fetched are
    // kept.
    auto& byId = info_.fightRecordList.emplace();
    // Taken by value, because the time is converted before it is stored.
    for (protocol::ArenaFightMailInfo record : records) {
        record.time = GameUtils::modifyTimeZone(record.time);
        byId[record.id] = record;
    }
    dispatchEvent(EVT_TYPE_CHANGE_FIGHT_RECORD_LIST);
}

void ArenaInfoMgr::clearFightRecord(std::int64_t recordId) {
    if (info_.fightRecordList) info_.fightRecordList->erase(recordId);
    clearFightReport(recordId);
    dispatchEvent(EVT_TYPE_CHANGE_FIGHT_RECORD_LIST);
}

// The pointer leads into the map: it holds until that report is cleared or a login resets
// everything.
MailFightReport* ArenaInfoMgr::getFightReport(std::int64_t recordId) {
    const auto found = info_.fightReportList.find(recordId);
    return found == info_.fightReportList.end() ? nullptr : &found->second;
}

void ArenaInfoMgr::decodeFightReport(std::int64_t recordId, const protocol::MailFightReportContent& report) {
    info_.fightReportList[recordId] = {report};
    // The report is kept even if its record is not held. The read flag is set before the event,
    // which is the only one raised.
    if (auto& records = info_.fightRecordList; records && records->contains(recordId)) {
        records->at(recordId).isRead = true;
    }
    dispatchEvent(EVT_TYPE_GETED_FIGHT_REPORT, recordId);
}

void ArenaInfoMgr::decodeIntegralExchangeList(const std::vector<protocol::IntegralExchangeInfo>& goods) {
    info_.integralExchangeList = goods;
}

void ArenaInfoMgr::tryStartUpdateCheck() {
    if (cooldownLeft() <= 0) return;
    // Run at once, so that views need not wait a second for the first value.
    updateCheck();
    // A timer that is already running is left alone, so repeated calls do not disturb its beat.
    if (!cooldownTimer_.isRunning()) cooldownTimer_.interval({this, &ArenaInfoMgr::updateCheck}, 1);
}

void ArenaInfoMgr::updateCheck() {
    const double left = cooldownLeft();
    // Stops the timer but goes on: the last value, 0 or less, must still be stored and announced
    // for views to see the end.
    if (left <= 0) cooldownTimer_.stop();
    if (std::exchange(info_.failCooldownSec, left) != left) dispatchEvent(EVT_TYPE_CHANGE_FAIL_COOLDOWN);
}

}  // namespace morvask
