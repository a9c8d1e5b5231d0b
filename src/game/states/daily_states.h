#pragma once

#include <algorithm>

#include "base/event.h"
#include "protocol/states/state_list.h"
#include "rules/activities/activity_rules.h"

namespace morvask {

using protocol::DailyKey;

/// Today's draws of the big wheel.
class BigWheelNumState final : public EventDispatcher {
public:
    static constexpr int MAXCOUNT = kBigWheelDrawsPerDay;
    static constexpr Event<> EVT_BIG_WHEEL_NUM_REFRESH{"evt_big_wheel_num_refresh"};

    explicit BigWheelNumState(protocol::DailyStateList& list) : list_{list} {}

    int getNum() const { return std::max(0, list_.get(DailyKey::BIG_WHEEL_NUM)); }
    void addNum(int count);
    /// The day's first draw is free.
    bool judgeIsFreeLottery() const { return getNum() == 0; }
    bool judgeIsLottery() const { return getNum() < MAXCOUNT; }

private:
    protocol::DailyStateList& list_;
};

/// What the player has done today.
class DailyStates : public Manager<DailyStates> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_TYPE_UPDATE_DAILY_STATES{"evt_type_update_daily_states"};

    /// Takes the login's list.
    void decode(const protocol::DailyStateList& list) {
        list_ = list;
        dispatchEvent(EVT_TYPE_RESET);
    }
    void reset(const protocol::DailyStateList& list);
    /// The day has turned: also clears the supply line's marks.
    void clear();
    const protocol::DailyStateList& getList() const { return list_; }

    /// Purchases of energy, and the diamonds that the next one costs.
    int getPointCount() const { return list_.get(DailyKey::PVE_POINT_BUY_COUNT); }
    void addPointCount(int count) { add(DailyKey::PVE_POINT_BUY_COUNT, count); }
    int buyPointCostGems() const;

    int getAllianceMailCount() const { return list_.get(DailyKey::ALLIANCE_MAIL_COUNT); }
    /// The one change that raises no event.
    void addAllianceMailCount(int count) { list_.add(DailyKey::ALLIANCE_MAIL_COUNT, count); }
    int getArenaFightNum() const { return list_.get(DailyKey::ARENA_FIGHT_NUM); }
    void addArenaFightNum(int count) { add(DailyKey::ARENA_FIGHT_NUM, count); }
    /// The challenges used today as the server counts them.
    void setArenaFightNum(int count);
    int getArenaBuyNum() const { return list_.get(DailyKey::ARENA_BUY_NUM); }
    void addArenaBuyNum(int count) { add(DailyKey::ARENA_BUY_NUM, count); }
    int getSupplyLineBuyNum() const { return list_.get(DailyKey::SUPPLYLINE_BUY_NUM); }
    void addSupplyLineBuyNum(int count) { add(DailyKey::SUPPLYLINE_BUY_NUM, count); }

private:
    void add(DailyKey key, int count);

    protocol::DailyStateList list_;

public:
    BigWheelNumState bigWheelNumState{list_};
};

}  // namespace morvask
