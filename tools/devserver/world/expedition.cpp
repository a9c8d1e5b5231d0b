/*
 * Carries a march through its life by changing the owner's record, the world's mission and the
 * threatened player's warning together. `launch` creates them, `station` and `turnHome` move the
 * march to its next stage, and `perish` and `comeHome` remove it. `Mission::due` drives the
 * arrivals: `firstDue` picks the earliest one that has passed, and 0 keeps a stationed march out
 * of that choice.
 */
#include "devserver/world/expedition.h"

#include "devserver/activities/progress.h"
#include "devserver/world/world_map.h"
#include "protocol/world/march_messages.h"
#include "rules/world/march_rules.h"
#include "rules/world/resource_points.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

auto& missions(Context context) {
    return context.store().get<Missions>().all;
}

auto& marchesOf(Context owner) {
    return Player{owner}.city().armyTask.marches;
}

auto& warningsOf(Context player) {
    return Player{player}.record().warnings.warnings;
}

}  // namespace

void Missions::fields(Wire& wire) {
    wireMap(wire, Count::u32, all, [&](Key& key, Mission& mission) {
        wire.u32(key.first);
        wire.u32(key.second);
        wire.record(mission);
    });
}

void Mission::fields(Wire& wire) {
    wire.record(target);
    wire.boolean(isAttackOnly);
    wire.s64(due);
    wire.u32(warnedId);
    wire.list(Count::u8, cargo, [&](ResourceCost& load) {
        wire.u8(load.id);
        wire.s64(load.amount);
    });
}

// Binds references to the two stored records, and `at` on the missions throws if the march has
// none. Once `erase` has run, the references dangle and the object must not be used again.
Expedition::Expedition(Context owner, Id marchId)
    : owner_{owner}, march_{marchesOf(owner).at(marchId)}, mission_{missions(owner).at({owner.playerId(), marchId})} {}

Expedition Expedition::launch(Context owner, March march, bool isAttackOnly, Id threatenedId) {
    const Player player{owner};
    march.id = player.nextQueueId();
    march.sourceId = PlayerId{owner.playerId()};
    march.endTimeSec = owner.now() + march.movingCost;
    marchesOf(owner)[march.id] = march;
    // The mission gets the same id and arrival time as the owner's record, since the constructor
    // looks both up by that id.
    missions(owner)[{march.sourceId.number(), march.id}] = {
        {march.posX, march.posY}, isAttackOnly, march.endTimeSec, threatenedId};
    if (threatenedId != 0) {
        const Warning warning{march.sourceId,        march.id,        march.posX, march.posY,
                              player.profile().name, march.endTimeSec};
        warningsOf(owner.as(threatenedId)).push_back(warning);
        owner.as(threatenedId).push(AddWarningPush{warning});
    }
    return {owner, march.id};
}

Expedition Expedition::of(Context owner, Id marchId) {
    // Checked here so that an unknown id is refused with a code before the constructor looks it
    // up.
    require(marchesOf(owner).contains(marchId), ReturnCode::NOT_IN_QUEUE);
    return {owner, marchId};
}

std::optional<Expedition> Expedition::stationedAt(Context context, MapCell cell) {
    for (const auto& [key, mission] : missions(context)) {
        if (mission.due == 0 && mission.target == cell) return Expedition{context.as(key.first), key.second};
    }
    return std::nullopt;
}

std::optional<Expedition> Expedition::firstDue(Context context) {
    std::optional<Missions::Key> first;
    // One past now, so that a march due at this very second counts: at 100 the limit is 101, which
    // admits 100 and skips 101. On a tie the lower key wins, as a later equal `due` is skipped.
    Seconds earliest = context.now() + 1;
    for (const auto& [key, mission] : missions(context)) {
        if (mission.due == 0 || mission.due >= earliest) continue;
        first = key;
        earliest = mission.due;
    }
    if (!first) return std::nullopt;
    return Expedition{context.as(first->first), first->second};
}

ResourceCost Expedition::collected(Seconds time) const {
    // For a stationed march `endTimeSec` is the moment `station` was called, so the difference is
    // the time spent collecting. The cast below drops any fraction.
    const double amount = collectedAfter(march_, static_cast<double>(time - march_.endTimeSec));
    return {resourceOf(WorldMap::of(owner_).pointAt(mission_.target).value().type), static_cast<std::int64_t>(amount)};
}

void Expedition::station(Seconds time) const {
    withdrawWarning();
    march_.status = MarchStatus::Stationed;
    march_.endTimeSec = time;
    mission_.due = 0;
}

void Expedition::turnHome(Seconds arrival) const {
    withdrawWarning();
    march_.status = MarchStatus::Returning;
    // Both times must agree: the owner sees the first, while `firstDue` goes by the second.
    march_.endTimeSec = mission_.due = arrival;
}

void Expedition::pushState() const {
    owner_.push(BattleForcePush{false, march_.id, march_.status, march_.endTimeSec, march_.resourceEfficiency,
                                march_.armyExpeditionAircrafts});
}

void Expedition::perish() const {
    withdrawWarning();
    // Pushed before `erase`, because `march_` refers into the record that `erase` removes.
    owner_.push(BattleForcePush{.over = true, .id = march_.id});
    erase();
}

void Expedition::comeHome() const {
    const Player player{owner_};
    returnSquad(player, march_.armyExpeditionAircrafts);
    player.addResources(mission_.cargo);
    // An empty target id marks a march to a resource point, as `aimAtPoint` leaves it unset.
    // Plunder from a city is added to the resources but not counted as collected.
    if (march_.targetId == PlayerId{} && !mission_.isAttackOnly) countCollected(owner_, mission_.cargo);
    owner_.push(BackForcePush{march_.id, player.city().aircraftBox.idle, player.resourceState()});
    erase();
}

void Expedition::withdrawWarning() const {
    if (mission_.warnedId == 0) return;
    // Clearing the id first makes a repeated call do nothing, so a march that was stationed and
    // later turns home withdraws its warning once.
    const Context warned = owner_.as(std::exchange(mission_.warnedId, 0));
    std::erase_if(warningsOf(warned), [this](const Warning& warning) {
        return warning.sourceId == march_.sourceId && warning.qid == march_.id;
    });
    warned.push(RemoveWarningPush{march_.sourceId, march_.id});
}

void Expedition::erase() const {
    // Copied, because the last line would otherwise pass a reference into the very element it
    // erases.
    const Id marchId = march_.id;
    missions(owner_).erase({owner_.playerId(), marchId});
    marchesOf(owner_).erase(marchId);
}

}  // namespace morvask::devserver
