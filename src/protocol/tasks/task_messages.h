#pragma once

#include "protocol/award/award_data.h"
#include "protocol/city/city_replies.h"
#include "protocol/message.h"
#include "protocol/tasks/task_records.h"

namespace morvask::protocol {

template <int Type, class ReplyRecord>
struct AboutTask {
    static constexpr Operation kOperation{ChannelIds::TASK, Type};
    using Reply = ReplyRecord;
    int sid = 0;

    void fields(Wire& wire) { wire.u16(sid); }
};

struct TaskSids {
    static constexpr std::size_t kMost = 255;
    std::vector<int> sids;

    void fields(Wire& wire) {
        wire.list(Count::u8, sids, [&](int& sid) { wire.u16(sid); });
    }
};

/// Asks for unlocked main tasks; the reply lists those granted.
struct GetTask : TaskSids {
    static constexpr Operation kOperation{ChannelIds::TASK, 2};
    using Reply = TaskSids;
};

struct DailyTaskStarted {
    Seconds endTimeSec = 0;

    void fields(Wire& wire) { wire.u32(endTimeSec); }
};

using FinishTask = AboutTask<1, AwardData>;
using StartDailyTask = AboutTask<3, DailyTaskStarted>;
/// Its award does not travel: both ends read it from the table.
using FinishDailyTask = AboutTask<4, Empty>;
using SpeedDailyTask = AboutTask<6, DiamondsLeft>;

struct FreshDailyTask {
    static constexpr Operation kOperation{ChannelIds::TASK, 5};
    struct Reply {
        std::int64_t gems = 0;
        /// Both lists.
        DailyTasks tasks;

        void fields(Wire& wire) {
            wire.u32(gems);
            wire.record(tasks);
        }
    };
    DailyList list = DailyList::Normal;
    /// Diamonds pay for the time left until the list's refresh time.
    bool pay = false;

    void fields(Wire& wire) {
        wire.u8(list);
        wire.boolean(pay);
    }
};

}  // namespace morvask::protocol
