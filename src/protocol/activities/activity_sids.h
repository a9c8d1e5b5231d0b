#pragma once

namespace morvask {

/// A kind's value is the sid of its first instance.
enum class ActivityKind {
    Sign = 1,
    OpenServerGift,
    GradePackage,
    GrowthPlan,
    FirstRechargeFeedback,
    BigWheel = 100,
    DrawDiamond,
    TimeLimitBuy,
    CumulativeRecharge,
    RapidDevelopment,
    DailyRecharge,
    CollectResource,
    GameOfWar,
    ArmsRace,
    FirstRechargeFlag = 1000,
};

constexpr int sidOf(ActivityKind kind) {
    return static_cast<int>(kind);
}

/// Some dynamic kinds can run twice at once.
constexpr int secondSidOf(ActivityKind kind) {
    return sidOf(kind) + 100;
}

constexpr ActivityKind activityKindOf(int sid) {
    const bool isSecond = sid >= secondSidOf(ActivityKind::BigWheel) && sid <= secondSidOf(ActivityKind::GameOfWar);
    return static_cast<ActivityKind>(isSecond ? sid - 100 : sid);
}

}  // namespace morvask
