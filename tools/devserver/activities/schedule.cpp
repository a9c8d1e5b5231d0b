#include "devserver/activities/schedule.h"

#include "base/calendar.h"
#include "devserver/router.h"
#include "protocol/activities/dynamic_messages.h"
#include "protocol/player/player_record.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

constexpr int kRoundDays = 7;

struct Schedule {
    static constexpr std::string_view kKind = "activitySchedule";
    std::vector<Round> rounds;

    void fields(Wire& wire) { wire.list(Count::u8, rounds); }
};

std::vector<Round>& roundsOf(Context context) {
    return context.store().get<Schedule>().rounds;
}

/// It ends at midnight.
Round newRound(Context context, int sid) {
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
    for (int sid = sidOf(ActivityKind::BigWheel); sid <= sidOf(ActivityKind::ArmsRace); ++sid) {
        roundsOf(world).push_back(newRound(world, sid));
    }
}

void renewEndedRounds(Context world) {
    bool hasChanged = false;
    for (Round& round : roundsOf(world)) {
        if (round.endTime > world.now()) continue;
        round = newRound(world, round.sid);
        hasChanged = true;
    }
    if (hasChanged) pushList(world);
}

}  // namespace

const std::vector<Round>& openRounds(Context context) {
    return roundsOf(context);
}

const Round* findRound(Context context, int sid) {
    const auto& rounds = openRounds(context);
    const auto found = std::ranges::find(rounds, sid, &Round::sid);
    return found == rounds.end() ? nullptr : &*found;
}

void openActivity(Context context, int sid) {
    eraseRound(context, sid);
    roundsOf(context).push_back(newRound(context, sid));
    pushList(context);
}

void closeActivity(Context context, int sid) {
    if (eraseRound(context, sid)) pushList(context);
}

void registerActivitySchedule(Router& router) {
    router.onCreateWorld.push_back(openEveryKind);
    router.onTick.push_back(renewEndedRounds);
    router.onLogin.push_back([](Context context, PlayerRecord& record) { record.dynamicActivities = listOf(context); });
}

}  // namespace morvask::devserver
