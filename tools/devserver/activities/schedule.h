#pragma once

#include "devserver/context.h"
#include "protocol/activities/activity_sids.h"

namespace morvask::devserver {

/// One run of a dynamic activity. The world starts with a round of each kind; when one ends, the next begins. Some
/// second instances keep a timetable of their own (the table "server/StaggeredRound"): one opens minutes after the
/// world starts, another runs short rounds with rests between them, so a player sees an activity start and one end.
struct Round {
    int sid = 0;
    /// No two rounds have the same.
    Id id = 0;
    Seconds endTime = 0;

    void fields(protocol::Wire& wire) {
        wire.s16(sid);
        wire.s64(id);
        wire.s64(endTime);
    }
};

const std::vector<Round>& openRounds(Context context);
/// Null while the activity is closed.
const Round* findRound(Context context, int sid);

/// Off, the second instances of the staggered timetable open and close only when asked, as the first instances do;
/// a new world staggers them.
void staggerSecondInstances(Context world, bool staggers);

/// Both tell every client. Opening an open activity starts a new round; a closed one stays closed.
void openActivity(Context context, int sid);
void closeActivity(Context context, int sid);

}  // namespace morvask::devserver
