#include "game/research/research_requests.h"

#include "game/player/player_instance.h"

namespace morvask {

void LevelUpTechnologyCommand::apply(const Reply& reply) const {
    TechnologiesInfoMgr& research = TechnologiesInfoMgr::get();
    // Looked up first: a reply for a research that the table lacks is refused before any of it is kept.
    const ResourceCosts costs = Science_research_temp.at(request.sid).costsFrom(research.getTechLevel(request.sid));
    PlayerInstance::get().setDiamond(reply.gems);
    research.addQueueItem({reply.queueId, reply.endTimeSec, request.sid});
    PlayerInstance::get().deductResources(costs);
}

void ClearTechnologyTimeCammand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
    TechnologiesInfoMgr::get().studyCompleteItem(sid);
}

void CancelLevelUpTechnologyCommand::apply(const Reply&) const {
    TechnologiesInfoMgr& research = TechnologiesInfoMgr::get();
    const TechnologyQueueItem* order = research.getItem(sid);
    if (order && order->id == request.queueId) return research.cancelStudyItem(sid);
    // A later order of the same research is not the one cancelled.
    research.levelBackTo(sid, level);
}

}  // namespace morvask
