#pragma once

#include "devserver/context.h"
#include "protocol/activities/activity_sids.h"

namespace morvask::devserver {

/// One run of a dynamic activity. The world starts with a round of each kind; when one ends, the next begins.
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

/// Both tell every client. Opening an open activity starts a new round; a closed one stays closed.
void openActivity(Context context, int sid);
void closeActivity(Context context, int sid);

}  // namespace morvask::devserver
