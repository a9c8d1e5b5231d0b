/*
 * Runs a player's research orders from start to speed-up or cancellation. All three handlers share
 * the queue in technologiesInfo, which holds at most one order for each technology, under its id.
 * Starting an order pays and queues it but leaves the level as it was; speeding up takes the order
 * out and hands it to finish.
 */
#include "devserver/city/city_time.h"
#include "devserver/router.h"
#include "protocol/research/research_messages.h"
#include "rules/game_cfg.h"
#include "rules/prices.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

OrderStarted startResearch(Context context, const LevelUpTechnology& request) {
    const Player player{context};
    auto& [levels, queue] = player.city().technologiesInfo;
    const ResearchRow& row = require(Science_research_temp.find(request.sid), ReturnCode::NOT_FOUND);
    const int level = levels.levels[row.id];
    require(levelAt(player.buildings(), fixedBldLocation::study) >= row.hostLevelNeed,
            ReturnCode::BUILDING_LEVEL_TOO_LOW);
    require(level < GameCfg::BUILDING_MAX_LEVEL, ReturnCode::AT_TOP_LEVEL);
    // The reputation level caps every technology: at reputation 6 a research can go from 5 to 6,
    // but not on from 6.
    require(level < player.profile().reputationLevel, ReturnCode::CONDITIONS_NOT_MET);
    require(!queue.contains(row.id), ReturnCode::ALREADY_IN_PROGRESS);
    require(std::ssize(queue) < player.vip().techQueueCount, ReturnCode::QUEUE_FULL);
    // Payment follows the checks above, so a request that one of them refuses has cost nothing and
    // queued nothing.
    player.spendResources(row.costsFrom(level), request.useDiamonds);

    const double seconds =
        player.rules().researchTime(static_cast<double>(row.timeFrom(level)), player.durationFactor());
    const ResearchOrder& order = queue[row.id] = {player.nextQueueId(), player.endTimeAfter(seconds), row.id};
    return {order.id, order.endTimeSec, player.profile().gems};
}

DiamondsLeft speedUpResearch(Context context, const ClearTechnologyTime& request) {
    const Player player{context};
    const ResearchOrder order = takeOrder(player.city().technologiesInfo.queue, request.queueId);
    // The price goes by the seconds still to run: an order ending at 1000 and sped up at 700 is
    // priced on 300, with the VIP level's free time passed along.
    player.spendDiamonds(prices::speedUp(static_cast<double>(order.endTimeSec - context.now()), player.vip().freeTime));
    finish(player, order);
    return {player.profile().gems};
}

void cancelResearch(Context context, const CancelLevelUpTechnology& request) {
    const Player player{context};
    auto& [levels, queue] = player.city().technologiesInfo;
    const int sid = takeOrder(queue, request.queueId).technologySid;
    // The level has not risen for an unfinished order, so costsFrom starts from the same level as
    // when the order was paid for.
    refund(player, Science_research_temp.at(sid).costsFrom(levels.levelOf(sid)));
}

/// What was due has finished before any request is handled.
void takeResearchNotice(Context, const ScienceQueueFinished&) {}

}  // namespace

void registerResearch(Router& router) {
    router.on(startResearch);
    router.on(speedUpResearch);
    router.on(cancelResearch);
    router.on(takeResearchNotice);
}

}  // namespace morvask::devserver
