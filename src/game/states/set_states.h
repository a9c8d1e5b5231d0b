#pragma once

#include <map>
#include <vector>

#include "base/id.h"
#include "game/activities/sign_manager.h"
#include "game/states/countdown_states.h"
#include "game/states/mark_states.h"
#include "game/states/setting_states.h"

namespace morvask {

/// The player's permanent marks: switches, things bought or claimed, the days on which offers were used, the ends of
/// countdowns. The list comes with a login only; its members are views of single keys.
class SetStates : public Manager<SetStates> {
    protocol::PermanentStateList list_;
    /// Kept on the device too, for the player whose list this is.
    std::map<StateKey, std::uint32_t> unsentWords_;
    PlayerId owner_;

    void storeUnsent() const;

public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_TYPE_UPDATE_STATES{"evt_type_update_states"};
    static constexpr Event<> EVT_TYPE_UPDATE_ARENA_AWARD_GET_Y_DAY{"evt_type_update_arena_award_get_y_day"};

    /// Takes the login's list of a player, without an event, and starts the countdowns. A word of switches that was
    /// sent but not answered, in this run or an earlier one, stands over the server's.
    void decode(const protocol::PermanentStateList& list, PlayerId owner);
    /// A word of switches on its way to the server, and its answer; a later word of the same key replaces it.
    void keepUnsent(StateKey key, std::uint32_t word);
    void answered(StateKey key, std::uint32_t word);
    std::vector<StateKey> unsentKeys() const;
    /// The server's day has turned: no once-a-day offer has been taken today, as the server now sends it.
    void clearDayMarks() {
        for (const StateKey key : protocol::kDayMarks) list_.set(key, 0);
    }
    /// The same object from login to login, so that a feature can keep views of its own keys.
    protocol::PermanentStateList& getList() { return list_; }

    bool getIsCustomName() const { return list_.get(StateKey::CustomName) == 1; }
    void setIsCustomName(bool isCustom) { list_.set(StateKey::CustomName, isCustom); }
    /// When the last arena challenge was lost, on the synchronised clock's scale.
    Seconds getArenaFailTime() const;
    /// In the server's seconds; 0 ends the cool-down.
    void setArenaFailTime(Seconds serverTime);
    int getArenaAwardGetYDay() const { return list_.get(StateKey::ArenaAwardDay); }
    void setArenaAwardGetYDay(int day);

    SetPayState setPayState{list_, StateKey::PaySwitches};
    SetNoticeState setNoticeState{list_, StateKey::NoticeSwitches};
    SetCommonState setCommonState{list_, StateKey::CommonSwitches};
    AwardCountdown giftState{list_, StateKey::GiftEndTime};
    AwardCountdown reinforceState{list_, StateKey::ReinforceEndTime};
    AccessoryDrawCardState accessoryDrawCardState{list_};
    DominanceLuckyState dominanceLuckyState{list_, StateKey::DominanceLucky};
    BuildQueueNumState buildQueueNumState{list_, StateKey::ExtraBuildQueues};
    LuckyLotteryState luckyLotteryState{list_, StateKey::FreeLotteryDay};
    ThreePurchaseState threePurchaseState{list_, StateKey::FirstPurchases};
    JoinAllianceAward joinAllianceAward{list_, StateKey::JoinAllianceAward};
    /// The day's free reputation.
    DayMark reputationState{list_, StateKey::FreeReputationDay};
    FaceBookShareAward faceBookShareAward{list_, StateKey::ShareDay};
    GetMedalAward getMedalAward{list_, StateKey::MedalDay};
    ReChargeState reChargeState{list_, StateKey::RechargeAwards};
    SignManager signManager{list_};
};

}  // namespace morvask
