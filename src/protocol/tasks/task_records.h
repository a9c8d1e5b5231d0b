#pragma once

#include "base/time_utils.h"
#include "protocol/keyed_list.h"

namespace morvask::protocol {

/// The claimed marks of 32 main tasks: bit `sid % 32` of the word `sid / 32`.
struct FinishedTaskWord {
    int index = 0;
    std::uint32_t bits = 0;

    void fields(Wire& wire) {
        wire.s32(index);
        wire.u32(bits);
    }
};

struct MainTasks {
    /// By word index.
    std::map<int, FinishedTaskWord> finished;
    /// The sids of the tasks granted and not yet claimed.
    std::vector<int> held;

    void fields(Wire& wire) {
        keyedList(wire, Count::u16, finished, &FinishedTaskWord::index);
        wire.list(Count::u8, held, [&](int& sid) { wire.u16(sid); });
    }
};

enum class DailyList { Normal, Alliance };

struct DailyTaskEntry {
    /// The end time of a task that a speed-up has completed.
    static constexpr Seconds kSpedUp = 1;

    int sid = 0;
    /// 0 while it has not been started.
    Seconds endTimeSec = 0;

    void fields(Wire& wire) {
        wire.u16(sid);
        wire.u32(endTimeSec);
    }
};

/// The daily tasks on offer, and the next refresh times of the lists.
struct DailyTasks {
    Seconds normalTime = 0;
    Seconds allianceTime = 0;
    Seconds vipTime = 0;
    /// By sid.
    std::map<int, DailyTaskEntry> entries;

    Seconds freshTimeOf(DailyList list) const { return list == DailyList::Normal ? normalTime : allianceTime; }

    void fields(Wire& wire) {
        wire.u32(normalTime);
        wire.u32(allianceTime);
        wire.u32(vipTime);
        keyedList(wire, Count::u8, entries, &DailyTaskEntry::sid);
    }
};

}  // namespace morvask::protocol
