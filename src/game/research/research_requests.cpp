#include "game/research/research_requests.h"

#include "game/player/player_instance.h"

namespace morvask {

void LevelUpTechnologyCommand::apply(const Reply& reply) const {
    TechnologiesInfoMgr& research = TechnologiesInfoMgr::get();
    PlayerInstance::get().setDiamond(reply.gems);
    research.addQueueItem({reply.queueId, reply.endTimeSec, request.sid});
    PlayerInstance::get().deductResources(
        Science_research_temp.at(request.sid).costsFrom(research.getTechLevel(request.sid)));
}

void ClearTechnologyTimeCammand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
    TechnologiesInfoMgr::get().studyCompleteItem(sid);
}

}  // namespace morvask
