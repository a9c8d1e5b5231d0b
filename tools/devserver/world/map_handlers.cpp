/*
 * Answers requests to view, scout or move about the world map, and hooks the map's upkeep into the
 * router. What stands on a cell comes from `nodeAt`, whether for a list, a block, a revenge target
 * or a scout. Both ways of flying go through `relocate`, which holds the conditions for a move,
 * and then take their price. A scout pays first and gets its report in the reply.
 */
#include "devserver/mail/mailbox.h"
#include "devserver/router.h"
#include "devserver/world/arrival.h"
#include "devserver/world/world_map.h"
#include "protocol/player/player_pushes.h"
#include "protocol/world/world_messages.h"
#include "rules/game_cfg.h"
#include "rules/world/march_rules.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

constexpr std::int64_t kLargestBlock = 10'000;

MapNodes listCells(Context context, const GetMapNodeListData& request) {
    MapNodes reply;
    for (const MapCell cell : request.cells) {
        // Cells with nothing on them are left out, so the reply can be shorter than the request;
        // nodes are matched by their coordinates, not by position.
        if (auto node = nodeAt(context, cell)) reply.nodes.push_back(std::move(*node));
    }
    return reply;
}

MapNodes listBlock(Context context, const GetMapNodeBlockData& request) {
    const auto& [start, end] = request;
    // Both corners belong to the block: from x 3 to x 5 the width is 3. Corners in the wrong order
    // give a width or height of 0 or less, which is refused below.
    const std::int64_t width = end.x - start.x + 1;
    const std::int64_t height = end.y - start.y + 1;
    require(width > 0 && height > 0 && width * height <= kLargestBlock, ReturnCode::UNKNOW_ERROR);
    GetMapNodeListData list;
    for (int y = start.y; y <= end.y; ++y) {
        for (int x = start.x; x <= end.x; ++x) list.cells.push_back({x, y});
    }
    return listCells(context, list);
}

RevengeTarget locate(Context context, const Revenge& request) {
    const Id owner = WorldMap::of(context).ownerAt(request.cell);
    // The test against 0 keeps an empty cell from matching a request without a target. After it a
    // city stands on the cell, so `nodeAt` has a value.
    require(owner != 0 && owner == request.targetId.number(), ReturnCode::TARGET_MOVED);
    return {nodeAt(context, request.cell).value()};
}

void relocate(Context context, MapCell cell) {
    // A march's `movingCost` is worked out from the home it left and is used again for the way
    // back, so the home must not change while a march is out.
    require(Player{context}.city().armyTask.marches.empty(), ReturnCode::FLEETS_STILL_OUT);
    require(cell.isInWorld(), ReturnCode::INVALID_TARGET);
    require(WorldMap::of(context).isFree(cell), ReturnCode::CELL_OCCUPIED);
    moveCity(context, cell);
}

/// The bag lowers its count itself when the reply comes, and the map does not: a push behind the reply suits both.
void spendOrder(Context context, PropSid sid) {
    const Player player{context};
    player.spendProps(sid, 1);
    // Read after the spending, so the push carries the count that is left, not the number spent.
    context.pushAfterReply(PropPush{{sid, player.propCount(sid)}});
}

void fly(Context context, const WorldMapFly& request) {
    relocate(context, request.cell);
    if (!request.isDiamond) return spendOrder(context, propSid::kRelocation);
    const Player player{context};
    player.spendDiamonds(GameCfg::COST_FLY_COMMAND);
    context.pushAfterReply(GemsPush{player.profile().gems});
}

MapCell flyAnywhere(Context context, const WorldMapFlyRandom&) {
    const auto coordinate = [&] { return context.random().randomBetweenInt(1, kWorldSize + 1); };
    // The loop draws only when `isFree` refuses the current cell, so it relies on this starting
    // value not being free. It goes on until a free cell turns up, with no limit on the tries.
    MapCell cell;
    while (!WorldMap::of(context).isFree(cell)) cell = {coordinate(), coordinate()};
    relocate(context, cell);
    spendOrder(context, propSid::kRandomRelocation);
    return cell;
}

template <class BonusOf>
void describeDefenders(ScoutInfo& report, const AircraftSlotList& squad, BonusOf bonusOf) {
    // `bonusOf` supplies the bonus for each aircraft sid, which lets players' squads and computer
    // guards share one calculation.
    const auto valueOf = [&](int sid) { return fightValue(Aircraft_temp.at(sid), bonusOf(sid)); };
    report.defendAircrafts = squad;
    report.fightValue = static_cast<std::int64_t>(squadValue(squad, valueOf));
}

void describeDefenders(ScoutInfo& report, const Player& holder, const AircraftSlotList& squad) {
    describeDefenders(report, squad, [&](int sid) { return holder.aircraftBonus(sid); });
}

ScoutInfo scoutCity(const Player& owner) {
    ScoutInfo report{.scoutType = ScoutType::City, .targetName2 = owner.profile().name};
    describeDefenders(report, owner, owner.city().aircraftBox.defence);
    // `emplace` creates the list, which a report on a resource point leaves unset. The amounts are
    // written in the order of `openToPlunder`, so the first belongs to resource 1.
    std::ranges::transform(openToPlunder(owner), report.robResources.emplace().begin(), &ResourceCost::amount);
    return report;
}

ScoutInfo scoutPoint(Context context, MapCell cell) {
    // `scout` comes here only when `nodeAt` found a node without a player, which is a resource
    // point, so the value exists.
    const ResourcePoint point = WorldMap::of(context).pointAt(cell).value();
    ScoutInfo report{.resourceType = point.type, .resourceEfficiency = point.efficiency(), .targetName2 = point.name()};
    if (const auto garrison = Expedition::stationedAt(context, cell)) {
        const Player holder{garrison->owner()};
        report.scoutType = ScoutType::HeldResourcePoint;
        report.garrisonName = holder.profile().name;
        describeDefenders(report, holder, garrison->march().armyExpeditionAircrafts);
    } else {
        // A guard has one percentage for everything: a bonus of 20 means 20 for attack and 20 for
        // hit points, whatever the aircraft.
        const AircraftBonus bonus{.attackPercent = point.guard().bonus, .hpPercent = point.guard().bonus};
        describeDefenders(report, point.guard().squad, [&](int) { return bonus; });
    }
    return report;
}

WorldMapScout::Reply scout(Context context, const WorldMapScout& request) {
    const Player player{context};
    const auto node = nodeAt(context, request.cell);
    require(node && request.cell != homeOf(player), ReturnCode::INVALID_TARGET);
    player.spendResources({{ResourceId::Money, scoutPrice(node->lvl)}});

    ScoutInfo report =
        node->player() ? scoutCity(Player{context.as(node->player()->playerId)}) : scoutPoint(context, request.cell);
    // Assigns only the base part of the report, so the fields filled in by `scoutCity` or
    // `scoutPoint` stay as they are.
    static_cast<BaseMailInfo&>(report) = {MailType::System, nextMailId(context), context.now(), true};
    report.x = request.cell.x;
    report.y = request.cell.y;
    return {player.resourceState().money, report};
}

}  // namespace

void registerWorldMap(Router& router) {
    router.onCreateWorld.push_back(furnishComputerCities);
    router.onCreatePlayer.push_back(foundCity);
    // As an advance hook this notices a shield that changed without a request; it pushes only when
    // the state differs from the one last announced.
    router.onAdvance.push_back(announceShield);
    router.on(listCells);
    router.on(listBlock);
    router.on(locate);
    router.on(fly);
    router.on(flyAnywhere);
    router.on(scout);
}

}  // namespace morvask::devserver
