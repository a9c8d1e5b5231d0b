#pragma once

#include "game/states/state_view.h"

namespace morvask {

/// An offer that can be taken once a day. The mark is the day of the year.
class DayMark : public StateView {
public:
    DayMark(protocol::PermanentStateList& list, StateKey key, std::optional<Event<>> changed = std::nullopt)
        : StateView{list, key}, changed_{changed} {}

    bool isAvailableToday() const;
    void markToday();

private:
    std::optional<Event<>> changed_;
};

/// The day's free lucky draw.
class LuckyLotteryState final : public DayMark {
public:
    static constexpr Event<> EVT_FREE_LUCKY_LOTTERY_REFRESH{"evt_free_lucky_lottery_refresh"};

    LuckyLotteryState(protocol::PermanentStateList& list, StateKey key)
        : DayMark{list, key, EVT_FREE_LUCKY_LOTTERY_REFRESH} {}
    bool judgeIsLottrey() const { return isAvailableToday(); }
    /// The price of a draw that is not free.
    static int getBuyGems();
};

/// The day's medals.
class GetMedalAward final : public DayMark {
public:
    static constexpr Event<> EVT_GET_MEDAL_AWARD_REFRESH{"evt_get_medal_award_refresh"};

    GetMedalAward(protocol::PermanentStateList& list, StateKey key) : DayMark{list, key, EVT_GET_MEDAL_AWARD_REFRESH} {}
    /// True while they can still be claimed.
    bool judgeIsGet() const { return isAvailableToday(); }
};

/// The day's award for sharing.
class FaceBookShareAward final : public DayMark {
public:
    static constexpr Event<> EVT_FACK_BOOK_SHARE_REFRESH{"evt_face_book_share_refresh"};

    FaceBookShareAward(protocol::PermanentStateList& list, StateKey key)
        : DayMark{list, key, EVT_FACK_BOOK_SHARE_REFRESH} {}
    /// True while it can still be earned.
    bool judgeIsShare() const { return isAvailableToday(); }
};

/// The extra build queues bought.
class BuildQueueNumState final : public StateView {
public:
    static constexpr Event<> EVT_BUY_BUILD_QUEUE_REFRESH{"evt_buy_build_queue_refresh"};

    using StateView::StateView;
    int getBuildQueueNum() const { return value(); }
    /// Stops at the largest int, as the count that the server sent may lie there.
    void setBuildQueueNum(std::int64_t count);
    /// Whether another can be bought, and its price.
    bool judgeIsBuy() const;
    int getCost() const;
};

/// The luck gathered towards the next command level.
class DominanceLuckyState final : public StateView {
public:
    static constexpr Event<> CHANGE{"change"};

    using StateView::StateView;
    int getDominanceLucky() const { return value(); }
    void setDominanceLucky(int lucky);
};

/// The award for first joining an alliance.
class JoinAllianceAward final : public StateView {
public:
    static constexpr Event<> RECEIVE{"RECEIVE"};

    using StateView::StateView;
    /// True once it has been taken.
    bool getState() const { return value() != 0; }
    void setReceiveState();
};

/// The diamond packs whose first-purchase bonus is used, one bit each.
class ThreePurchaseState final : public StateView {
public:
    static constexpr Event<> EVT_THREE_PURCHASE_COMPLETE{"evt_three_purchase_complete"};

    using StateView::StateView;
    bool getTypeValue(std::uint32_t packMask) const { return hasAnyBit(packMask); }
    void setTypeValue(std::uint32_t packMask);
    /// Gives the bonus back, without an event.
    void setTypeValueNotGet(std::uint32_t packMask) { setBits(packMask, false); }
};

/// The awards of the recharge tiers 0 to 2.
class ReChargeState final : public StateView {
public:
    static constexpr Event<> EVT_RECHARGE_STATE_RESOURCE{"evt_recharge_state_resource"};

    using StateView::StateView;
    /// The tiers of the first recharge's awards.
    static constexpr int kTiers = 3;
    /// A tier's bit of the marks; a tier that the activity lacks throws `std::out_of_range`.
    static std::uint32_t tierBit(int tier);
    /// True once a tier's award has been taken.
    bool judgeGetValue(int tier) const { return hasAnyBit(tierBit(tier)); }
    /// True while some award has *not* been taken.
    bool judgeAllGetValue() const { return !(judgeGetValue(0) && judgeGetValue(1) && judgeGetValue(2)); }
    void setValue(int tier);

    /// The price list that the build sells by: 0 for Android's own stores, 1 for all others.
    static int getCurSdkType();
    /// A tier's price as text.
    static std::string getCurSdkStringValue(int tier);
    /// Whether the packs bought, as the server's recharge mark gives them, earn a tier.
    static bool judgeIsGet(std::uint32_t rechargeMark, int tier);
};

}  // namespace morvask
