/*
 * Brings a city forward in time: resources grow, and orders and buffs that have fallen due are
 * completed. `advanceCity` moves from one end time to the next, so each stretch grows at the rates
 * that held during it. The `finish` overloads apply a completed order and also serve handlers that
 * complete one early. `GrowthWatch` is created before a change and afterwards tells the client if
 * the basis of its own growth reckoning has moved.
 */
#include "devserver/city/city_time.h"

#include <algorithm>

#include "devserver/activities/progress.h"
#include "protocol/player/player_pushes.h"
#include "protocol/world/march_messages.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

void growUntil(const Player& player, Seconds time) {
    Seconds& resourceTime = player.city().resources.resourceTime;
    // Whole steps only. If a step were 60 seconds, 150 seconds would give 2 steps and move
    // `resourceTime` by 120; the other 30 count towards the next call.
    const std::int64_t steps = (time - resourceTime) / kGrowthStep;
    if (steps <= 0) return;
    const CityRules rules = player.rules();
    for (const ResourceId id : kResourceIds) {
        // A resource's id is also the id of the buffs that raise its output.
        const int buffId = static_cast<int>(id);
        const double output = rules.output(id, player.hasBuff(buffId), player.city().chapterBuffs.levelOf(buffId));
        player.resources()[id] = grown(player.resources()[id], rules.capacity(id), output, steps);
    }
    resourceTime += steps * kGrowthStep;
}

/// A buff leaves nothing behind. The look that it allowed stays on until the player changes it: no push could tell the
/// client otherwise.
void finish(const Player&, const Buff&) {}

template <class Visit>
void forEachQueue(CityRecord& city, Visit visit) {
    visit(city.buildingsInfo.buildQueue);
    visit(city.technologiesInfo.queue);
    visit(city.aircraftProduceQueue.list);
    visit(city.buffQueue.list);
}

/// The earliest end among the orders and buffs, or `now` when that comes first.
Seconds nextStop(const Player& player, Seconds now) {
    // Starting from `now` keeps later end times out, and gives a stop even when all queues are
    // empty.
    Seconds earliest = now;
    forEachQueue(player.city(), [&](const auto& queue) {
        for (const auto& [key, item] : queue) earliest = std::min(earliest, item.endTimeSec);
    });
    return earliest;
}

}  // namespace

void finish(const Player& player, const BuildOrder& order) {
    // The map is keyed by location, so the id is first turned into one. The building must exist.
    ++player.buildings().at(findBuildingById(player.buildings(), order.buildingId)->location).level;
}

void finish(const Player& player, const ResearchOrder& order) {
    ++player.city().technologiesInfo.infos.levels[order.technologySid];
}

void finish(const Player& player, const ProductionOrder& order) {
    player.city().aircraftBox.idle.of(order.unitType) += order.unitNum;
    countProduced(player.context(), order.unitType, order.unitNum);
}

void advanceCity(const Player& player, Seconds now) {
    Seconds stop = 0;
    do {
        stop = nextStop(player, now);
        // Growth comes before completion, so a plant finished at this stop affects only the time
        // after it. With ends at 400 and 700 and `now` at 1000, the stops are 400, 700 and 1000.
        growUntil(player, stop);
        forEachQueue(player.city(), [&](auto& queue) {
            std::erase_if(queue, [&](const auto& entry) {
                // Removing everything due by the stop makes the next stop later, which is what
                // ends the loop.
                const bool isDue = entry.second.endTimeSec <= stop;
                if (isDue) finish(player, entry.second);
                return isDue;
            });
        });
    } while (stop < now);
}

GrowthWatch::GrowthWatch(const Player& player)
    : player_{player},
      found_{player.resourceState()},
      basis_{basis()},
      pushes_{player.context().transaction().pushes.size()} {}

void GrowthWatch::pushIfChanged() const {
    if (basis() == basis_) return;
    const Context context = player_.context();
    const auto& pushes = context.transaction().pushes;
    const bool isTold =
        std::any_of(pushes.begin() + static_cast<std::ptrdiff_t>(pushes_), pushes.end(), [&](Transaction::Push push) {
            if (push.playerId != context.playerId()) return false;
            // The kind is the first short of the body, so reading starts from position 0.
            push.body.setPosition(0);
            const auto kind = static_cast<protocol::PushKind>(push.body.readShort());
            return kind == protocol::ResourcePush::kKind || kind == protocol::BackForcePush::kKind;
        });
    if (isTold) return;
    // Ahead of what the handler pushed too: a change that no reply carries, as a store's notice credits, reaches the
    // client by those pushes alone.
    context.pushWithReply(protocol::ResourcePush{found_});
    auto& queued = context.transaction().pushes;
    // Moves the push just appended to where the handler's pushes begin: with `pushes_` at 2, a b c
    // d R becomes a b R c d.
    std::rotate(queued.begin() + static_cast<std::ptrdiff_t>(pushes_), queued.end() - 1, queued.end());
}

std::vector<double> GrowthWatch::basis() const {
    // The time of the last growth, then amount, capacity and output for each resource. A
    // difference in any of them counts as a change.
    std::vector<double> basis{static_cast<double>(player_.city().resources.resourceTime)};
    const CityRules rules = player_.rules();
    for (const ResourceId id : kResourceIds) {
        const int buffId = static_cast<int>(id);
        basis.insert(basis.end(),
                     {player_.resources()[id], rules.capacity(id),
                      rules.output(id, player_.hasBuff(buffId), player_.city().chapterBuffs.levelOf(buffId))});
    }
    return basis;
}

void refund(const Player& player, ResourceCosts paid) {
    // `paid` is a copy, so halving it leaves the cost table alone: 500 paid gives 250 back.
    for (ResourceCost& cost : paid) cost.amount /= 2;
    player.addResources(paid);
    player.pushResources();
}

}  // namespace morvask::devserver
