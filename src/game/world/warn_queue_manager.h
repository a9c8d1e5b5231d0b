#pragma once

#include <map>

#include "base/event.h"
#include "base/scheduler.h"
#include "protocol/world/warning.h"

namespace morvask {

/// An attack on its way, with its arrival on the synchronised clock's scale.
struct WarnInfo : protocol::Warning {
    double remainingSec = 0;
};

/// The attacks on their way to the player, counted down once a second.
class WarnBox : public Owner, public EventDispatcher {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    /// The attacker's id and the march's.
    using Key = std::pair<PlayerId, std::int64_t>;

    static constexpr Event<const WarnInfo&> EVT_ADD_SINGLE_QUEUE_REFRESH{"evt_add_single_queue_refresh"};
    /// A warning has left: raised as `.of(sourceId, qid)`, then plain.
    static constexpr Event<> EVT_REMOVE_SINGLE_QUEUE_REFRESH{"evt_remove_single_queue_refresh"};
    /// A second has passed: raised only as `.of(sourceId, qid)`.
    static constexpr Event<> EVT_TIME_REFRESH{"evt_time_refresh"};

    /// Takes the login's list, without an event, and starts the countdown.
    void decode(const protocol::WarningList& list);

    const std::map<Key, WarnInfo>& warnings() const { return warnBox_; }
    bool judgeQueue() const { return !warnBox_.empty(); }

    /// Also alerts the player.
    void addMarch(const protocol::Warning& warning);
    void removeMarch(Key key);

private:
    const WarnInfo& store(const protocol::Warning& warning);
    void tick();

    std::map<Key, WarnInfo> warnBox_;
    Timer updateId_;
};

struct WarnQueueManager : Singleton<WarnQueueManager> {
    WarnBox warnBox;
};

}  // namespace morvask
