/*
 * Decides which activities are open and tells clients when that changes. A new world opens a round
 * for each first instance, and every tick renews ended rounds and applies the timetable of the
 * staggered instances. The rounds are kept in the world's store with at most one for each sid, and
 * the ids given to them are what makes players' tallies start again. Clients get the list at login
 * and by push after a change.
 */
#include "devserver/activities/schedule.h"

#include <optional>

#include "base/calendar.h"
#include "base/json.h"
#include "devserver/router.h"
#include "protocol/activities/dynamic_messages.h"
#include "protocol/player/player_record.h"
#include "rules/table.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

constexpr int kRoundDays = 7;

/// A second instance that keeps a timetable of its own, counted from the world's start: it opens `opensAfter`, runs
/// `runs`, rests `rests` and runs again. Without a rest, each round ends at midnight as the others do.
struct StaggeredRow {
    int sid;
    Seconds opensAfter;
    Seconds runs;
    Seconds rests;

    static StaggeredRow fromJson(const Json& json) {
        return {json.get<int>("sid"), json.get<Seconds>("opensAfter"), json.get<Seconds>("runs"),
                json.get<Seconds>("rests")};
    }
};

const Table<StaggeredRow> kStaggeredRounds{"server/StaggeredRound", &StaggeredRow::sid};

struct Schedule {
    static constexpr std::string_view kKind = "activitySchedule";
    std::vector<Round> rounds;

    void fields(Wire& wire) { wire.list(Count::u8, rounds); }
};

/// A record of its own, so that a world saved before it keeps the plain schedule.
struct Stagger {
    static constexpr std::string_view kKind = "activityStagger";
    // The zero point of every staggered row's timetable.
    Seconds worldStart = 0;
    /// Off, the second instances open and close only when asked.
    bool staggers = false;

    void fields(Wire& wire) {
        wire.s64(worldStart);
        wire.boolean(staggers);
    }
};

bool isStaggered(const Stagger& stagger, int sid) {
    return stagger.staggers && kStaggeredRounds.find(sid) != nullptr;
}

std::vector<Round>& roundsOf(Context context) {
    return context.store().get<Schedule>().rounds;
}

/// It ends at midnight.
Round newRound(Context context, int sid) {
    // Cuts the present time to its day and adds seven, so a round begun at noon on day 100 ends as
    // day 107 begins. It lasts more than six days and at most seven.
    return {sid, context.store().nextId("activityRound"),
            (context.now() / kSecondsPerDay + kRoundDays) * kSecondsPerDay};
}

bool eraseRound(Context context, int sid) {
    return std::erase_if(roundsOf(context), [sid](const Round& round) { return round.sid == sid; }) > 0;
}

DynamicActivityList listOf(Context context) {
    DynamicActivityList list;
    for (const Round& round : openRounds(context)) list.items.push_back({round.sid, round.endTime});
    return list;
}

void pushList(Context context) {
    context.pushToEveryone(ActivityListPush{listOf(context)});
}

void openEveryKind(Context world) {
    world.store().get<Stagger>() = {world.now(), true};
    // Relies on these sids being consecutive. Staggered instances outside this range are left to
    // the ticks that follow.
    for (int sid = sidOf(ActivityKind::BigWheel); sid <= sidOf(ActivityKind::ArmsRace); ++sid) {
        roundsOf(world).push_back(newRound(world, sid));
    }
}

/// Whether a staggered instance runs now, and until when.
std::optional<Seconds> staggeredEnd(const Stagger& stagger, const StaggeredRow& row, Seconds now) {
    const Seconds age = now - stagger.worldStart - row.opensAfter;
    if (age < 0) return std::nullopt;
    // A row without a rest leaves before the cycle is worked out. The end moves with the present
    // time, which does no harm because it is used just when a new round opens.
    if (row.rests <= 0) return (now / kSecondsPerDay + kRoundDays) * kSecondsPerDay;
    // With runs of 300 and rests of 600, age 1000 is phase 100 of the second cycle, so the round
    // has 200 seconds left. Age 1300 is phase 400, within the rest.
    const Seconds phase = age % (row.runs + row.rests);
    if (phase >= row.runs) return std::nullopt;
    return now + row.runs - phase;
}

void renewEndedRounds(Context world) {
    const Stagger& stagger = world.store().get<Stagger>();
    std::vector<Round>& rounds = roundsOf(world);
    bool hasChanged = false;
    for (Round& round : rounds) {
        // Staggered instances are left to the loop below; renewing them here would give them seven
        // days in place of their own run.
        if (round.endTime > world.now() || isStaggered(stagger, round.sid)) continue;
        // Replaced in place, which keeps the list's order. The new id makes tallyOf restart each
        // player's tally.
        round = newRound(world, round.sid);
        hasChanged = true;
    }
    // While this is on, the timetable wins over requests: an instance opened during its rest is
    // removed at the next tick, and one closed during its run is opened again.
    if (stagger.staggers) {
        for (const StaggeredRow& row : kStaggeredRounds) {
            const std::optional<Seconds> end = staggeredEnd(stagger, row, world.now());
            const auto open = std::ranges::find(rounds, row.sid, &Round::sid);
            const bool isOpen = open != rounds.end() && open->endTime > world.now();
            if (end && !isOpen) {
                // The ended round goes first, so that its sid does not appear twice. The loop
                // walks the table and not the rounds, so changing the rounds here does not disturb
                // it.
                if (open != rounds.end()) rounds.erase(open);
                rounds.push_back({row.sid, world.store().nextId("activityRound"), *end});
                hasChanged = true;
            } else if (!end && open != rounds.end()) {
                rounds.erase(open);
                hasChanged = true;
            }
        }
    }
    // One push covers all changes of the tick, and a tick without changes sends nothing.
    if (hasChanged) pushList(world);
}

}  // namespace

// Does not look at endTime: a round past its end still counts as open until a tick renews or
// removes it.
const std::vector<Round>& openRounds(Context context) {
    return roundsOf(context);
}

const Round* findRound(Context context, int sid) {
    const auto& rounds = openRounds(context);
    const auto found = std::ranges::find(rounds, sid, &Round::sid);
    return found == rounds.end() ? nullptr : &*found;
}

void openActivity(Context context, int sid) {
    // Removing the old round first keeps one round for each sid. The new one has a new id, so
    // progress in the activity starts again.
    eraseRound(context, sid);
    roundsOf(context).push_back(newRound(context, sid));
    pushList(context);
}

void closeActivity(Context context, int sid) {
    // Clients are told just when a round was really removed.
    if (eraseRound(context, sid)) pushList(context);
}

void staggerSecondInstances(Context world, bool staggers) {
    world.store().get<Stagger>().staggers = staggers;
}

void registerActivitySchedule(Router& router) {
    router.onCreateWorld.push_back(openEveryKind);
    router.onTick.push_back(renewEndedRounds);
    router.onLogin.push_back([](Context context, PlayerRecord& record) { record.dynamicActivities = listOf(context); });
}

}  // namespace morvask::devserver
