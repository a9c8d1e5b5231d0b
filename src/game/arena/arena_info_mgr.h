#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/scheduler.h"
#include "game/mail/mail_manager.h"
#include "protocol/arena/arena_records.h"

namespace morvask {

/// The pages of the ranking that have been fetched; the first row is rank 1.
struct ArenaRankInfo {
    std::vector<protocol::ArenaRankEntry> rankList;
    bool isReadEnd = false;
};

/// What the client knows of the arena since the last login. What has not been fetched is absent.
struct ArenaInfo {
    std::string firstName;
    std::int64_t integral = 0;
    int yesterdayRank = 0;
    std::optional<protocol::ArenaBaseInfo> bInof;
    std::optional<protocol::ArenaRankEntry> myRankInfo;
    std::optional<protocol::AircraftSlotList> team;
    std::optional<ArenaRankInfo> rankInfo;
    std::optional<std::map<std::int64_t, protocol::ArenaFightMailInfo>> fightRecordList;
    std::map<std::int64_t, MailFightReport> fightReportList;
    double failCooldownSec = 0;
    std::optional<std::vector<protocol::IntegralExchangeInfo>> integralExchangeList;
};

/// The arena ladder: points, opponents, squad, ranking, fight records, shop, and the cool-down after a defeat.
class ArenaInfoMgr : public Manager<ArenaInfoMgr> {
public:
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_TYPE_CHANGE_FIRST_NAME{"evt_type_change_first_name"};
    static constexpr Event<> EVT_TYPE_CHANGE_INTEGRAL{"evt_type_change_integral"};
    static constexpr Event<> EVT_TYPE_RESET_BASE_INFO{"evt_type_reset_base_info"};
    static constexpr Event<> EVT_TYPE_RESET_TEAM{"evt_type_reset_team"};
    static constexpr Event<> EVT_TYPE_CHANGE_FAIL_COOLDOWN{"evt_type_change_fail_cooldown"};
    /// With the first rank of the page that came; with nothing when the pages were dropped.
    static constexpr Event<std::optional<int>> EVT_TYPE_CHANGE_RANK_DATA{"evt_type_change_rank_data"};
    static constexpr Event<> EVT_TYPE_CHANGE_FIGHT_RECORD_LIST{"evt_type_change_fight_record_list"};
    /// With the record's id.
    static constexpr Event<std::int64_t> EVT_TYPE_GETED_FIGHT_REPORT{"evt_type_geted_fight_report"};

    /// A login first forgets everything, then adds the points and the first place, and last calls `init`.
    void preInit() { info_ = {}; }
    void init() { dispatchEvent(EVT_TYPE_RESET); }

    const std::string& getFirstName() const { return info_.firstName; }
    void setFirstName(const std::string& name);

    /// Arena points.
    std::int64_t getIntegral() const { return info_.integral; }
    void addIntegral(std::int64_t points);

    const auto& getBaseInfo() const { return info_.bInof; }
    void decodeBaseInfo(const protocol::ArenaBaseInfo& baseInfo);
    void clearBaseInfo();
    /// 0 or less for none.
    int getYesterdayRank() const { return info_.yesterdayRank; }
    int getRank() const { return info_.myRankInfo ? info_.myRankInfo->rank : 0; }
    /// A rank that has changed makes it fetch the opponents again.
    void setRank(int rank);

    const auto& getTeam() const { return info_.team; }
    void setTeam(const protocol::AircraftSlotList& team);

    const auto& getRankInfo() const { return info_.rankInfo; }
    /// A page that starts at rank 1 begins a new list.
    void decodeRankInfo(const protocol::ArenaRankPage& page, int start);
    void clearRankInfo();

    /// By record id, with their times on the synchronised clock's scale.
    const auto& getFightRecordList() const { return info_.fightRecordList; }
    void decodeFightRecordList(const std::vector<protocol::ArenaFightMailInfo>& records);
    void clearFightRecordList() { info_.fightRecordList.reset(); }
    /// Forgets a record and its report.
    void clearFightRecord(std::int64_t recordId);
    /// Shows a refusal as a toast.
    void getFightRecordListFromServer();

    /// Null when it has not been fetched.
    MailFightReport* getFightReport(std::int64_t recordId);
    /// Also marks the record as read.
    void decodeFightReport(std::int64_t recordId, const protocol::MailFightReportContent& report);
    void clearFightReport(std::int64_t recordId) { info_.fightReportList.erase(recordId); }

    const auto& getIntegralExchangeList() const { return info_.integralExchangeList; }
    void decodeIntegralExchangeList(const std::vector<protocol::IntegralExchangeInfo>& goods);
    void clearIntegralExchangeList() { info_.integralExchangeList.reset(); }

    /// As last computed; 0 or less for none.
    double getFailCooldownSec() const { return info_.failCooldownSec; }
    /// Counts the cool-down once a second, if the stored fail time leaves one.
    void tryStartUpdateCheck();
    void updateCheck();

    /// Each asks the player, sends the purchase and reports the result.
    void buyChallengePoint();
    void clearFailCooldown();

private:
    ArenaInfo info_;
    Timer cooldownTimer_;
};

}  // namespace morvask
