/*
 * Keeps a player's tallies, one for each activity sid. The count functions report to add, which
 * raises a subject in every open round of the kind, while tallyOf finds the tally, or starts it
 * afresh when the round or the day has changed.
 */
#include "devserver/activities/progress.h"

#include <limits>

#include "base/calendar.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

struct ActivityProgress {
    static constexpr std::string_view kKind = "activityProgress";
    std::vector<Tally> tallies;

    void fields(Wire& wire) { wire.list(Count::u8, tallies); }
};

void add(Context player, ActivityKind kind, int subject, std::int64_t amount) {
    for (const Round& round : openRounds(player)) {
        if (activityKindOf(round.sid) != kind) continue;
        auto& counts = tallyOf(player, round.sid).counts;
        // The sum is made in 64 bits and then capped, because counts are ints: 2,147,483,000 plus
        // 1,000 is stored as 2,147,483,647.
        counts.set(subject,
                   std::min<std::int64_t>(counts.get(subject) + amount, std::numeric_limits<std::int32_t>::max()));
    }
}

}  // namespace

void Tally::fields(Wire& wire) {
    wire.s16(sid);
    wire.s64(roundId);
    wire.s64(day);
    wire.record(counts);
    wire.record(claimed);
}

Tally& tallyOf(Context player, int sid) {
    const Round& round = require(findRound(player, sid), ReturnCode::ACTIVITY_CLOSED);
    // Day 0 for all other kinds means that a change of date never restarts them.
    const std::int64_t day = activityKindOf(sid) == ActivityKind::DailyRecharge ? player.now() / kSecondsPerDay : 0;
    std::vector<Tally>& tallies = player.state<ActivityProgress>().tallies;
    const auto found = std::ranges::find(tallies, sid, &Tally::sid);
    // The reference is good until another tally is added, which may move the vector's elements.
    Tally& tally = found == tallies.end() ? tallies.emplace_back() : *found;
    // Replaces the whole tally, so counts and claims go together and tiers left unclaimed in the
    // old round are lost. This also gives a newly added tally its sid.
    if (tally.roundId != round.id || tally.day != day) tally = {sid, round.id, day};
    return tally;
}

void countRecharge(Context player, int gems) {
    add(player, ActivityKind::CumulativeRecharge, 0, gems);
    add(player, ActivityKind::DailyRecharge, 0, gems);
}

void countCollected(Context player, const ResourceCosts& amounts) {
    for (const auto& [id, amount] : amounts) add(player, ActivityKind::CollectResource, static_cast<int>(id), amount);
}

void countAttack(Context player) {
    add(player, ActivityKind::GameOfWar, 0, 1);
}

void countProduced(Context player, int aircraftSid, int count) {
    add(player, ActivityKind::ArmsRace, aircraftSid, count);
}

}  // namespace morvask::devserver
