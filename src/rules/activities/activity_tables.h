#pragma once

#include "protocol/activities/lottery_prize.h"
#include "rules/table.h"

namespace morvask {

/// An activity's tile.
struct ActivityRow {
    int sid;
    /// The sid of its kind's first instance.
    int actSid;
    std::string icon;
    std::string name;
    /// Smaller comes first.
    int priority;

    static ActivityRow fromJson(const Json& json);
};

struct GradePackageRow {
    int level;
    protocol::AwardData award;
    /// The glow of the award's second tile.
    int effType2;

    static GradePackageRow fromJson(const Json& json);
};

struct GrowthPlanRow {
    int playerLevel;
    protocol::AwardData award;

    static GrowthPlanRow fromJson(const Json& json);
};

/// From a VIP level on, one part of a sign-in's award is multiplied.
struct SignVipBonus {
    int vipLevel;
    int times;
    /// The item that is multiplied; 0 for the diamonds.
    int propSid;

    static SignVipBonus fromJson(const Json& json);
};

struct SignRow {
    /// The day of the cycle, or the sign-ins that open the tier.
    int day;
    protocol::AwardData award;
    std::optional<SignVipBonus> vipBonus;

    protocol::AwardData awardAt(int vipLevel) const;

    static SignRow fromJson(const Json& json);
};

extern template class Table<ActivityRow>;
extern template class Table<GradePackageRow>;
extern template class Table<GrowthPlanRow>;
extern template class Table<protocol::AwardData>;
extern template class Table<SignRow>;
extern template class Table<protocol::LotteryPrize>;

inline const Table<ActivityRow> FixAndDynamicAct_temp{"FixAndDynamicAct_temp", &ActivityRow::sid};

// In these five, row n is claimed with index n - 1.
inline const Table<GradePackageRow> GradePackage_temp{"GradePackage_temp"};
inline const Table<GrowthPlanRow> GrowthPlan_temp{"GrowthPlan_temp"};
/// By the account's day.
inline const Table<protocol::AwardData> OpenServer_temp{"OpenServer_temp"};
inline const Table<SignRow> DailyAttendance_temp{"DailyAttendance_temp"};
inline const Table<SignRow> ContinueAttendance_temp{"ContinueAttendance_temp"};

/// What the lucky lottery's chests can hold, without amounts.
inline const Table<protocol::LotteryPrize> LotteryData_temp{"LotteryData_temp", &protocol::LotteryPrize::id};

}  // namespace morvask
