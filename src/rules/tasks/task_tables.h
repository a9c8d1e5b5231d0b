#pragma once

#include "protocol/award/award_data.h"
#include "protocol/tasks/task_records.h"
#include "rules/table.h"

namespace morvask {

/// The main tasks of one category; both ends are included.
struct TaskRange {
    int first;
    int last;

    constexpr bool contains(int sid) const { return sid >= first && sid <= last; }
};

namespace taskRange {
inline constexpr TaskRange POINT{1, 99};
inline constexpr TaskRange MAXNPC{101, 125};
inline constexpr TaskRange CENTER{150, 208};
inline constexpr TaskRange GOLD{250, 283};
inline constexpr TaskRange STEEL{300, 334};
inline constexpr TaskRange OIL{350, 384};
inline constexpr TaskRange SILICON{400, 433};
inline constexpr TaskRange TATI{450, 482};
inline constexpr TaskRange STUDY{500, 533};
inline constexpr TaskRange STORE{550, 581};
inline constexpr TaskRange PLANEFACTORY{600, 615};
inline constexpr TaskRange PLANENUM{650, 713};
inline constexpr TaskRange RESOURCENUM{750, 809};
}  // namespace taskRange

struct TaskCondition {
    enum class Kind {
        SECTION = 1,  ///< Battle p1 is won.
        ATTACK_NPC,   ///< A resource point of level p1 or higher has been attacked.
        BUILDING,     ///< A building of kind p1 stands at level p2 or higher.
        AIRCRAFT,     ///< At least p2 aircraft of sid p1 are idle.
        YEILD,        ///< Resource p1, titanium excepted, grows by at least p2 an hour.
    };

    Kind kind;
    int p1;
    std::int64_t p2;

    /// From `[kind, p1]` or `[kind, p1, p2]`.
    static TaskCondition fromJson(const Json& json);
};

struct TaskRow {
    int sid;
    /// The arguments of its name.
    std::vector<int> nameTable;
    /// The tasks that must be claimed first.
    std::vector<int> limitSids;
    TaskCondition initCondition;
    protocol::AwardData reward;
    /// Above 0 for a recommended task.
    int extraTipSids;
    /// The icon, under res/images/.
    std::string res;

    static TaskRow fromJson(const Json& json);
};

/// The sids come in blocks of five, a block for each kind, from the lowest grade to the highest.
struct DailyTaskRow {
    int sid;
    protocol::DailyList taskType;
    /// The grade, from 0.
    int quality;
    Seconds time;
    protocol::AwardData reward;
    /// The icon, under res/images/icon/.
    std::string res;

    static DailyTaskRow fromJson(const Json& json);
};

extern template class Table<TaskRow>;
extern template class Table<DailyTaskRow>;

inline const Table<TaskRow> TaskData{"task/task", &TaskRow::sid};
inline const Table<DailyTaskRow> DailyTaskData{"dailyTask/dailyTask", &DailyTaskRow::sid};

}  // namespace morvask
