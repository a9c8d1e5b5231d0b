#pragma once

#include "base/scheduler.h"
#include "game/activities/dynamic_activities.h"
#include "game/activities/fixed_activities.h"

namespace morvask {

class S2CDataUpdate;

/// Holds a record for every activity and lists those that are open. The list is up to date by the time that a record
/// announces its opening or closing.
class ActivityManager : public Manager<ActivityManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    /// After a login has filled SetStates.
    void init(const protocol::DynamicActivityList& open);
    /// Closes every dynamic activity, then opens these, so that their windows close in any case.
    void replaceDynamic(const protocol::DynamicActivityList& open);
    /// Closes a record, if it is open.
    void deleteOneAct(AbstractActivityInfo& info);

    /// In the order of the hub's tiles.
    const std::vector<AbstractActivityInfo*>& getOpenActList() const { return openActivityList_; }

    /// Null when the sid has no tile, or its record is no `Info`.
    template <class Info = AbstractActivityInfo>
    Info* getActInfoBySid(int sid) {
        return dynamic_cast<Info*>(findRecord(sid));
    }

    /// Whether any open activity wants a red dot.
    bool judgeHomePage() const;

    FirstRechargeInfo firstRechargeInfo;
    SignInfo signInfo;
    OpenServerGiftInfo openServerGiftInfo;
    GradePackageInfo gradePackageInfo;
    GrowthPlanInfo growthPlanInfo;
    FirstRechargeActivityInfo firstRechargeActivityInfo;

    BigWheelInfo bigWheelInfo{sidOf(ActivityKind::BigWheel)};
    DrawDiamondInfo drawDiamondInfo{sidOf(ActivityKind::DrawDiamond)};
    TimeLimitBuyInfo timeLimitBuyInfo{sidOf(ActivityKind::TimeLimitBuy)};
    CumulativeRechargeInfo cumulativeRechargeInfo{sidOf(ActivityKind::CumulativeRecharge)};
    RapidDevelopmentInfo rapidDevelopmentInfo{sidOf(ActivityKind::RapidDevelopment)};
    DailyRechargeInfo dailyRechargeInfo{sidOf(ActivityKind::DailyRecharge)};
    CollectResourceInfo collectResourceInfo{sidOf(ActivityKind::CollectResource)};
    GameOfWarInfo gameOfWarInfo{sidOf(ActivityKind::GameOfWar)};
    ArmsRaceInfo armsRaceInfo{sidOf(ActivityKind::ArmsRace)};

    BigWheelInfo bigWheelInfo2{secondSidOf(ActivityKind::BigWheel)};
    TimeLimitBuyInfo timeLimitBuyInfo2{secondSidOf(ActivityKind::TimeLimitBuy)};
    CumulativeRechargeInfo cumulativeRechargeInfo2{secondSidOf(ActivityKind::CumulativeRecharge)};
    DailyRechargeInfo dailyRechargeInfo2{secondSidOf(ActivityKind::DailyRecharge)};
    CollectResourceInfo collectResourceInfo2{secondSidOf(ActivityKind::CollectResource)};
    GameOfWarInfo gameOfWarInfo2{secondSidOf(ActivityKind::GameOfWar)};

private:
    std::vector<FixedActivityInfo*> fixedRecords();
    std::vector<DynamicActivityInfo*> dynamicRecords();
    AbstractActivityInfo* findRecord(int sid);

    void setOpen(AbstractActivityInfo& info, bool isOpen);
    void clearAllDynamic();
    void refreshOneAct(DynamicActivityInfo& info, Seconds endTimeSec);
    void tick();

    std::vector<AbstractActivityInfo*> openActivityList_;
    Timer ticker_;
};

void registerActivityPushes(S2CDataUpdate& pushes);

}  // namespace morvask
