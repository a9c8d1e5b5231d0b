/*
 * Repairs damaged aircraft for money or diamonds and sets the squad that defends the city. Both
 * repair handlers choose entries of the repair list and leave the payment and the move to idle to
 * repair. All of them work on the player's own aircraft box, so replies built afterwards show the
 * new state.
 */
#include "devserver/battle/combat.h"
#include "devserver/router.h"
#include "protocol/aircraft/aircraft_messages.h"
#include "rules/aircraft/repair_prices.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// Must be asked with the same useGems as priceOf, so that both amounts are in one currency.
std::int64_t funds(const Player& player, bool useGems) {
    return useGems ? player.profile().gems : static_cast<std::int64_t>(player.resources().money);
}

std::int64_t priceOf(const RepairAircrafts& damaged, bool useGems) {
    return useGems ? repairAllAirGems(damaged) : repairAllAirMoney(damaged);
}

/// Pays for these entries of the repair list and makes their aircraft idle.
void repair(const Player& player, const RepairAircrafts& damaged, bool useGems) {
    if (useGems) {
        player.spendDiamonds(priceOf(damaged, useGems));
    } else {
        player.spendResources({{ResourceId::Money, priceOf(damaged, useGems)}});
    }
    AircraftBoxRecord& box = player.city().aircraftBox;
    // The list passed in must not be the box's own, since entries of that one are erased during
    // the loop.
    for (const auto& [sid, num] : damaged.numBySid) {
        box.idle.of(sid) += num;
        box.repair.numBySid.erase(sid);
    }
}

/// Repairs whole kinds, in sid order, leaving out those that the player cannot also pay for.
RepairAllArmy::Reply repairAll(Context context, const RepairAllArmy& request) {
    const Player player{context};
    const AircraftBoxRecord& box = player.city().aircraftBox;
    require(!box.repair.numBySid.empty(), ReturnCode::NOT_FOUND);

    RepairAircrafts affordable;
    for (const auto& [sid, num] : box.repair.numBySid) {
        affordable.numBySid[sid] = num;
        // Prices the whole selection each time. Where prices simply add up, funds of 100 and kinds
        // at 60, 70 and 30 keep the first, drop the second at 130 and keep the third at 90.
        if (priceOf(affordable, request.isUseGems) > funds(player, request.isUseGems)) affordable.numBySid.erase(sid);
    }
    require(!affordable.numBySid.empty(),
            request.isUseGems ? ReturnCode::LACK_OF_DIAMONDS : ReturnCode::LACK_OF_RESOURCES);
    repair(player, affordable, request.isUseGems);
    return {player.profile().gems, funds(player, false), box.idle, box.repair};
}

RepairSingleArmy::Reply repairKind(Context context, const RepairSingleArmy& request) {
    const Player player{context};
    const AircraftBoxRecord& box = player.city().aircraftBox;
    const auto entry = box.repair.numBySid.find(request.sid);
    require(entry != box.repair.numBySid.end(), ReturnCode::NOT_FOUND);
    // Copies the entry into a list of its own, because repair erases the original.
    repair(player, RepairAircrafts{{*entry}}, request.isUseGems);
    return {player.profile().gems, funds(player, false), request.sid, box.idle.of(request.sid), 0};
}

void setDefence(Context context, const SetDefence& request) {
    const Player player{context};
    // The exchange stores the new list and hands back the old one. The old squad is returned
    // before the new one is taken, so that aircraft in both lists are there to be taken again.
    returnSquad(player, std::exchange(player.city().aircraftBox.defence, request.aircraftList));
    takeSquad(player, request.aircraftList);
}

}  // namespace

void registerAircraft(Router& router) {
    router.on(repairAll);
    router.on(repairKind);
    router.on(setDefence);
}

}  // namespace morvask::devserver
