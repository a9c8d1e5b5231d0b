#pragma once

#include "game/city/timed_queue.h"
#include "protocol/buffs/buff_queue_info.h"
#include "rules/props/prop_table.h"

namespace morvask {

using BuffQueueItem = Timed<protocol::Buff>;

/// The timed buffs, by buff sid: output and battle boosts, march speed, the shield and the city looks.
/// Each event carries the sid, and is raised plain and `.of(sid)`; `getItem` gives the buff during all of them.
class BuffQueueInfoMgr final : public TimedQueue<BuffQueueInfoMgr, int, protocol::Buff> {
public:
    static constexpr Event<int> EVT_TYPE_BUFF_START{"evt_type_buff_start"};
    /// Each second, for each buff that has not ended.
    static constexpr Event<int> EVT_TYPE_BUFF_REFRESH{"evt_type_buff_refresh"};
    static constexpr Event<int> EVT_TYPE_BUFF_FINISH{"evt_type_buff_finish"};

    void init(const protocol::BuffQueueInfo& info);

    const Items& getItems() const { return items(); }
    bool checkActive(int sid) const;
    /// Whether the buff runs at that time of the synchronised clock: it is held and does not end before it.
    bool isActiveAt(int sid, Seconds time) const;
    /// The item that starts a city look.
    static std::optional<PropSid> getPropSidByBuffSid(int sid);

    /// With the server's end time, which replaces that of a running buff.
    void addItem(const protocol::Buff& buff);
    void removeItem(int sid);

private:
    void update(const BuffQueueItem& item) override;
    void planShieldNotification() const;
};

}  // namespace morvask
