#pragma once

#include <map>
#include <optional>

#include "base/event.h"
#include "base/scheduler.h"
#include "game/world/march_target_info.h"
#include "protocol/aircraft/aircraft_records.h"
#include "protocol/world/march.h"

namespace morvask {

namespace protocol {
struct BattleForcePush;
}

/// A march as the client keeps it: its time shifted, and a point's `targetName` in the player's language.
struct ArmyTaskQueueItem : protocol::March {
    /// Of the flight, or until a stationed march is full, as of the last tick; 0 or less once that is over.
    double remainingSec = 0;

    MapCell cell() const { return {posX, posY}; }
    /// From now to the end of its stationing; 0 or less once it is full, or when it can carry nothing.
    double secondsUntilFull() const;
};

/// The player's marches, counted down once a second. The server moves them on: a march whose time is up repeats its
/// "over" event until it does. Only a returning one leaves the list by itself.
class ArmyTaskQueueManager : public Manager<ArmyTaskQueueManager> {
public:
    using MarchEvent = Event<const ArmyTaskQueueItem&>;

    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    /// A march was added; one has turned home.
    static constexpr MarchEvent EVT_START_BATTLE_REFRESH{"evt_start_battle_refresh"};
    static constexpr MarchEvent EVT_START_BACK_REFRESH{"evt_start_back_refresh"};
    /// A tick raises one of these six for each march, first as `.of(id)`, then plain.
    static constexpr MarchEvent EVT_BATTLE_REMAIN_TIME{"evt_battle_remain_time"};
    static constexpr MarchEvent EVT_BATTLE_OVER{"evt_battle_over"};
    static constexpr MarchEvent EVT_STATION_REMAIN_TIME{"evt_station_remain_time"};
    static constexpr MarchEvent EVT_STATION_OVER{"evt_station_over"};
    static constexpr MarchEvent EVT_BACK_REMAIN_TIME{"evt_back_remain_time"};
    /// The march leaves the list, between the two forms.
    static constexpr MarchEvent EVT_BACK_OVER_TIME{"evt_back_over_time"};
    /// What `getData` gives may have changed.
    static constexpr Event<> EVT_HOMEPAGE_RIGHT_BAR{"evt_homepage_right_bar"};

    /// Takes the login's list. The remaining times stay 0 until the first tick.
    void init(const protocol::MarchList& list);
    void startUpdateCheck();
    void stopUpdateCheck() { updateId_.stop(); }

    /// By march id.
    const std::map<std::int64_t, ArmyTaskQueueItem>& getTaskInfos() const { return queueInfos_; }
    /// Null when there is no such march.
    const ArmyTaskQueueItem* find(std::int64_t id) const;
    /// For the home page's button: the flight that ends first; else a full station; else the longest station.
    std::optional<ArmyTaskQueueItem> getData() const;
    /// The aircraft that are away, by kind.
    protocol::IdleAircrafts getAllAircraftTotal() const;

    bool judgeIsTask() const { return !queueInfos_.empty(); }
    /// Whether a march of the player's own is out; the city cannot move then.
    bool selfIsQueue() const;
    bool hasPlayerBattle(const MarchTargetInfo& target) const;
    /// Whether one of the marches is stationed on the target's cell.
    bool hasNpcBattle(const MarchTargetInfo& target) const;

    /// Whether the target may be attacked; a refusal is shown to the player. Against a member of the own alliance it
    /// asks first: there is no result then, and a confirmation calls `onConfirmed`.
    std::optional<bool> judgeIsAttackInWorld(const MarchTargetInfo& target, Callback<> onConfirmed = {}) const;
    /// The seconds of one way, at the player's speed. Loads and station times are in rules/world/march_rules.h.
    static double computeBattleTime(MapCell from, MapCell to);

    /// A march that has just been sent.
    void addItem(const protocol::March& march);
    /// A march that the client has made up.
    void addItem2(const ArmyTaskQueueItem& march);
    /// Changes a march that the client has made up, telling nobody: the caller raises the events of its change.
    void putItem(const ArmyTaskQueueItem& march);
    void removeItem(std::int64_t id);
    /// Replaces a march that was recalled by the one that comes home.
    void withDrawAircraft(const protocol::March& returning, std::int64_t id);
    /// What a fight has made of a march. One that is not in the list is ignored.
    void applyBattle(const protocol::BattleForcePush& outcome);

    /// A speed-up is on its way: the march may come home from now on, before the end that the list holds.
    void hurry(std::int64_t id);
    /// The earliest that the server can have brought the march home, on the synchronised clock's scale: the end of its
    /// way home, or the time a speed-up of it was asked for if that came first. Kept when the countdown takes the march
    /// off the list, until `forgetHome`. None while the march is not returning, or not known.
    std::optional<Seconds> earliestHome(std::int64_t id) const;
    /// The server has told of the march's return.
    void forgetHome(std::int64_t id) { leftHome_.erase(id); }

private:
    void tick();
    void countDown(ArmyTaskQueueItem& held);

    std::map<std::int64_t, ArmyTaskQueueItem> queueInfos_;
    /// When a speed-up of each march was asked for.
    std::map<std::int64_t, Seconds> hurried_;
    /// `earliestHome` of the returning marches that the countdown has taken off the list.
    std::map<std::int64_t, Seconds> leftHome_;
    Timer updateId_;
};

}  // namespace morvask
