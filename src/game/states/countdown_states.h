#pragma once

#include "base/scheduler.h"
#include "base/time_utils.h"
#include "game/states/state_view.h"
#include "protocol/award/award_data.h"

namespace morvask {

/// The wait for an award: the mysterious gift, or the reinforcement.
class AwardCountdown : public StateView {
public:
    /// With the seconds left: each second up to and including the first that finds 0, and when the end is set.
    static constexpr Event<double> REMAIN_TIME{"REMAIN_TIME"};

    using StateView::StateView;

    /// The seconds left, never below 0.
    double getTime() const;
    /// The new end in the server's seconds; 0 for none.
    void setTime(Seconds serverTime);
    /// True when there is nothing to wait for: the reinforcement has been taken.
    bool isReceive() const { return value() == 0; }

    /// The coming award as its window last fetched it.
    const std::optional<protocol::AwardData>& getGift() const { return reward_; }
    void setGift(std::optional<protocol::AwardData> reward) { reward_ = std::move(reward); }

    /// After a login, which may be another player's.
    void restart();

private:
    void startTimer();
    void tick();

    std::optional<protocol::AwardData> reward_;
    Timer timer_;
};

/// The waits for the free accessory draws of tiers 1 to 3. Each event is raised plain, then `.of(tier)`.
class AccessoryDrawCardState final : public Owner, public EventDispatcher {
public:
    static constexpr Event<> EVT_FREETIME_ENDTIME_REFRESH{"evt_freetime_endtime_refresh"};
    /// Each second while some tier waits: the first for each tier that does, the second for each that is free.
    static constexpr Event<> EVT_TIME_CHANGE_REFRESH{"evt_time_change_refresh"};
    static constexpr Event<> EVT_FREETIME_OVER{"evt_freetime_over"};

    explicit AccessoryDrawCardState(protocol::PermanentStateList& list) : list_{list} {}

    /// The end of the wait, on the synchronised clock's scale.
    Seconds getFreeTimeBySid(int tier) const;
    void setFreeTimeBySid(int tier, Seconds serverTime);
    /// The mark of a tier's wait. A tier that the draws lack throws `std::out_of_range`: its key would be another
    /// mark's.
    static protocol::StateKey keyOf(int tier);
    /// Negative once the draw is free.
    double getRemainTime(int tier) const;
    bool judgeIsFree(int tier) const { return getRemainTime(tier) <= 0; }
    /// Ten draws at once are offered for the top tier while it is not free.
    bool judgeIsTenDraw(int tier) const;
    /// Whether any draw is free.
    bool judgeHomePage() const;

    static int getCostDiamond(int tier);
    static int getTenDrawDiamond();
    /// In the player's language.
    static std::string getQualityDes(int tier);

    void startUpdateCheck();

private:
    bool judgeIsHasRemain() const;
    void announce(const Event<>& event, int tier);
    void tick();

    protocol::PermanentStateList& list_;
    Timer timer_;
};

}  // namespace morvask
